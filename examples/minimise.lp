\ Minimise the cost of five units of a mix of three ingredients, of which at most three of x,
\ with a quality of at least 6: an = row, a >= row and a bounded variable.
minimize
 cost: 2 x + 3 y + 4 z
subject to
 total: x + y + z = 5
 quality: x + 2 y + z >= 6
bounds
 x <= 3
end
