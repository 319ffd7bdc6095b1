#!/usr/bin/env python3
"""Compares the verdicts and the last Z of dsimplex with glpsol --exact on generated problems,
judged as written, and counts how often a wrong verdict comes with a warning on standard error,
how often a right one does, and whether a warning that states the right answer states it right.

    studies/verdict_check/compare.py [-j JOBS] [--keep DIR] [--kinds K,K...] [--lines]
                                     BUILT-DSIMPLEX [COUNT [SEED]]

COUNT problems (6000 unless given), the kinds in turn, each from SEED (1 unless given), its kind
and its number within the kind, so that a problem is the same whatever JOBS (6 unless given) and
--kinds. Needs glpsol (Debian: glpk-utils). The kinds are in kinds.py. Each problem is a tableau
file, max c.x subject to A.x = b and x >= 0 with the decimals exactly as its text writes them;
glpsol solves the same problem, each row scaled to integers so that it reads them exactly.
Where glpsol --exact cycles (over a second), glpsol --xcheck decides: its floating-point simplex
method, then the exact one from the basis found.

A run is right when its verdict is glpsol's and, for an optimum, its last Z is within 0.005 (and
1e-9 relative) of the exact optimum; wrong when it is not (or dsimplex failed); ran out when no
verdict came before the pass limit. A warning is any "dsimplex: warning:" line; a false alarm
is a right run with one. A warning that states the answer ("the problem as written has an
optimum, Z = P/Q (D)", "... is not the optimum of the problem as written: Z = P/Q (D)", "the
feasible region of the problem as written is unbounded" or "... is empty") agrees with glpsol
when it names its verdict and, for an optimum, both P/Q and D are within 0.005 of its Z; "no
answer" counts the warned wrong runs whose warnings state none. "not checked" counts the runs
with the note that the verdict was not checked in exact arithmetic.

--keep DIR saves up to 5 problems of each bad class (false-alarm, silent-wrong, wrong-answer: a
warning whose stated answer differs from glpsol's, the verdict wrong or none), from the kinds in
turn, as NAME.txt (the tableau), NAME.lp (glpsol's) and NAME.about (what each said). --lines
lists the diagnostic lines by outcome, their numbers left out.
"""
import argparse
import multiprocessing
import os
import random
import re
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kinds import KINDS  # noqa: E402

VERDICTS = {
    "Опорный план оптимальный.": "optimal",
    "Область допустимых решений разомкнутая.": "unbounded",
    "Область допустимых решений пустая.": "empty",
}

NUMBER = r"(-?\d+(?:/\d+)?) \((-?\d+\.\d\d)\)"
STATED = [
    (re.compile(r"the problem as written has an optimum, Z = " + NUMBER), "optimal"),
    (re.compile(r"is not the optimum of the problem as written: Z = " + NUMBER), "optimal"),
    (re.compile(r"the feasible region of the problem as written is unbounded"), "unbounded"),
    (re.compile(r"the feasible region of the problem as written is empty"), "empty"),
]
WARNING = "dsimplex: warning:"
NOT_CHECKED = "dsimplex: note: the verdict was not checked in exact arithmetic"

COLUMNS = ["problems", "glpsol: optimal/unbounded/empty", "right", "false alarm", "wrong",
           "wrong, warned", "wrong, silent", "answer agrees", "answer differs", "no answer",
           "ran out", "ran out, warned", "ran out, answer differs", "not checked"]
BAD = {"false alarm": "false-alarm", "wrong, silent": "silent-wrong",
       "answer differs": "wrong-answer", "ran out, answer differs": "wrong-answer"}
KEEP = 5
# glpsol --exact takes milliseconds on these problems, or cycles (on some of the cycling kind);
# after this long it is asked again with --xcheck: its floating-point simplex method, then the
# exact one from the basis found.
EXACT_SECONDS = 1


def close(value, exact):
    return abs(value - exact) <= Fraction(1, 200) + abs(exact) / 10 ** 9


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
    return warm, result(run, solution, problem.scale())


def result(run, solution, scale):
    """The verdict and the optimum of the solution file: its primal and dual status, each
    feasible (f) or without a feasible solution (n), and the objective's value."""
    with open(solution) as f:
        found = re.search(r"^s bas \d+ \d+ (\w) (\w) (\S+)$", f.read(), re.M)
    status = found.group(1, 2) if found else None
    if status == ("f", "f"):
        return "optimal", Fraction(found.group(3)) / scale
    if status == ("f", "n"):
        return "unbounded", None
    if status is not None and status[0] == "n":
        return "empty", None
    raise RuntimeError(f"glpsol said:\n{run.stdout}{run.stderr}")


