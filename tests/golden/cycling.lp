\ Beale's example, which cycles under the textbook rules
maximize
 profit: 0.75 x4 - 20 x5 + 0.5 x6 - 6 x7
subject to
 c1: 0.25 x4 - 8 x5 - x6 + 9 x7 <= 0
 c2: 0.5 x4 - 12 x5 - 0.5 x6 + 3 x7 <= 0
 c3: x6 <= 1
end
