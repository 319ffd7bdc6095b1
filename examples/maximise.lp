\ Maximise 3x + 2y: the LP of maximise.txt, whose tableau dsimplex builds itself.
maximize
 profit: 3 x + 2 y
subject to
 c1: x + y <= 4
 c2: 2 x + y <= 6
 c3: y <= 3
end
