#!/usr/bin/env python3
"""Compares the verdicts and the last Z of dsimplex with glpsol --exact on generated problems,
judged as written, and counts how often a wrong verdict comes with a warning on standard error,
how often a right one does, and whether what a warning states is true.

    studies/verdict_check/compare.py [-j JOBS] [--keep DIR] [--kinds K,K...] [--lines]
                                     BUILT-DSIMPLEX [COUNT [SEED]]

COUNT problems (6000 unless given), the kinds in turn, each from SEED (1 unless given), its kind
and its number within the kind, so that a problem is the same whatever JOBS (6 unless given) and
--kinds. Needs glpsol (Debian: glpk-utils). The kinds are in kinds.py. Each problem is a tableau
file, max c.x subject to A.x = b and x >= 0 with the decimals exactly as its text writes them;
glpsol solves the same problem, each row scaled to integers so that it reads them exactly.
Where glpsol --exact cycles (over a second), glpsol --xcheck decides: its floating-point simplex
method, then the exact one from the basis found. glpsol's optimum is taken exactly from its
basis, solved in fractions on the file's decimals and certified primal and dual feasible; where
that fails (glpsol read rounded integers), from its printed value, within 1e-9 relative.

A run is right when its verdict is glpsol's and, for an optimum, its last Z is within 0.005 (and
1e-9 relative) of the exact optimum; wrong when it is not (or dsimplex failed); ran out when no
verdict came before the pass limit. An alarm is a "dsimplex: warning:" line other than that the
starting basis is not a unit basis (counted apart: it is about the start, not the verdict).
An answer (of "the verdict is wrong: ...", "Z = P is not the optimum ...", "X and Z are off ...
the report's basis gives Z = V at X" after an optimum, or a pass-limit note) agrees when it is
glpsol's verdict and, for an optimum, its Z is glpsol's exactly and its X a feasible point of the
problem as written (A.x = b in fractions, x >= 0) with c.x = Z. A warning that X and Z are off
is verified when, besides, each "E prints as P but is V" has P as the last report prints E,
|P - V| > 0.005 and V the stated X or Z, and the stated X solves A.x = b with c.x = Z (and x >= 0
after an optimum); on a right run it is "X off, warned (verified)" or "claim wrong". A warning
that X and Z stand for no point is verified when the last report's basic columns are linearly
dependent in fractions: "singular basis, warned (verified)" or "claim wrong". Any other alarm on
a right run is a false alarm. "no answer" counts the warned wrong
runs whose alarms state none, "Z off, start warned" the runs of the right verdict but not its
Z from a start that is not a unit basis, which the program judges by the verdict alone, as the
start's warning says; "not checked" the runs with the note that the verdict was not checked in
exact arithmetic. Up to 5 examples of each bad class are printed, each with why.

--keep DIR saves up to 5 problems of each bad class (false-alarm, claim-wrong, silent-wrong,
no-answer, wrong-answer: a stated answer that differs from glpsol's), from the kinds in turn, as
NAME.txt (the tableau), NAME.lp (glpsol's) and NAME.about (what each said). --lines lists the
diagnostic lines by outcome, their numbers left out.
"""
import argparse
import multiprocessing
import os
import random
import re
import json
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import exact  # noqa: E402
import stated  # noqa: E402
from kinds import KINDS  # noqa: E402

PREFIXES = {"warning": "dsimplex: warning: ", "note": "dsimplex: note: ", "message": "dsimplex: "}
ALARMS = ("verdict wrong", "values off", "not optimum", "singular", "other")

COLUMNS = ["problems", "glpsol: optimal/unbounded/empty", "right", "false alarm",
           "X off, warned (verified)", "singular basis, warned (verified)", "X off, silent",
           "claim wrong",
           "start not a unit basis", "wrong",
           "wrong, warned", "wrong, silent", "Z off, start warned", "answer agrees",
           "answer differs", "no answer",
           "ran out", "ran out, warned", "ran out, answer agrees", "ran out, answer differs",
           "ran out, not solved", "not checked"]
