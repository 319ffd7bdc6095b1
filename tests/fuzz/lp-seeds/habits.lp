max: 3x*2 + 1/2 y;
st
x, y >= 0
-1 <= x + y <= 4
general
x
