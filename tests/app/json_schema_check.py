#!/usr/bin/env python3
"""Runs `dsimplex --json` on every golden case and example, on their refusals, and on random
problems, and holds each run to the schema and to the text output it stands for:
  - every line is one object that the schema (JSON Schema 2020-12) accepts;
  - the objects come in order: start, the reports numbered 0, 1, ..., end; or one error object;
    or, for --lp --tableau, one tableau object;
  - the text fields joined are the run's text output (its Windows-1251 as UTF-8), and the
    messages are its standard error lines; the exit status is the run's own;
  - a float report's numbers are the floats the text prints: each value's "%.2f" is its cell.

    json_schema_check.py DSIMPLEX SCHEMA GOLDEN-FOLDER EXAMPLES-FOLDER [RANDOM-COUNT]
"""
import concurrent.futures
import decimal
import json
import os
import random
import struct
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    # Debian's python3-jsonschema serves Debian's Python, which may not be the one on PATH.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

PREFIXES = {"warning": "dsimplex: warning: ", "note": "dsimplex: note: ", "message": "dsimplex: "}


def run(binary, args, folder):
    done = subprocess.run([binary] + args, capture_output=True, cwd=folder, timeout=120)
    return done.stdout, done.stderr, done.returncode


def as_float(value):
    """A JSON number as the float it stands for: read as a double, rounded to single precision."""
    return struct.unpack("f", struct.pack("f", value))[0]


def two_decimals(value):
    """The texts a float's value may print as with two decimals: a tie rounded either way, and a
    value that rounds to zero with or without its sign."""
    exact = decimal.Decimal(as_float(value))
    shown = set()
    for rounding in (decimal.ROUND_HALF_UP, decimal.ROUND_HALF_EVEN):
        text = "%s" % exact.quantize(decimal.Decimal("0.01"), rounding=rounding)
        shown.add(text)
        if text in ("0.00", "-0.00"):
            shown.update(("0.00", "-0.00"))
    return shown


def check_cells(label, report, problems):
    """Bi, X and Z of a float report round to two decimals as its text shows them (every layout
    shows these, and nothing too large for the cells comes from the small problems)."""
    text = report["text"]
    for value in report["bi"] + [report["z"]] + report["x"]:
        if isinstance(value, str) or abs(value) >= 1e6:
            continue
        if not any(shown in text for shown in two_decimals(value)):
            problems.append(f"{label}: report {report['number']}: {value!r} shows in none of "
                            f"{sorted(two_decimals(value))}")
            return


def check_run(validator, label, lines, out, err, status, args, problems):
    objects = []
    for k, line in enumerate(lines):
        try:
            objects.append(json.loads(line))
        except ValueError as error:
            problems.append(f"{label}: line {k + 1} is not JSON: {error}")
            return
    for k, obj in enumerate(objects):
        for error in validator.iter_errors(obj):
            problems.append(f"{label}: object {k + 1}: {error.message} at {list(error.path)}")
            return
    kinds = [obj["type"] for obj in objects]
    if kinds in (["error"], ["tableau"], ["work_check"]):
        pass
    elif len(kinds) >= 2 and kinds[0] == "start" and kinds[-1] == "end" and all(
            kind == "report" for kind in kinds[1:-1]):
        numbers = [obj["number"] for obj in objects[1:-1]]
        if numbers != list(range(len(numbers))):
            problems.append(f"{label}: reports numbered {numbers}")
        if objects[-1]["passes"] != len(numbers):
            problems.append(f"{label}: {objects[-1]['passes']} passes, {len(numbers)} reports")
        if "--exact" not in args:
            for report in objects[1:-1]:
                check_cells(label, report, problems)
    else:
        problems.append(f"{label}: objects {kinds}")
        return
    text = "".join(obj["text"] for obj in objects)
    if text != out.decode("cp1251"):
        problems.append(f"{label}: the text fields are not the text output")
    last = objects[-1]
    if "exitStatus" in last and last["exitStatus"] != status:
        problems.append(f"{label}: exitStatus {last['exitStatus']}, the run's {status}")
    messages = "".join(PREFIXES[m["kind"]] + m["text"] + "\n" for m in last.get("messages", []))
    if messages != err.decode("utf-8", "replace"):
        problems.append(f"{label}: messages {messages!r}, standard error {err!r}")


def cases(golden, examples):
    """(folder, arguments) of every golden case and example, as the golden test runs them."""
    for folder in (golden, examples):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt"):
                yield folder, [name]
                if os.path.exists(os.path.join(golden, name[:-4] + ".exact.expected")):
                    yield folder, ["--exact", name]
            elif name.endswith(".work"):
                yield folder, ["--check", name, name[:-5] + ".txt"]
            elif name.endswith(".lp"):
                yield folder, ["--lp", name]
                yield folder, ["--lp", "--tableau", name]
                if os.path.exists(os.path.join(golden, name + ".exact.expected")):
                    yield folder, ["--lp", "--exact", name]


def random_problem(rng):
    """A small problem file: a few rows and columns of small integers and decimals, a unit
    basis of slacks, either layout."""
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    costs = [rng.choice([rng.randint(-9, 9), rng.randint(-99, 99) / 10]) for _ in range(n + m)]
    lines = [f"{n + m} " + " ".join(str(c) for c in costs), f"{n + m} {m}"]
    for i in range(m):
        row = [rng.randint(-9, 9) for _ in range(n)] + [1 if k == i else 0 for k in range(m)]
        lines.append(" ".join(str(v) for v in row) + f" {rng.randint(-12, 20)}")
    lines.append(" ".join(str(n + i + 1) for i in range(m)))
    lines.append(rng.choice(["1", "0"]))
    return "\n".join(lines) + "\n"


def main():
    binary, schema_path, golden, examples = (os.path.abspath(a) for a in sys.argv[1:5])
    count = int(sys.argv[5]) if len(sys.argv) > 5 else 300
    validator = jsonschema.Draft202012Validator(json.load(open(schema_path, encoding="utf-8")))
    problems = []
    runs = 0
    with tempfile.TemporaryDirectory() as scratch:
        every = list(cases(golden, examples))
        every.append((scratch, ["no-such-file.txt"]))
        every.append((scratch, ["--lp", "no-such-file.lp"]))
        rng = random.Random(20261231)
        for k in range(count):
            name = f"random{k}.txt"
            with open(os.path.join(scratch, name), "w", encoding="ascii") as f:
                f.write(random_problem(rng))
            every.append((scratch, [name]))
            if k % 10 == 0:
                every.append((scratch, ["--exact", name]))
        # The two runs of each case side by side with the others' (a sanitizer build starts
        # each dsimplex slowly); the checks then in order.
        def both(case):
            folder, args = case
            return run(binary, args, folder), run(binary, ["--json"] + args, folder)

        with concurrent.futures.ThreadPoolExecutor(min(8, os.cpu_count() or 1)) as pool:
            results = list(pool.map(both, every))
        for (folder, args), ((out, err, status), (lines_out, lines_err, json_status)) in zip(
                every, results):
            label = "dsimplex --json " + " ".join(args)
            if lines_err:
                problems.append(f"{label}: standard error {lines_err!r}")
            if json_status != status:
                problems.append(f"{label}: status {json_status}, without --json {status}")
            lines = lines_out.decode("utf-8").splitlines()
            check_run(validator, label, lines, out, err, status, args, problems)
            runs += 1
    print(f"{runs} runs, each line held to the schema and to the text output")
    for problem in problems[:20]:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