BAD = {"false alarm": "false-alarm", "claim wrong": "claim-wrong", "X off, silent": "x-off-silent", "wrong, silent": "silent-wrong",
       "no answer": "no-answer", "answer differs": "wrong-answer",
       "ran out, answer differs": "wrong-answer", "unreadable": "unreadable"}
KEEP = 5
# glpsol --exact takes milliseconds on these problems, or cycles (on some of the cycling kind);
# after this long it is asked again with --xcheck: its floating-point simplex method, then the
# exact one from the basis found.
EXACT_SECONDS = 1


def close(value, optimum):
    return abs(value - optimum) <= Fraction(1, 200) + abs(optimum) / 10 ** 9


class Truth:
    """glpsol's verdict and, for an optimum, its Z, exact when certified."""

    def __init__(self, verdict, z=None, certified=False):
        self.verdict = verdict
        self.z = z
        self.certified = certified

    def is_z(self, z):
        if self.certified:
            return z == self.z
        return abs(z - self.z) <= max(abs(self.z), 1) / 10 ** 9


def glpsol(problem, scratch):
    lp = os.path.join(scratch, "problem.lp")
    solution = os.path.join(scratch, "glpsol.sol")
    with open(lp, "w") as f:
        f.write(problem.lp_file())
    if os.path.exists(solution):
        os.remove(solution)
    try:
        run = subprocess.run(["glpsol", "--exact", "--lp", lp, "-w", solution],
                             capture_output=True, text=True, timeout=EXACT_SECONDS)
        warm = False
    except subprocess.TimeoutExpired:
        run = subprocess.run(["glpsol", "--xcheck", "--nopresol", "--lp", lp, "-w", solution],
                             capture_output=True, text=True)
        warm = True
    return warm, result(run, solution, problem)


def result(run, solution, problem):
    """The Truth of the solution file: its primal and dual status, each feasible (f) or without
    a feasible solution (n), the objective's value, and the basis (rows and columns marked b)."""
    with open(solution) as f:
        text = f.read()
    found = re.search(r"^s bas \d+ \d+ (\w) (\w) (\S+)$", text, re.M)
    status = found.group(1, 2) if found else None
    if status == ("f", "f"):
        columns = [int(j) for j in re.findall(r"^j (\d+) b ", text, re.M)]
        rows = [int(i) for i in re.findall(r"^i (\d+) [^b] ", text, re.M)]
        optimum = exact.certified_optimum(exact.fractions_of(problem), columns, rows)
        if optimum is not None:
            return Truth("optimal", optimum[0], True)
        return Truth("optimal", Fraction(found.group(3)) / problem.scale())
    if status == ("f", "n"):
        return Truth("unbounded")
    if status is not None and status[0] == "n":
        return Truth("empty")
    raise RuntimeError(f"glpsol said:\n{run.stdout}{run.stderr}")


def dsimplex(binary, problem, scratch):
    path = os.path.join(scratch, "problem.txt")
    with open(path, "w") as f:
        f.write(problem.tableau_file())
    # The run as data: what happened from its fields, never from the reports' text; its
    # messages as standard error would show them, for the claims they make.
    run = subprocess.run([binary, "--json", path], capture_output=True)
    objects = [json.loads(line) for line in run.stdout.decode("utf-8").splitlines()]
    end = objects[-1] if objects else {"type": "none", "messages": []}
    verdict = end.get("verdict")
    last = [o for o in objects if o["type"] == "report"]
    z = stated.printed(last[-1]["z"]) if last else None
    err = "".join(f"{PREFIXES[m['kind']]}{m['text']}\n" for m in end.get("messages", []))
    if run.returncode != 0:
        err += f"(exit status {run.returncode})\n"
    return verdict, z, objects, err, run.returncode == 0


def answer_fault(answer, truth, problem):
    """Why a stated answer is not the problem's, or None when it is."""
    if answer[0] != truth.verdict:
        return f"states {answer[0]}, glpsol {truth.verdict}"
    if answer[0] != "optimal":
        return None
    _, z, x = answer
    if not truth.is_z(z):
        return f"states Z = {z}, glpsol {truth.z}"
    fault = exact.point_fault(problem, x, z)
    return f"stated X: {fault}" if fault else None


