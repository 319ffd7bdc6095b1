#!/usr/bin/env python3
"""Checks every --exact golden file (tests/golden/NAME.exact.expected) against a replay of the
method written here on its own in Python fractions: each report's tableau, evaluation row, Z, X,
its pivot mark, and the number of passes. An LP's tableau comes from `dsimplex --lp --tableau`.

    exact_golden_replay.py BUILT-DSIMPLEX GOLDEN-FOLDER EXAMPLES-FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction


def load(path):
    """Costs (one per column), rows, right-hand sides, basis (from 0) and the full layout flag."""
    tokens = iter(open(path).read().split())
    costs = [Fraction(next(tokens)) for _ in range(int(next(tokens)))]
    columns, rows = int(next(tokens)), int(next(tokens))
    matrix, rhs = [], []
    for _ in range(rows):
        matrix.append([Fraction(next(tokens)) for _ in range(columns)])
        rhs.append(Fraction(next(tokens)))
    basis = [int(next(tokens)) - 1 for _ in range(rows)]
    full = next(tokens, "1") != "0"
    return costs[:columns], matrix, rhs, basis, full


def pivot(matrix, rhs, basis, r, s):
    p = matrix[r][s]
    matrix[r] = [v / p for v in matrix[r]]
    rhs[r] /= p
    for i, row in enumerate(matrix):
        if i != r and row[s] != 0:
            f = row[s]
            matrix[i] = [a - f * b for a, b in zip(row, matrix[r])]
            rhs[i] -= f * rhs[r]
    basis[r] = s


def dual_choice(matrix, rhs, delta):
    """None when no right-hand side is negative; else (row, column or None)."""
    r = None
    for i, b in enumerate(rhs):
        if b < (rhs[r] if r is not None else 0):
            r = i
    if r is None:
        return None
    s, best = None, None
    for j, a in enumerate(matrix[r]):
        if a < 0 and (s is None or delta[j] / a > best):
            s, best = j, delta[j] / a
    return r, s


def primal_choice(matrix, rhs, delta):
    """(None, None) at an optimum; (None, column) for an unbounded region; else (row, column)."""
    s = None
    for j, d in enumerate(delta):
        if d < (delta[s] if s is not None else 0):
            s = j
    if s is None:
        return None, None
    r, best = None, None
    for i, row in enumerate(matrix):
        if row[s] > 0 and (r is None or rhs[i] / row[s] < best):
            r, best = i, rhs[i] / row[s]
    return r, s


def replay(costs, matrix, rhs, basis, limit):
    """Each pass: (matrix, rhs, basis, evaluation row, Z, pivot or None)."""
    matrix, rhs, basis = [row[:] for row in matrix], rhs[:], basis[:]
    passes, primal, chosen = [], False, None
    for number in range(limit):
        if number > 0:
            pivot(matrix, rhs, basis, *chosen)
        delta = [sum(costs[basis[i]] * matrix[i][j] for i in range(len(matrix))) - costs[j]
                 for j in range(len(costs))]
        z = sum(costs[basis[i]] * rhs[i] for i in range(len(matrix)))
        choice = None if primal else dual_choice(matrix, rhs, delta)
        if choice is None:
            primal = True
            choice = primal_choice(matrix, rhs, delta)
        chosen = choice if None not in choice else None
        passes.append(([row[:] for row in matrix], rhs[:], basis[:], delta, z, chosen))
        if chosen is None:
            break
    return passes


def check(problem, expected):
    costs, matrix, rhs, basis, full = load(problem)
    reports = re.split(r"\n\[\d+\]\n", open(expected, encoding="cp1251").read())[1:]
    passes = replay(costs, matrix, rhs, basis, 2 * len(matrix) + 1)
    assert len(reports) == len(passes), (expected, len(reports), len(passes))
    for number, (report, (a, b, base, delta, z, chosen)) in enumerate(zip(reports, passes)):
        rows = [[Fraction(c.strip().rstrip("*")) for c in line.split("|")[1:-1]]
                for line in report.split("\n") if line.startswith(" x") and "|" in line]
        objective = next(line for line in report.split("\n") if line.startswith(" Z  |"))
        shown = [Fraction(c.strip()) for c in objective.split("|")[1:-1] if c.strip() != "---"]
        outside = [j for j in range(len(costs)) if j not in base]
        for i, row in enumerate(rows):
            want = ([costs[base[i]], b[i]] + a[i] if full
                    else [a[i][j] for j in outside] + [b[i]])
            assert row == want, (expected, number, i, row, want)
        want = [z] + delta if full else [delta[j] for j in outside] + [z]
        assert shown == want, (expected, number, shown, want)
        x = [Fraction(0)] * len(costs)
        for i in reversed(range(len(base))):
            x[base[i]] = b[i]
        shown_x = re.search(r"X=\((.*)\) ", report).group(1).split(", ")
        assert [Fraction(v) for v in shown_x] == x, (expected, number, shown_x)
        assert Fraction(re.search(r"\nZ=(\S+)", report).group(1)) == z, (expected, number)
        assert ("*" in report) == (chosen is not None), (expected, number)
    print("agrees:", expected, len(passes), "passes")


def main():
    binary, golden, examples = sys.argv[1:4]
    names = sorted(n[: -len(".exact.expected")] for n in os.listdir(golden)
                   if n.endswith(".exact.expected"))
    assert names, "no --exact golden files"
    for name in names:
        expected = os.path.join(golden, name + ".exact.expected")
        problem = name if name.endswith(".lp") else name + ".txt"
        folder = examples if os.path.exists(os.path.join(examples, problem)) else golden
        source = os.path.join(folder, problem)
        if not name.endswith(".lp"):
            check(source, expected)
            continue
        text = subprocess.run([binary, "--lp", "--tableau", source], check=True,
                              capture_output=True).stdout
        with tempfile.TemporaryDirectory() as folder:
            tableau = os.path.join(folder, "tableau.txt")
            with open(tableau, "wb") as file:
                file.write(text)
            check(tableau, expected)


if __name__ == "__main__":
    main()
