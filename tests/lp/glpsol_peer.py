#!/usr/bin/env python3
"""Solves generated LPs with `dsimplex --lp` and with GLPK's exact simplex (`glpsol --exact --lp`)
and compares verdicts and optimal objective values: dsimplex's answer as its --json data gives
it, which after a warning is the check's. A run that ends without a verdict is counted apart.

Usage: glpsol_peer.py DSIMPLEX [COUNT] [SEED]
"""
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

def term(coefficient, name, first):
    sign = "-" if coefficient < 0 else ("" if first else "+")
    magnitude = abs(coefficient)
    text = ("%g" % magnitude) if magnitude != 1 else ""
    return f"{sign} {text} {name}".replace("  ", " ")


def number(rng):
    if rng.random() < 0.8:
        return rng.randint(-9, 9)
    return rng.randint(-99, 99) / 10


def generate(rng):
    """One LP text: min or max, <=/>=/= rows, and now and then a bound of every kind."""
    n = rng.randint(1, 5)
    m = rng.randint(1, 5)
    names = [f"x{j + 1}" for j in range(n)]
    lines = ["Maximize" if rng.random() < 0.5 else "Minimize"]
    objective = [(number(rng), v) for v in names]
    objective = [(c, v) for c, v in objective if c != 0] or [(1, names[0])]
    lines.append(" obj: " + " ".join(term(c, v, i == 0) for i, (c, v) in enumerate(objective)))
    lines.append("Subject To")
    for i in range(m):
        terms = [(number(rng), v) for v in names if rng.random() < 0.8]
        terms = [(c, v) for c, v in terms if c != 0] or [(1, rng.choice(names))]
        relation = rng.choice(["<=", "<=", "<=", ">=", "="])
        rhs = rng.randint(-5, 30) if relation != "<=" else rng.randint(-3, 40)
        body = " ".join(term(c, v, k == 0) for k, (c, v) in enumerate(terms))
        lines.append(f" c{i + 1}: {body} {relation} {rhs}")
    bounds = []
    for v in names:
        kind = rng.random()
        if kind < 0.06:
            bounds.append(f" {v} free")
        elif kind < 0.12:
            bounds.append(f" {v} <= {rng.randint(1, 12)}")
        elif kind < 0.18:
            low = rng.randint(-4, 4)
            bounds.append(f" {low} <= {v} <= {low + rng.randint(0, 10)}")
        elif kind < 0.22:
            bounds.append(f" {v} >= {rng.randint(-5, 5)}")
        elif kind < 0.24:
            bounds.append(f" {v} = {rng.randint(-3, 3)}")
        elif kind < 0.27:
            bounds.append(f" -inf <= {v} <= {rng.randint(-3, 8)}")
    if bounds:
        lines.append("Bounds")
        lines.extend(bounds)
    lines.append("End")
    return "\n".join(lines) + "\n"


def glpsol(path, folder):
    out = os.path.join(folder, "glpsol.out")
    subprocess.run(["glpsol", "--exact", "--lp", path, "-o", out],
                   capture_output=True, check=False, timeout=60)
    text = open(out, encoding="ascii", errors="replace").read()
    status = re.search(r"^Status:\s+(\S+)", text, re.M).group(1)
    if status == "OPTIMAL":
        value = float(re.search(r"^Objective:\s+\S+ = (\S+)", text, re.M).group(1))
        return "optimal", value
    if status == "UNBOUNDED":
        return "unbounded", None
    if status == "INFEASIBLE" or status == "NOFEAS":
        return "empty", None
    return "unknown:" + status, None


def dsimplex(binary, path):
    """The answer `dsimplex --json --lp` gives, read from its data, never from its text: the
    verdict and optimum its answer block shows (the check's where it found the run's wrong),
    and whether it warned."""
    run = subprocess.run([binary, "--json", "--lp", "--passes", "500", path],
                         capture_output=True, check=False, timeout=60)
    lines = run.stdout.decode("utf-8").splitlines()
    end = json.loads(lines[-1]) if lines else {"type": "none"}
    if end["type"] != "end":
        return "refused", None, run.stdout.decode("utf-8", "replace"), False
    warned = any(m["kind"] == "warning" for m in end["messages"])
    verdict = end["verdict"]
    check = end["verification"] or {}
    if check.get("result") in ("wrongVerdict", "notOptimum"):
        verdict = check["answer"]["verdict"]
    if verdict is None:
        return "no verdict", None, "", warned
    value = None
    if verdict == "optimal":
        value = float(Fraction(str(end["answer"]["objective"]["value"])))
    return verdict, value, lines[-1], warned


def compare(binary, k, text):
    """One LP in a folder of its own: its tally key and, when the two disagree, the report."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "problem.lp")
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        expected, value = glpsol(path, folder)
        verdict, got, detail, warned = dsimplex(binary, path)
    if verdict == "no verdict":
        return verdict, None
    agrees = verdict == expected and (
        value is None or abs(got - value) <= 0.011 + 1e-4 * abs(value))
    if agrees:
        return f"{expected}, agreeing" + (" after a warning" if warned else ""), None
    return "disagreeing", (f"case {k}: glpsol {expected} {value}, dsimplex {verdict} {got}\n"
                           f"{text}{detail[-600:]}")


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20261222)
    # Every LP is generated first, in order, so the set does not depend on the workers; the
    # processes then run side by side (a sanitizer build starts each dsimplex slowly).
    texts = [generate(rng) for _ in range(count)]
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(lambda item: compare(binary, *item), enumerate(texts)))
    tally = {}
    for key, _ in results:
        tally[key] = tally.get(key, 0) + 1
    failures = [failure for _, failure in results if failure is not None][:5]
    print(f"{count} LPs: " + ", ".join(f"{n} {what}" for what, n in sorted(tally.items())))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
