\ A lower bound that moves a variable, a variable with both bounds, and a free variable.
maximize
 obj: 3 a + 2 b - c
subject to
 r1: a + b + c <= 10
 r2: a - c <= 4
bounds
 1 <= a <= 5
 b >= 2
 c free
end
