\ The production mix written in units: the ratio test passes over both candidates of x2 at its
\ limit, so the run ends "unbounded"; the answer block gives the right optimum, 36000000.
maximize
 profit: 3 x1 + 5 x2
subject to
 c1: x1 <= 4000000
 c2: 2 x2 <= 12000000
 c3: 3 x1 + 2 x2 <= 18000000
end
