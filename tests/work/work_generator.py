#!/usr/bin/env python3
"""Writes students' works for `dsimplex --check`: right ones in several forms, and ones with one
planted slip each, the later tableaux carried on from the slip as a student would. Every work is
first read back and checked here, in fractions; then `DSIMPLEX --json --check WORK FILE` must
find nothing in a right work and, first of all, the planted slip in the others.

    work_generator.py [DSIMPLEX] [--count N] [--seed S] [--out FOLDER]
"""
import argparse
import concurrent.futures
import glob
import json
import os
import random
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIMIT = 30  # tableaux in a work at most
SLIPS = {  # slip -> the finding kinds that name it
    "wrong pivot column": ("pivot",), "wrong pivot row": ("pivot",), "sign": ("cell",),
    "wrong factor": ("cell",), "row not updated": ("cell",), "Z row not updated": ("evaluation", "z"),
    "wrong Bi": ("cell",), "rounding": ("cell",), "verdict too early": ("verdict",)}
PLACED = ("cell", "evaluation", "z")  # kinds judged by row and column too
FORMS = ("Ci", "rows reordered", "verdict line", "labels", "header", "pivot marks")


@dataclass
class Tableau:
    basis: list  # column of each row's basic variable, from 0
    a: list
    b: list
    delta: list
    z: Fraction


def load(path):
    tokens = iter(open(path).read().split())
    costs = [Fraction(next(tokens)) for _ in range(int(next(tokens)))]
    columns, count = int(next(tokens)), int(next(tokens))
    rows = [[Fraction(next(tokens)) for _ in range(columns + 1)] for _ in range(count)]
    basis = [int(next(tokens)) - 1 for _ in range(count)]
    return costs[:columns], [row[:-1] for row in rows], [row[-1] for row in rows], basis


def random_problem(rng):
    """2-4 rows, 2-4 columns and a slack per row as the basis; some right-hand side < 0 at times."""
    m, k = rng.randint(2, 4), rng.randint(2, 4)
    costs = [Fraction(rng.randint(-2, 6)) for _ in range(k)] + [Fraction(0)] * m
    matrix = [[Fraction(rng.choice((-3, -2, -1, 0, 0, 1, 1, 2, 3, 4))) for _ in range(k)]
              + [Fraction(int(i == r)) for i in range(m)] for r in range(m)]
    rhs = [Fraction(rng.randint(-4, 12)) for _ in range(m)]
    if rng.random() < 0.5:
        rhs[rng.randrange(m)] = Fraction(-rng.randint(1, 8))
    return costs, matrix, rhs, list(range(k, k + m))


def problem_text(problem):
    costs, matrix, rhs, basis = problem
    lines = [str(len(costs)), " ".join(map(str, costs)), f"{len(costs)} {len(matrix)}"]
    lines += [" ".join(map(str, row + [b])) for row, b in zip(matrix, rhs)]
    return "\n".join(lines + [" ".join(str(j + 1) for j in basis)]) + "\n"


def start(problem):
    costs, matrix, rhs, basis = problem
    delta = [sum(costs[basis[i]] * row[j] for i, row in enumerate(matrix)) - costs[j]
             for j in range(len(costs))]
    z = sum(costs[basis[i]] * b for i, b in enumerate(rhs))
    return Tableau(basis[:], [row[:] for row in matrix], rhs[:], delta, z)


def choose(t, primal):
    """(primal, verdict, row, column) of the method's next pass from t; primal once it turns."""
    if not primal and any(b < 0 for b in t.b):
        r = t.b.index(min(t.b))
        columns = [j for j, a in enumerate(t.a[r]) if a < 0]
        if not columns:
            return False, "empty", r, None
        return False, None, r, max(columns, key=lambda j: t.delta[j] / t.a[r][j])
    negative = [j for j, d in enumerate(t.delta) if d < 0]
    if not negative:
        return True, "optimal", None, None
    s = min(negative, key=lambda j: t.delta[j])
    rows = [i for i, row in enumerate(t.a) if row[s] > 0]
    if not rows:
        return True, "unbounded", None, s
    return True, None, min(rows, key=lambda i: t.b[i] / t.a[i][s]), s