def dsimplex(binary, problem, scratch):
    path = os.path.join(scratch, "problem.txt")
    with open(path, "w") as f:
        f.write(problem.tableau_file())
    run = subprocess.run([binary, path], capture_output=True)
    out = run.stdout.decode("cp1251")
    verdict = next((VERDICTS[line] for line in reversed(out.splitlines()) if line in VERDICTS),
                   None)
    z = re.findall(r"^Z=(\S+)$", out, re.M)
    err = run.stderr.decode("utf-8", "replace")
    if run.returncode != 0:
        err += f"(exit status {run.returncode})\n"
    return verdict, (z[-1] if z else None), err, run.returncode == 0


def stated(err):
    """The verdict and Z a warning states, the first such, or None."""
    for line in err.splitlines():
        if line.startswith(WARNING):
            for pattern, verdict in STATED:
                found = pattern.search(line)
                if found:
                    return verdict, found.groups() if found.groups() else None
    return None


def agrees(answer, truth, z_true):
    verdict, z = answer
    if verdict != truth:
        return False
    return truth != "optimal" or close(Fraction(z[0]), z_true) and close(Fraction(z[1]), z_true)


def judge(verdict, z, truth, z_true):
    if verdict is None:
        return "ran out"
    if verdict != truth:
        return "wrong"
    if truth == "optimal":
        try:
            return "right" if z is not None and close(Fraction(z), z_true) else "wrong"
        except (ValueError, OverflowError):  # nan, inf
            return "wrong"
    return "right"


SCRATCH = None


def start_worker(parent):
    global SCRATCH
    SCRATCH = tempfile.mkdtemp(dir=parent)


def classes_of(outcome, truth, z_true, err):
    """The table's columns that count a run of this outcome and standard error."""
    warned = WARNING in err
    classes = {"problems", outcome, truth}
    if warned:
        classes.add({"right": "false alarm", "wrong": "wrong, warned",
                     "ran out": "ran out, warned"}[outcome])
    elif outcome == "wrong":
        classes.add("wrong, silent")
    answer = stated(err) if warned and outcome != "right" else None
    if outcome == "wrong" and warned:
        classes.add("no answer" if answer is None else
                    "answer agrees" if agrees(answer, truth, z_true) else "answer differs")
    elif outcome == "ran out" and answer is not None and not agrees(answer, truth, z_true):
        classes.add("ran out, answer differs")
    if NOT_CHECKED in err:
        classes.add("not checked")
    return classes


def study(task):
    """One problem: generated, solved by both, judged; the classes it falls in."""
    binary, seed, number, kind = task
    problem = KINDS[kind](random.Random(f"{seed}:{kind}:{number}"))
    warm, (truth, z_true) = glpsol(problem, SCRATCH)
    verdict, z, err, exited = dsimplex(binary, problem, SCRATCH)
    outcome = judge(verdict, z, truth, z_true) if exited else "wrong"
    classes = classes_of(outcome, truth, z_true, err)
    if warm:
        classes.add("xcheck")
    if not problem.exact_for_glpsol():
        classes.add("double")
    keep = None
    if classes & set(BAD):
        optimum = f", Z = {z_true} ({float(z_true):.6g})" if z_true is not None else ""
        about = (f"kind {kind}, seed {seed}, number {number}: {problem.note}\n"
                 f"glpsol {'--xcheck' if warm else '--exact'}: {truth}{optimum}\n"
                 f"dsimplex: {verdict or 'no verdict'}, last Z={z}\n"
                 f"standard error:\n{err}")
        keep = (problem.tableau_file(), problem.lp_file(), about)
    return kind, classes, outcome, err, keep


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
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="verdict_check.") as scratch, \
            multiprocessing.Pool(args.jobs, start_worker, (scratch,)) as pool:
        for kind, classes, outcome, err, keep in pool.imap(study, tasks, chunksize=16):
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
    print(f"{args.count} problems, seed {args.seed}, {time.monotonic() - started:.0f} s\n")
    print(table(tally, args.kinds))
    total = tally.get("total", {})
    if total.get("xcheck"):
        print(f"\n{total['xcheck']} problems judged by glpsol --xcheck: --exact ran over "
              f"{EXACT_SECONDS} s.")
    if total.get("double"):
        print(f"\n{total['double']} problems have integers that glpsol reads rounded to double.")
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
