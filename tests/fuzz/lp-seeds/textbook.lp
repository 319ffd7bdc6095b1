max 3x + 2y
st
x + y <= 4
x + 3y <= 6
bounds
x <= 3
end