def off_fault(report, said, printed, truth, problem, verdict):
    """Why a warning that X and Z are off is not true of the report it names, or None. After an
    optimum the basis's X is a feasible point; after any other verdict a basic solution, which
    may have entries below 0."""
    (_, z, x), entries, _ = said
    if report != max(printed, default=None):
        return f"report [{report}] is not the last"
    xs, z_printed = printed[report]
    for name, shown, value in entries:
        j = int(name[1:]) if name != "Z" else None
        if j is not None and not 1 <= j <= len(xs):
            return f"the report has no {name}"
        if shown != (z_printed if j is None else xs[j - 1]):
            return f"{name} prints as {z_printed if j is None else xs[j - 1]}, not {shown}"
        if value != (z if j is None else x.get(j, 0)):
            return f"{name} is {value} here but {z if j is None else x.get(j, 0)} in the basis"
        try:
            if abs(Fraction(shown) - value) <= Fraction(1, 200):
                return f"{name} prints as {shown}, within 0.005 of {value}"
        except (ValueError, OverflowError):  # inf, nan: off whatever the value
            pass
    fault = exact.point_fault(problem, x, z, feasible=verdict == "optimal")
    if fault:
        return f"the basis's X: {fault}"
    if truth.verdict == "optimal" and not truth.is_z(z):
        return f"the basis's Z = {z}, glpsol {truth.z}"
    return None


def printed_fault(printed, bases, problem):
    """Why the last report's X and Z do not print as its basis's exact values (to 0.005), or
    None when they do."""
    if not printed:
        return None
    last = max(printed)
    xs, z_printed = printed[last]
    costs, rows = problem
    basis = bases.get(last, [])
    if len(basis) != len(rows):
        return None
    x = exact.solve([[row[0][j - 1] for j in basis] for row in rows], [row[1] for row in rows])
    if x is None:
        return f"report [{last}]: its basis is singular"
    values = dict.fromkeys(range(1, len(costs) + 1), Fraction(0))
    for j, v in zip(basis, x):
        values.setdefault(j, v)
        values[j] = v
    z = sum(costs[j - 1] * v for j, v in values.items())
    for name, shown, value in [(f"x{j}", xs[j - 1], values[j]) for j in range(1, len(xs) + 1)] + [
            ("Z", z_printed, z)]:
        try:
            if abs(Fraction(shown) - value) <= Fraction(1, 200):
                continue
        except (ValueError, OverflowError, TypeError):  # inf, nan
            pass
        return f"report [{last}]: {name} prints as {shown} but is {value}"
    return None


def judge(verdict, z, truth):
    if verdict is None:
        return "ran out"
    if verdict != truth.verdict:
        return "wrong"
    if truth.verdict == "optimal":
        try:
            return "right" if z is not None and close(Fraction(z), truth.z) else "wrong"
        except (ValueError, OverflowError):  # nan, inf
            return "wrong"
    return "right"


SCRATCH = None


def start_worker(parent):
    global SCRATCH
    SCRATCH = tempfile.mkdtemp(dir=parent)