def eliminate(t, r, s, rb, row):
    """Tableau t with (rb, row) as the new row r, taken from every other row and the Z row."""
    a = [row if i == r else [v - x[s] * w for v, w in zip(x, row)] for i, x in enumerate(t.a)]
    b = [rb if i == r else v - t.a[i][s] * rb for i, v in enumerate(t.b)]
    delta = [d - t.delta[s] * w for d, w in zip(t.delta, row)]
    basis = t.basis[:]
    basis[r] = s
    return Tableau(basis, a, b, delta, t.z - t.delta[s] * rb)


def pivot(t, r, s):
    """Jordan-Gauss on a[r][s], the Z row as one more row."""
    return eliminate(t, r, s, t.b[r] / t.a[r][s], [v / t.a[r][s] for v in t.a[r]])


def sums(costs, t):
    """The Z row of t's own entries: delta_j = sum of c[basis_i] a_ij - c_j."""
    delta = [sum(costs[k] * row[j] for k, row in zip(t.basis, t.a)) - c
             for j, c in enumerate(costs)]
    return Tableau(t.basis, t.a, t.b, delta, sum(costs[k] * b for k, b in zip(t.basis, t.b)))


def exact_digits(v):
    """Digits after the point of v as an exact decimal, or None when no decimal writes it."""
    return next((d for d in range(13) if 10 ** d % v.denominator == 0), None)


def decimal_text(v, digits):
    units = round(v * 10 ** digits)
    text = str(abs(units)).rjust(digits + 1, "0")
    return ("-" if units < 0 else "") + text[:-digits] + "." + text[-digits:]


def text(v, numbers):
    if numbers == "rounded":
        return decimal_text(v, 2)
    digits = exact_digits(v) if numbers == "decimal" else None
    return decimal_text(v, digits) if digits else str(v)


def as_written(t, numbers):
    """The tableau as the student writes it: rounded to two places in a rounded work."""
    if numbers != "rounded":
        return t
    r = lambda v: round(v, 2)
    return Tableau(t.basis[:], [list(map(r, row)) for row in t.a], list(map(r, t.b)),
                   list(map(r, t.delta)), r(t.z))


def differs(x, values, numbers):
    """Whether written x is none of the values: past its last place for a decimal, else at all."""
    written = text(x, numbers)
    if "." not in written:
        return x not in values
    return all(abs(x - v) >= Fraction(1, 10 ** len(written.split(".")[1])) for v in values)


@dataclass
class Work:
    name: str
    problem: tuple
    path: str
    numbers: str  # fraction, decimal or rounded
    form: set  # of FORMS
    tabs: list = field(default_factory=list)
    pivots: list = field(default_factory=list)  # (row, column) of each tableau's pass, or None
    phases: list = field(default_factory=list)  # primal or not before each tableau's pass
    verdict: str = None
    orders: list = field(default_factory=list)  # the rows of each tableau as written

    def run_from(self, t, tab, primal):
        """Replaces tableau t with tab (appends it when t is the length) and runs on from it."""
        self.tabs, self.pivots, self.phases = self.tabs[:t] + [tab], self.pivots[:t], self.phases[:t]
        self.verdict = None
        while True:
            self.phases.append(primal)
            primal, self.verdict, r, s = choose(self.tabs[-1], primal)
            # After a slip the rule may pick a basic column: no step a student could write.
            if self.verdict or len(self.tabs) == LIMIT or s in self.tabs[-1].basis:
                self.pivots.append(None)
                return
            self.pivots.append((r, s))
            self.tabs.append(as_written(pivot(self.tabs[-1], r, s), self.numbers))


