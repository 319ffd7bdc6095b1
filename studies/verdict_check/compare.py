#!/usr/bin/env python3
"""Compares the verdicts of dsimplex with glpsol --exact on generated student-style problems,
and counts how often a wrong verdict comes with a warning on standard error, and how often a
right one does.

    studies/verdict_check/compare.py BUILT-DSIMPLEX [COUNT [SEED]]

Needs glpsol (Debian: glpk-utils). Each problem is a small LP, max c.x subject to rows
a.x <= b or a.x >= b and x >= 0, written as a tableau with one slack column per row (a >= row
negated, so that its right-hand side is negative and the dual phase starts on it). Some problems
are scaled by powers of ten, as a production plan in thousands or millions would be, and some
carry one-decimal coefficients. A verdict is right when it names the same outcome as glpsol and,
for an optimum, prints Z within its two-decimal rounding and 1e-4 relative of the exact optimum.
"""
import os
import random
import re
import subprocess
import sys
import tempfile


def number(rng, decimals):
    if decimals and rng.random() < 0.3:
        return round(rng.randint(1, 99) / 10, 1)
    return rng.randint(1, 9)


def generate(rng):
    n = rng.randint(2, 4)
    m = rng.randint(2, 4)
    kind = rng.choice(["max", "min", "mixed"])
    decimals = rng.random() < 0.3
    rows = []
    for _ in range(m):
        a = [number(rng, decimals) if rng.random() < 0.75 else 0 for _ in range(n)]
        if kind == "max":
            sense = "<="
        elif kind == "min":
            sense = ">=" if rng.random() < 0.8 else "<="
        else:
            sense = rng.choice(["<=", ">="])
        b = rng.randint(1, 60)
        rows.append([a, sense, b])
    if kind == "min":
        objective = [-rng.randint(1, 9) for _ in range(n)]
    elif kind == "max":
        objective = [rng.randint(0, 9) for _ in range(n)]
    else:
        objective = [rng.randint(-9, 9) for _ in range(n)]
    roll = rng.random()
    if roll < 0.2:
        scale = 10 ** rng.randint(3, 7)
        for row in rows:
            row[2] *= scale
    elif roll < 0.3:
        row = rng.choice(rows)
        scale = 10 ** rng.randint(3, 6)
        row[0] = [v * scale for v in row[0]]
    return n, objective, rows


def text(v):
    return repr(v) if isinstance(v, float) else str(v)


def tableau_file(n, objective, rows):
    m = len(rows)
    lines = [str(n + m), " ".join(text(c) for c in objective + [0] * m), f"{n + m} {m}"]
    for i, (a, sense, b) in enumerate(rows):
        sign = 1 if sense == "<=" else -1
        slack = ["1" if k == i else "0" for k in range(m)]
        lines.append(" ".join([text(sign * v) for v in a] + slack + [text(sign * b)]))
    lines.append(" ".join(str(n + i + 1) for i in range(m)))
    return "\n".join(lines) + "\n"


def lp_file(n, objective, rows):
    def expression(coefficients):
        terms = [f"{'+' if c >= 0 else '-'} {text(abs(c))} x{j + 1}"
                 for j, c in enumerate(coefficients) if c != 0]
        return " ".join(terms) if terms else "0 x1"
    lines = ["Maximize", " obj: " + expression(objective), "Subject To"]
    for i, (a, sense, b) in enumerate(rows):
        lines.append(f" r{i + 1}: {expression(a)} {sense} {text(b)}")
    lines += ["Bounds"] + [f" x{j + 1} >= 0" for j in range(n)] + ["End"]
    return "\n".join(lines) + "\n"


KINDS = [
    ("may be wrong", "ratio limit"),
    ("rounding residue", "residue"),
    ("rounding has taken over", "residual"),
    ("not a unit basis", "starting basis"),
    ("pass limit", "pass limit note"),
]

VERDICTS = {
    "Опорный план оптимальный.": "optimal",
    "Область допустимых решений разомкнутая.": "unbounded",
    "Область допустимых решений пустая.": "empty",
}


def run_dsimplex(binary, path):
    run = subprocess.run([binary, path], capture_output=True)
    out = run.stdout.decode("cp1251")
    last = out.rstrip("\n").split("\n")[-1]
    verdict = VERDICTS.get(last, "none")
    z = [float(v) for v in re.findall(r"^Z=(\S+)$", out, re.M)]
    return verdict, (z[-1] if z else None), run.stderr.decode("utf-8", "replace")


def run_glpsol(lp, out):
    run = subprocess.run(["glpsol", "--exact", "--lp", lp, "-o", out], capture_output=True,
                         text=True)
    if "OPTIMAL SOLUTION FOUND" in run.stdout:
        with open(out) as f:
            z = float(re.search(r"Objective:\s+obj = (\S+)", f.read()).group(1))
        return "optimal", z
    if "UNBOUNDED" in run.stdout:
        return "unbounded", None
    if "NO FEASIBLE SOLUTION" in run.stdout or "NO PRIMAL FEASIBLE" in run.stdout:
        return "empty", None
    raise RuntimeError(run.stdout)


def main():
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        sys.exit(0 if len(sys.argv) > 1 else 2)
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 6000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    tally = {}
    kinds = {}
    examples = {}
    with tempfile.TemporaryDirectory() as scratch:
        problem = os.path.join(scratch, "problem.txt")
        lp = os.path.join(scratch, "problem.lp")
        out = os.path.join(scratch, "glpsol.out")
        for _ in range(count):
            n, objective, rows = generate(rng)
            with open(problem, "w") as f:
                f.write(tableau_file(n, objective, rows))
            with open(lp, "w") as f:
                f.write(lp_file(n, objective, rows))
            truth, z_true = run_glpsol(lp, out)
            verdict, z, err = run_dsimplex(binary, problem)
            if verdict == "none":
                outcome = "no verdict"
            elif verdict != truth:
                outcome = "wrong"
            elif truth == "optimal" and abs(z - z_true) > 0.0051 + 1e-4 * abs(z_true):
                outcome = "wrong"
            else:
                outcome = "right"
            warned = "dsimplex: warning:" in err
            key = (outcome, warned)
            tally[key] = tally.get(key, 0) + 1
            for line in err.splitlines():
                kind = next((name for pattern, name in KINDS if pattern in line), line)
                kinds[(outcome, kind)] = kinds.get((outcome, kind), 0) + 1
            if outcome != "right" and not warned or outcome == "right" and warned:
                examples.setdefault(key, tableau_file(n, objective, rows) + err)
    print(f"problems: {count}")
    for outcome in ("right", "wrong", "no verdict"):
        for warned in (False, True):
            print(f"  {outcome:10} {'with' if warned else 'without'} a warning: "
                  f"{tally.get((outcome, warned), 0)}")
    print("diagnostic lines by outcome:")
    for (outcome, kind), k in sorted(kinds.items()):
        print(f"  {outcome:10} {k:5}  {kind}")
    for key, example in examples.items():
        print(f"example of {key}:\n{example}")


if __name__ == "__main__":
    main()