def classes_of(outcome, verdict, truth, problem, objects, err):
    """The table's columns that count a run of this outcome, output and standard error, each
    bad one with why: {column: why or None}."""
    classes = {"problems": None, outcome: None, truth.verdict: None}
    parsed = []
    for text in err.splitlines():
        try:
            found = stated.line(text)
        except stated.Unreadable as unreadable:
            classes["unreadable"] = f"{unreadable}: {text}"
            found = ("other", None, None) if text.startswith("dsimplex: warning:") else None
        if found is not None:
            parsed.append((text, *found))
    printed = stated.reports(objects)
    answers = []
    for text, about, report, said in parsed:
        if about == "start":
            classes["start not a unit basis"] = None
        elif about == "not checked":
            classes["not checked"] = None
        elif about == "values off":
            fault = off_fault(report, said, printed, truth, problem, verdict)
            if fault:
                classes["claim wrong"] = f"{fault}: {text}"
            elif outcome == "right":
                classes["X off, warned (verified)"] = None
            if verdict == "optimal":
                answers.append((text, said[0], fault))
        elif about == "singular":
            basis = stated.bases(objects).get(report)
            costs, rows = problem
            if report != max(printed, default=None) or not basis:
                classes["claim wrong"] = f"report [{report}] is not the last: {text}"
            elif exact.rank([[row[0][j - 1] for j in basis] for row in rows]) == len(rows):
                classes["claim wrong"] = f"the basis {basis} is not singular: {text}"
            elif outcome == "right":
                classes["singular basis, warned (verified)"] = None
        elif about in ALARMS:
            if outcome == "right":
                classes["false alarm"] = text
            if said is not None:
                answers.append((text, said, None))
        elif about == "pass limit" and outcome == "ran out":
            if said is None:
                classes["ran out, not solved"] = None
            else:
                fault = answer_fault(said, truth, problem)
                classes["ran out, answer differs" if fault else "ran out, answer agrees"] = (
                    f"{fault}: {text}" if fault else None)
    alarmed = [text for text, about, _, _ in parsed if about in ALARMS]
    if outcome == "right" and not alarmed and "start not a unit basis" not in classes:
        fault = printed_fault(printed, stated.bases(objects), problem)
        if fault:
            classes["X off, silent"] = fault
    if outcome == "ran out" and alarmed:
        classes["ran out, warned"] = None
    if outcome == "wrong":
        if not alarmed and "start not a unit basis" in classes and verdict == truth.verdict:
            # From such a start only the verdict is judged: its X and Z were never a solution.
            classes["Z off, start warned"] = None
        elif not alarmed:
            classes["wrong, silent"] = err.strip() or "no diagnostic line"
        else:
            classes["wrong, warned"] = None
            if not answers:
                classes["no answer"] = alarmed[0]
            else:
                text, said, fault = answers[0]
                fault = fault or answer_fault(said, truth, problem)
                classes["answer differs" if fault else "answer agrees"] = (
                    f"{fault}: {text}" if fault else None)
    return classes


def study(task):
    """One problem: generated, solved by both, judged; the classes it falls in."""
    binary, seed, number, kind = task
    problem = KINDS[kind](random.Random(f"{seed}:{kind}:{number}"))
    warm, truth = glpsol(problem, SCRATCH)
    verdict, z, objects, err, exited = dsimplex(binary, problem, SCRATCH)
    outcome = judge(verdict, z, truth) if exited else "wrong"
    classes = classes_of(outcome, verdict, truth, exact.fractions_of(problem), objects, err)
    if warm:
        classes["xcheck"] = None
    if truth.verdict == "optimal" and not truth.certified:
        classes["uncertified"] = None
    if not problem.exact_for_glpsol():
        classes["double"] = None
    keep = None
    bad = {c: why for c, why in classes.items() if c in BAD}
    if bad:
        optimum = f", Z = {truth.z} ({float(truth.z):.6g})" if truth.z is not None else ""
        about = (f"kind {kind}, seed {seed}, number {number}: {problem.note}\n"
                 f"glpsol {'--xcheck' if warm else '--exact'}: {truth.verdict}{optimum}"
                 f"{'' if truth.certified or truth.z is None else ' (not certified)'}\n"
                 f"dsimplex: {verdict or 'no verdict'}, last Z={z}\n"
                 + "".join(f"{c}: {why}\n" for c, why in bad.items()) +
                 f"standard error:\n{err}")
        keep = (problem.tableau_file(), problem.lp_file(), about)
    examples = {c: f"{kind} {number}: {why}" for c, why in bad.items()}
    return kind, set(classes), outcome, err, keep, examples


def table(tally, kinds):
    lines = ["| kind | " + " | ".join(COLUMNS) + " |",
             "|---|" + "---:|" * len(COLUMNS)]
    for kind in kinds + ["total"]:
        row = tally.get(kind, {})
        name = f"**{kind}**" if kind == "total" else kind
        row[COLUMNS[1]] = "/".join(str(row.get(v, 0)) for v in ("optimal", "unbounded", "empty"))
        lines.append(f"| {name} | " + " | ".join(str(row.get(c, 0)) for c in COLUMNS) + " |")
    return "\n".join(lines)


