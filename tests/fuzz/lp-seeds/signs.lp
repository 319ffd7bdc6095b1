Maximum obj: - x - 0 y
S.T.
c1: x >= -1
c2: y
 + x < 2
bound
x >= -Infinity
