\ a minimisation with >= and = rows and a bounded variable
minimize
 cost: 2 x1 + 3.5x2 - .5 x3
subject to
 demand: x1 + x2 >= 10
 mix: x1 - 2e-1 x3 = 1
 x2 + x3 =< 8 \ capacity
bounds
 -inf <= x3 <= 5
 x1 free
 1 <= x4 <= +INF
 x5 = 2
End