def spread(by_kind):
    """Up to KEEP examples, taken from the kinds in turn."""
    chosen = []
    for depth in range(KEEP):
        chosen += [(kind, found[depth]) for kind, found in by_kind.items() if depth < len(found)]
    return chosen[:KEEP]


def diagnostic(line):
    line = re.sub(r"^dsimplex: (warning|note): (report \[\d+\]: )?", r"\1: ", line)
    line = re.sub(r"-?\d[\d.e+-]*", "N", line)
    return line[:110]


def main():
    summary, _, details = __doc__.partition("\n\n")
    parser = argparse.ArgumentParser(description=summary, epilog=details,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", metavar="BUILT-DSIMPLEX")
    parser.add_argument("count", metavar="COUNT", type=int, nargs="?", default=6000)
    parser.add_argument("seed", metavar="SEED", type=int, nargs="?", default=1)
    parser.add_argument("-j", "--jobs", type=int, default=6, help="processes (6)")
    parser.add_argument("--keep", metavar="DIR", help="save examples of the bad classes here")
    parser.add_argument("--kinds", type=lambda v: v.split(","), default=list(KINDS),
                        help="only these kinds, comma-separated: " + ",".join(KINDS))
    parser.add_argument("--lines", action="store_true",
                        help="list the diagnostic lines by outcome")
    args = parser.parse_args()
    unknown = [k for k in args.kinds if k not in KINDS]
    if unknown:
        parser.error(f"unknown kinds {unknown}; the kinds are {', '.join(KINDS)}")
    binary = os.path.abspath(args.binary)
    tasks = [(binary, args.seed, i // len(args.kinds), args.kinds[i % len(args.kinds)])
             for i in range(args.count)]
    tally = {}
    lines = {}
    kept = {}
    shown = {}
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="verdict_check.") as scratch, \
            multiprocessing.Pool(args.jobs, start_worker, (scratch,)) as pool:
        for kind, classes, outcome, err, keep, whys in pool.imap(study, tasks, chunksize=16):
            for key in (kind, "total"):
                for c in classes:
                    tally.setdefault(key, {}).setdefault(c, 0)
                    tally[key][c] += 1
            for line in err.splitlines():
                key = (outcome, diagnostic(line))
                lines[key] = lines.get(key, 0) + 1
            for bad in {BAD[c] for c in classes & set(BAD)}:
                examples = kept.setdefault(bad, {}).setdefault(kind, [])
                if len(examples) < KEEP:
                    examples.append(keep)
            for c, example in whys.items():
                found = shown.setdefault(c, {}).setdefault(kind, [])
                if len(found) < KEEP:
                    found.append(example)
    print(f"{args.count} problems, seed {args.seed}, {time.monotonic() - started:.0f} s\n")
    print(table(tally, args.kinds))
    total = tally.get("total", {})
    if total.get("xcheck"):
        print(f"\n{total['xcheck']} problems judged by glpsol --xcheck: --exact ran over "
              f"{EXACT_SECONDS} s.")
    if total.get("double"):
        print(f"\n{total['double']} problems have integers that glpsol reads rounded to double.")
    if total.get("uncertified"):
        print(f"\n{total['uncertified']} optima of glpsol not certified in fractions: its Z as "
              "printed, within 1e-9 relative.")
    for c in sorted(shown, key=list(BAD).index):
        print(f"\n{c}, {total.get(c, 0)}, examples (kind and number: why):")
        for _, example in spread(shown[c]):
            print(f"  {example[:400]}")
    if args.lines:
        print("\ndiagnostic lines by outcome:")
        for (outcome, line), k in sorted(lines.items()):
            print(f"  {outcome:8} {k:6}  {line}")
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        for bad, by_kind in kept.items():
            for number, (kind, files) in enumerate(spread(by_kind), 1):
                name = os.path.join(args.keep, f"{bad}-{number}-{kind}")
                for suffix, content in zip((".txt", ".lp", ".about"), files):
                    with open(name + suffix, "w") as f:
                        f.write(content)


if __name__ == "__main__":
    main()
