\ A lower bound moves y by 0.3: the optimum 83100 is the basis's exact value, where the float
\ answer once added the constant in single precision and printed 83099.99.
maximize
 obj: 6 x + 831 y
subject to
 c0: 9.1 x + y <= 100
bounds
 y >= 0.3
end