def columns_in_line(t, i):
    """(column name, value) of row i, or of the Z row, as its line runs."""
    if i == "Z":
        return [("Z", t.z)] + [(f"x{j + 1}", d) for j, d in enumerate(t.delta)]
    return [("Bi", t.b[i])] + [(f"x{j + 1}", a) for j, a in enumerate(t.a[i])]


def exact_tableau(w, t):
    """Tableau t's basis in exact numbers, by the work's own pivots; None if they meet a 0."""
    e = start(w.problem)
    for r, s in w.pivots[:t]:
        if e.a[r][s] == 0:
            return None
        e = pivot(e, r, s)
    return e


def wrong_columns(w, t, i):
    """The columns of row i (or "Z") of tableau t that no way of doing its step gives, as the
    line runs (tableau 0: the problem's). A student may step from the numbers as written or from
    exact ones, and take the new pivot row as written in tableau t; the Z row may also be the
    sums over tableau t."""
    new, ways = w.tabs[t], [start(w.problem)] if t == 0 else []
    r, s = w.pivots[t - 1] if t else (None, None)
    for before in (w.tabs[t - 1], exact_tableau(w, t - 1)) if t else ():
        if before is not None and before.a[r][s] != 0:
            ways.append(pivot(before, r, s))
            if i != r:
                ways.append(eliminate(before, r, s, new.b[r], new.a[r]))
    if i == "Z":
        ways.append(sums(w.problem[0], new))
    values = list(zip(*(columns_in_line(way, i) for way in ways)))
    return [column for (column, x), right in zip(columns_in_line(new, i), values)
            if differs(x, [v for _, v in right], w.numbers)]


def replaced_row(t, i, b, a):
    tab = Tableau(t.basis[:], [row[:] for row in t.a], t.b[:], t.delta[:], t.z)
    tab.b[i], tab.a[i] = b, a
    return tab


def could_be_rule(tab, dual, i, j):
    """Whether the rule takes pivot (i, j) when its ties are broken another way."""
    a = tab.a
    if dual:
        columns = [k for k, v in enumerate(a[i]) if v < 0]
        return (a[i][j] < 0 and tab.b[i] == min(tab.b) and
                tab.delta[j] / a[i][j] == max(tab.delta[k] / a[i][k] for k in columns))
    rows = [k for k, row in enumerate(a) if row[j] > 0]
    return (a[i][j] > 0 and tab.delta[j] == min(tab.delta) and
            tab.b[i] / a[i][j] == min(tab.b[k] / a[k][j] for k in rows))


