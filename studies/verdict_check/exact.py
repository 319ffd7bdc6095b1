"""Exact arithmetic on a problem as its file writes it (max c.x, A.x = b, x >= 0, every number a
Fraction): whether a point is a feasible one of a given Z, and the optimum of a basis found by
glpsol, certified by its primal and dual feasibility so that it holds whatever glpsol rounded."""
from fractions import Fraction


def solve(matrix, rhs):
    """x with matrix.x = rhs for a square matrix, or None when it is singular."""
    n = len(matrix)
    rows = [list(row) + [value] for row, value in zip(matrix, rhs)]
    for k in range(n):
        pivot = next((i for i in range(k, n) if rows[i][k] != 0), None)
        if pivot is None:
            return None
        rows[k], rows[pivot] = rows[pivot], rows[k]
        for i in range(n):
            if i != k and rows[i][k] != 0:
                factor = rows[i][k] / rows[k][k]
                rows[i] = [a - factor * p for a, p in zip(rows[i], rows[k])]
    return [rows[k][n] / rows[k][k] for k in range(n)]


def rank(matrix):
    """The rank of a matrix of Fractions (a list of rows)."""
    rows = [list(row) for row in matrix]
    found = 0
    for k in range(len(rows[0]) if rows else 0):
        pivot = next((i for i in range(found, len(rows)) if rows[i][k] != 0), None)
        if pivot is None:
            continue
        rows[found], rows[pivot] = rows[pivot], rows[found]
        for i in range(found + 1, len(rows)):
            factor = rows[i][k] / rows[found][k]
            rows[i] = [a - factor * p for a, p in zip(rows[i], rows[found])]
        found += 1
    return found


def point_fault(problem, point, z, feasible=True):
    """Why point ({column from 1: value}, every other 0) is not a point of the problem (with x >=
    0 when `feasible`) with c.x = z, or None when it is."""
    costs, rows = problem
    outside = [j for j in point if not 1 <= j <= len(costs)]
    if outside:
        return f"x{outside[0]} is not a column"
    negative = [j for j, v in point.items() if v < 0]
    if negative and feasible:
        return f"x{negative[0]} = {point[negative[0]]} is negative"
    for i, (a, b) in enumerate(rows, 1):
        value = sum(a[j - 1] * v for j, v in point.items())
        if value != b:
            return f"row {i} gives {value}, not {b}"
    value = sum(costs[j - 1] * v for j, v in point.items())
    return None if value == z else f"c.x is {value}, not {z}"


def certified_optimum(problem, columns, rows_in):
    """The optimum's Z and X when the basis of these basic columns (from 1), solved on the rows
    whose glpsol row is not basic (from 1), is primal and dual feasible; else None."""
    costs, rows = problem
    if len(columns) != len(rows_in):
        return None
    square = [[rows[i - 1][0][j - 1] for j in columns] for i in rows_in]
    x = solve(square, [rows[i - 1][1] for i in rows_in])
    if x is None:
        return None
    point = {j: v for j, v in zip(columns, x) if v != 0}
    z = sum(costs[j - 1] * v for j, v in point.items())
    if point_fault(problem, point, z) is not None:
        return None
    transposed = [[square[r][c] for r in range(len(rows_in))] for c in range(len(columns))]
    y = solve(transposed, [costs[j - 1] for j in columns])
    duals = dict(zip(rows_in, y))
    for j in range(1, len(costs) + 1):
        if costs[j - 1] - sum(duals[i] * rows[i - 1][0][j - 1] for i in rows_in) > 0:
            return None
    return z, point


def fractions_of(problem):
    """The costs and rows of a Problem (its texts) as Fractions."""
    return ([Fraction(c) for c in problem.costs],
            [([Fraction(v) for v in a], Fraction(b)) for a, b in problem.rows])
