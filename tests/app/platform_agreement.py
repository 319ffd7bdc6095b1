#!/usr/bin/env python3
"""The Windows build under Wine against the native program, byte for byte (line ends aside) on
standard output and standard error, and on the exit status: every golden case and example, and
problems of the accuracy study's kinds (studies/verdict_check), whose runs reach the check's
every decision, warnings and notes among them; the first of them again with --json. The notes
and warnings are the check's, which counts operations and never time, so they must agree.

    platform_agreement.py NATIVE WINDOWS-EXE WINE-PREFIX SOURCE-DIR [COUNT]

Exits with 77 (skipped) when NATIVE is not built.
"""
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

native, exe, prefix, source = (os.path.abspath(a) for a in sys.argv[1:5])
count = int(sys.argv[5]) if len(sys.argv) > 5 else 700
if not os.access(native, os.X_OK):
    print(f"no native build at {native}: skipped")
    sys.exit(77)
sys.path.insert(0, os.path.join(source, "studies", "verdict_check"))
from kinds import KINDS  # noqa: E402

WINE = [os.path.join(source, "cmake", "wine.sh"), prefix, "run", exe]


def run(command, folder):
    done = subprocess.run(command, capture_output=True, cwd=folder, timeout=300)
    # wine.sh's own line when it starts a program again that Wine never started (on a loaded
    # machine) is not the program's.
    err = b"".join(line for line in done.stderr.replace(b"\r\n", b"\n").splitlines(keepends=True)
                   if not line.startswith(b"wine.sh: "))
    return done.stdout.replace(b"\r\n", b"\n"), err, done.returncode


def shown(value, other):
    """Where `value` first parts from `other`, with a little of what comes before."""
    if isinstance(value, int):
        return str(value)
    at = next((k for k, (a, b) in enumerate(zip(value, other)) if a != b), min(len(value), len(other)))
    return repr(value[max(0, at - 40):at + 80])


def cases(scratch):
    """(folder, arguments) of each run: the golden cases as the golden test runs them, then the
    study's problems, the kinds in turn, the first ones with --json too."""
    for folder in (os.path.join(source, "examples"), os.path.join(source, "tests", "golden")):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt"):
                yield folder, [name]
            elif name.endswith(".lp"):
                yield folder, ["--lp", name]
    kinds = list(KINDS)
    for k in range(count):
        kind = kinds[k % len(kinds)]
        problem = KINDS[kind](random.Random(f"1:{kind}:{k // len(kinds)}"))
        name = f"study_{k:03}.txt"
        with open(os.path.join(scratch, name), "w") as f:
            f.write(problem.tableau_file())
        yield scratch, [name]
        if k < 50:
            yield scratch, ["--json", name]


def main():
    with tempfile.TemporaryDirectory() as scratch:
        every = list(cases(scratch))

        def both(case):
            folder, args = case
            return run([native] + args, folder), run(WINE + args, folder)

        with concurrent.futures.ThreadPoolExecutor(min(6, os.cpu_count() or 1)) as pool:
            results = list(pool.map(both, every))
    differing = []
    notes = 0
    for (folder, args), (mine, theirs) in zip(every, results):
        notes += mine[1].count(b"dsimplex: ")
        if mine != theirs:
            which = [f"{what}: native {shown(a, b)}, Wine {shown(b, a)}"
                     for what, a, b in zip(("stdout", "stderr", "status"), mine, theirs) if a != b]
            differing.append(f"{' '.join(args)} ({os.path.basename(folder)}): {'; '.join(which)}")
    print(f"{len(every)} runs, {notes} lines on standard error, {len(differing)} differing")
    for line in differing[:10]:
        print(line)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