def plant(rng, w, slip):
    """Plants the slip in w: its (tableau, row from 0, "Z" or None, column), or None if it can't."""
    n, last = len(w.tabs[0].delta), len(w.tabs) - 1
    if slip == "verdict too early":
        if last == 0:
            return None
        t = rng.randrange(last)
        w.tabs, w.pivots, w.phases = w.tabs[:t + 1], w.pivots[:t] + [None], w.phases[:t + 1]
        w.verdict = w.verdict or "optimal"
        w.form.add("verdict line")
        return t, None, None
    if slip.startswith("wrong pivot"):
        options = []
        for t, chosen in enumerate(w.pivots):
            if chosen is None:
                continue
            tab, (r, s), m = w.tabs[t], chosen, len(w.tabs[t].b)
            dual = not w.phases[t] and min(tab.b) < 0
            if slip == "wrong pivot row":
                others = [(i, s) for i in range(m)]
            elif dual:
                others = [(r, j) for j in range(n)]
            else:  # the student's column, then its ratio test
                others = [(min((i for i in range(m) if tab.a[i][j] > 0), default=None,
                               key=lambda i: tab.b[i] / tab.a[i][j]), j) for j in range(n)]
            options += [(t, i, j) for i, j in others if i is not None and j not in tab.basis
                        and tab.a[i][j] != 0 and not could_be_rule(tab, dual, i, j)]
        if not options:
            return None
        t, r, s = rng.choice(options)
        primal = choose(w.tabs[t], w.phases[t])[0]
        w.tabs, w.pivots, w.phases = w.tabs[:t + 1], w.pivots[:t] + [(r, s)], w.phases[:t + 1]
        w.run_from(t + 1, as_written(pivot(w.tabs[t], r, s), w.numbers), primal)
        return t, r, f"x{s + 1}"
    if last == 0:
        return None
    t = rng.randint(1, last)
    tab, before, (pr, ps) = w.tabs[t], w.tabs[t - 1], w.pivots[t - 1]
    m = len(tab.b)
    # A slip that leaves every cell right (a sign on a 0, a row that had nothing to lose) finds
    # no wrong column below, and the work is made again.
    if slip == "Z row not updated":
        new, i = Tableau(tab.basis, tab.a, tab.b, before.delta[:], before.z), "Z"
    elif slip in ("sign", "rounding", "wrong Bi"):
        i, j = rng.randrange(m), rng.choice([None] + [j for j in range(n) if j not in tab.basis])
        j = None if slip == "wrong Bi" else j
        line = [tab.b[i]] + tab.a[i]
        x = line[0 if j is None else j + 1]
        line[0 if j is None else j + 1] = {
            "sign": -x, "rounding": x + rng.choice((-1, 1)) * Fraction(2, 100),
            "wrong Bi": x + rng.choice((-2, -1, 1, 2))}[slip]
        new = replaced_row(tab, i, line[0], line[1:])
    else:
        i = rng.choice([i for i in range(m) if i != pr] or [None])
        if i is None:
            return None
        if slip == "row not updated":
            new = replaced_row(tab, i, before.b[i], before.a[i][:])
        else:
            f = before.a[i][ps]
            f, p = rng.choice((-f, 2 * f, f + 1, f - 1)), before.a[pr][ps]
            new = as_written(replaced_row(tab, i, before.b[i] - f * before.b[pr] / p, [
                v - f * u / p for v, u in zip(before.a[i], before.a[pr])]), w.numbers)
    w.run_from(t, new, w.phases[t])
    wrong = wrong_columns(w, t, i)
    return (t, i, wrong[0]) if wrong else None


def work_text(w):
    costs, ci = w.problem[0], "Ci" in w.form
    names = [f"x{j + 1}" for j in range(len(costs))]
    lines = [f"# {w.name}: {', '.join([w.numbers] + sorted(w.form))}", ""]
    number = lambda v, mark=False: (text(v, w.numbers)
                                    + ("*" if mark and "pivot marks" in w.form else ""))
    for k, t in enumerate(w.tabs):
        if "labels" in w.form:
            lines.append(f"[{k}]")
        if "header" in w.form:
            lines.append(" ".join((["Ci"] if ci else []) + ["Bi"] + names))
        for i in w.orders[k]:
            cells = [names[t.basis[i]]] + ([number(costs[t.basis[i]])] if ci else [])
            cells += [number(t.b[i])] + [number(v, w.pivots[k] == (i, j))
                                         for j, v in enumerate(t.a[i])]
            lines.append(" ".join(c.rjust(7) for c in cells))
        cells = ["Z"] + (["-"] if ci else []) + [number(v) for v in [t.z] + t.delta]
        lines += [" ".join(c.rjust(7) for c in cells), ""]
    if "verdict line" in w.form and w.verdict:
        lines.append(w.verdict)
    return "\n".join(lines) + "\n"


def read_work(text, n):
    """[(rows, Z row)] with rows [(name, cells)], the cells of Bi (or Z) on; and the verdict."""
    tabs, rows, verdict = [], [], None
    for line in text.splitlines():
        words = line.split("#")[0].split()
        if not words or words[0].startswith("[") or words[0] in ("Ci", "Bi"):
            continue
        if words[0] in ("optimal", "unbounded", "empty"):
            verdict = words[0]
            continue
        cells = [c for c in words[1:] if c != "-"][-(n + 1):]
        cells = [Fraction(c.rstrip("*")) for c in cells]
        if words[0] == "Z":
            tabs.append((rows, cells))
            rows = []
        else:
            rows.append((int(words[0][1:]) - 1, cells))
    return tabs, verdict


def first_finding(w, body):
    """Re-reads a work and checks it step by step: the first (kind, tableau, row, column) wrong."""
    tabs, verdict = read_work(body, len(w.problem[0]))
    seen = Work(w.name, w.problem, w.path, w.numbers, set())
    basis, primal = w.problem[3][:], False
    for k, (rows, zrow) in enumerate(tabs):
        names = [b for b, _ in rows]
        if k:
            entered, left = set(names) - set(basis), set(basis) - set(names)
            if len(entered) != 1 or len(left) != 1:
                return "basis", k, None, None
            r, s = basis.index(left.pop()), entered.pop()
            primal, _, r0, s0 = choose(seen.tabs[-1], primal)
            if (r0, s0) != (r, s):
                return "pivot", k - 1, None, None
            seen.pivots.append((r, s))
            basis[r] = s
        if sorted(names) != sorted(basis):
            return "basis", k, None, None
        cells = dict(rows)
        seen.tabs.append(Tableau(basis[:], [cells[b][1:] for b in basis],
                                 [cells[b][0] for b in basis], zrow[1:], zrow[0]))
        for place, i in enumerate([basis.index(b) for b in names] + ["Z"], 1):
            wrong = wrong_columns(seen, k, i)
            if wrong:
                return ("start" if k == 0 else "z" if i == "Z" else "cell"), k, place, wrong[0]
    if verdict and choose(seen.tabs[-1], primal)[1] != verdict:
        return "verdict", len(tabs) - 1, None, None
    return None


def make_work(rng, index, slip, examples, folder):
    """A work for a new problem, with the slip planted; its record, or None if it can't be."""
    if examples and rng.random() < 0.25:
        path = rng.choice(examples)
        problem = load(path)
    else:
        problem = random_problem(rng)
        path = os.path.join(folder, f"p{index:05d}.txt")
    numbers = "rounded" if slip == "rounding" else rng.choice(("fraction", "decimal", "rounded"))
    w = Work(f"w{index:05d}", problem, path, numbers, {f for f in FORMS if rng.random() < 0.5})
    w.run_from(0, as_written(start(problem), numbers), False)
    place = plant(rng, w, slip) if slip else (None, None, None)
    if place is None or len(w.tabs) < 2 and path not in examples:
        return None
    # Rounding can make a pivot of an exact 0 (0.01 written for it): that is no right work.
    if numbers == "rounded" and exact_tableau(w, len(w.tabs) - 1) is None:
        return None
    w.orders = [rng.sample(range(len(t.b)), len(t.b)) if "rows reordered" in w.form
                else list(range(len(t.b))) for t in w.tabs]
    t, i, column = place
    row = None if i is None else len(w.tabs[t].b) + 1 if i == "Z" else w.orders[t].index(i) + 1
    w.name += "-" + (slip or "right").replace(" ", "_")
    record = {"work": w.name, "slip": slip, "expect": SLIPS[slip] if slip else None,
              "tableau": t, "row": row, "column": column,
              "path": os.path.join(folder, w.name + ".txt")}
    if path not in examples:
        with open(path, "w") as file:
            file.write(problem_text(problem))
    return w, record


def agrees(record, finding):
    """Whether a finding (kind, tableau, row, column) is the planted slip."""
    kind, tableau, row, column = finding
    return (kind in record["expect"] and tableau == record["tableau"]
            and (kind not in PLACED or (row, column) == (record["row"], record["column"])))


def run_check(binary, work, problem):
    """The status and the findings but ties, or None and what went wrong."""
    try:
        done = subprocess.run([binary, "--json", "--check", work, problem], capture_output=True,
                              text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return None, ["no answer within 60 s"]
    for line in done.stdout.splitlines():
        item = json.loads(line)
        if item.get("type") == "work_check":
            status = item["status"] if "status" in item else item.get("exitStatus")
            return status, [f for f in item["findings"] if f["kind"] != "tie"]
    return None, (done.stdout + done.stderr).strip().splitlines()[-1:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dsimplex", nargs="?", default=os.path.join(ROOT, "build/debug/dsimplex"))
    parser.add_argument("--count", type=int, default=300, help="works to write (300)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", help="keep the works, problems and plants.jsonl here")
    args = parser.parse_args()
    temporary = None if args.out else tempfile.TemporaryDirectory()
    folder = args.out or temporary.name
    os.makedirs(folder, exist_ok=True)
    examples = sorted(glob.glob(os.path.join(ROOT, "examples", "*.txt")))
    kinds = [None, None] + list(SLIPS)  # right works twice as often as each slip

    works, wrong = [], 0
    for index in range(args.count):
        rng, slip = random.Random(f"{args.seed}:{index}"), kinds[index % len(kinds)]
        made = None
        while made is None:
            made = make_work(rng, index, slip, examples, folder)
        w, record = made
        body = work_text(w)
        with open(record["path"], "w") as file:
            file.write(body)
        mine = first_finding(w, body)
        if (mine is None) != (slip is None) or mine and not agrees(record, mine):
            wrong += 1
            print(f"generator: {record} but its own re-reading finds {mine}", file=sys.stderr)
        works.append((w, record))
    with open(os.path.join(folder, "plants.jsonl"), "w") as file:
        file.writelines(json.dumps({k: v for k, v in r.items() if k != "path"}) + "\n"
                        for _, r in works)
    print(f"{len(works)} works written; re-read here, {wrong} disagree with what was planted")

    usage = subprocess.run([args.dsimplex, "--help"], capture_output=True, text=True).stdout
    if "--check" not in usage:
        print(f"{args.dsimplex} has no --check yet: the works were checked here only")
        return 1 if wrong else 0
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        answers = list(pool.map(lambda item: run_check(args.dsimplex, item[1]["path"],
                                                       item[0].path), works))
    outcomes = ("first, in place", "elsewhere", "not found", "no answer")
    table = {slip: [0] * len(outcomes) for slip in SLIPS}
    right_works, noisy, misses = 0, [], []
    for (w, record), (status, findings) in zip(works, answers):
        first = status is not None and findings and tuple(
            findings[0][key] for key in ("kind", "tableau", "row", "column"))
        if record["slip"] is None:
            right_works += 1
            if findings or status not in (0, 2):
                noisy.append((record["work"], status, first or findings))
            continue
        outcome = (3 if status is None else 2 if not findings else 0 if agrees(record, first)
                   else 1)
        table[record["slip"]][outcome] += 1
        if outcome:
            misses.append((outcome, record["work"], record, first or findings))
    print("\n" + " " * 20 + "".join(f"{name:>17}" for name in outcomes))
    for slip, counts in table.items():
        print(f"{slip:20}" + "".join(f"{count:>17}" for count in counts))
    print(f"right works: {right_works}, with a finding: {len(noisy)}")
    for name, status, first in noisy[:10]:
        print(f"  {name}: status {status}, first finding {first}")
    for _, _, record, first in sorted(misses)[:20]:
        print(f"  {record['work']}: planted at tableau {record['tableau']}, row {record['row']}, "
              f"{record['column']}; first finding {first}")
    if (noisy or misses) and not args.out:
        print("(--out FOLDER keeps the works)")
    return 1 if wrong or noisy or misses else 0


if __name__ == "__main__":
    sys.exit(main())
