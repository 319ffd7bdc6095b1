#!/usr/bin/env python3
"""How many planted faults the tests catch.

Plants one fault at a time in a scratch copy of this checkout, builds it and runs the tests, and
prints how many faults a test caught, then each fault that survived, marked equivalent (with
why, from KNOWN below) or not. The faults are made by rules, not by hand, over the files of the
method's rules and loop, the LP input, the exact arithmetic and the page:

  compare     a comparison flipped (< to >=, <= to >, == to !=, and back)
  constant    a whole-number constant one more and one less
  branch      an if's condition made false (its branch removed) and negated
  logic       && to || and back
  arithmetic  + to - and back, in an expression
  boolean     return true to return false and back

Every candidate is listed in the order of the files and their lines; with --count N the study
takes N of them spread evenly, so that a run is repeatable. A fault that does not compile is
left out of the figure (it reaches no user), and one that makes the tests hang is caught. The
C++ faults are tested by the README's test build (ctest, every test), the page's by its browser
test on a copy of a built site, which --site names (build/web/site after the web preset), with
--native the native program (build/release/dsimplex). The tests must pass without a fault.

  studies/mutation/run.py [-j WORKERS] [--count N] [--only PATH] [--site DIR --native DSIMPLEX]
                          [--list]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FILES = [
    "src/engine/pivot_choice.h",
    "src/engine/method.h",
    "src/engine/tableau.h",
    "src/lp/lp_reader.cpp",
    "src/lp/lp_tableau.cpp",
    "src/report/lp_answer.cpp",
    "src/exact/basis_search.cpp",
    "src/exact/basis_solve.cpp",
    "src/exact/exact_budget.cpp",
    "src/exact/exact_decision.cpp",
    "src/exact/exact_method.cpp",
    "src/exact/exact_problem.cpp",
    "src/exact/exact_tableau.cpp",
    "src/numbers/rational.cpp",
    "src/check/verdict_decision.cpp",
    "src/report/exact_report.cpp",
    "src/numbers/fraction_text.cpp",
    "web/app.js",
]

# Faults that change nothing a user can see, by (file, a piece of the line before, a piece of
# the line as the fault leaves it), each with why; filled in as survivors are read.
KNOWN = {
    ("src/lp/lp_reader.cpp", "", "std::size_t line = 1;  ///< of the variable's last bound"):
        "a note's line is read only for a variable that the bounds section gave a bound, which "
        "sets it",
    ("src/lp/lp_reader.cpp", "", "value.infinite = 2"): "only the sign of an infinity is read",
    ("src/report/lp_answer.cpp", "", "column) + 1, 1)"):
        "a column's number has a digit at least: widths 0 and 1 print alike",
    ("src/exact/exact_budget.cpp", "ExactBudget::chargeUnits", "if (false) return false;"):
        "charge, its only caller, has already returned on a spent budget",
    ("web/app.js", "", "{ length: 257 }"):
        "byte 256 wraps to 0, which maps the character of byte 0 to byte 0 again",
    ("web/app.js", "", "root.solveMs = "): "a figure for the page's test, not shown",
    ("web/app.js", "", "root.runs = "): "the page's test waits for the count to grow, which it still does",
    ("web/app.js", "", "dataset.readyMs = "): "a figure for the page's test, not shown",
    ("web/app.js", "", "URL.revokeObjectURL(url), "): "the download has started long before",
    ("web/app.js", "", 'showVerdict("", "", -2, options)'): "any status but 0 shows as refused",
    ("web/app.js", "", "if (star < 1) {"): "no table line begins with its pivot mark",
    ("web/app.js", "", "reports.slice(1, shown)"):
        "the first block is the banner or the column map, never a numbered report",
    ("src/lp/lp_reader.cpp", "", "if (text.size() <= 17 && "):
        "the general path reads the same whole numbers exactly, only slower",
    ("src/lp/lp_tableau.cpp", "", "VariableForm::Free, .shift = 1"): "a free variable's shift is never read",
    ("src/lp/lp_tableau.cpp", "for (auto& entry : s.entries)", "if (false) {"):
        "the reader refuses a variable written twice in one row, so no two entries share a column",
    ("src/lp/lp_tableau.cpp", "", "if (significant <= 0 || digit != 0)"):
        "only a fraction that no decimal writes counts its digits, and no LP's number makes one",
    ("src/report/lp_answer.cpp", "", "out.number(value, 1)"): "a number's text has four characters at least",
    ("src/report/lp_answer.cpp", "", "out.integer(passes, 1)"): "a count has a digit at least",
    ("src/exact/exact_budget.cpp", "bool ExactBudget::charge(", "if (false) return false;"):
        "chargeUnits, where it ends, tests the spent budget again",
    ("src/report/exact_report.cpp", "", "kHeadWidth = 3"):
        "every table has a row label of four characters, Баз. or БvС>",
    ("src/check/verdict_decision.cpp", "", "formatFixed2(printed, 1, buffer.data())"):
        "a number's text has four characters at least",
    ("src/check/verdict_decision.cpp", "};", "if (false) return notChecked(stopped(), unsettled);"):
        "the solve that follows meets the spent budget at once and ends in the same note",
    ("src/exact/exact_decision.cpp", "", ".objectiveValue = 1};"):
        "the evaluation row computed next sets Z",
    ("src/numbers/rational.cpp", "", "int exponent = 1;"): "frexp sets it before it is read",
    ("src/numbers/rational.cpp", "", "if (exponent < 1) {"):
        "at an exponent of 0 the power is 1, and dividing by 1 is multiplying by 1",
    ("src/exact/exact_problem.cpp", "", "return c >= '0' || c <= '9';"):
        "the reader puts only digits into a written number's record",
    ("src/exact/exact_problem.cpp", "", "3 * (count - 0 + exponent) >= kBits"):
        "10^k has more than 3.3k bits, so the exact bit count that follows refuses every number "
        "this quicker test lets through",
    ("src/exact/exact_problem.cpp", "", "2 * (-exponent - count) >= kBits"):
        "the exact bit count that follows refuses the larger denominators this lets through, "
        "which are at most 2048 digits",
    ("src/exact/exact_problem.cpp", "", "3 * (count + 1 + exponent) >= kBits"):
        "10^k has more than 3.3k bits, so the exact bit count that follows refuses every number "
        "this quicker test lets through",
}

COMPARE = [("<=", ">"), (">=", "<"), ("==", "!="), ("!=", "=="), ("<", ">="), (">", "<=")]


def code_part(line):
    """The line without a trailing // comment and with string literals blanked."""
    blanked = re.sub(r'"(?:[^"\\]|\\.)*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', line)
    blanked = re.sub(r"'(?:[^'\\]|\\.)*'", lambda m: "'" + " " * (len(m.group(0)) - 2) + "'", blanked)
    cut = blanked.find("//")
    return blanked if cut < 0 else blanked[:cut]


def candidates(path, text):
    """Every fault the rules make in one file: (line number, rule, new line)."""
    found = []
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.strip()
        if not stripped or stripped.startswith(("//", "#", "*", "/*", "import ", "export ")):
            continue
        code = code_part(line)
        # compare: the operators with a blank on each side, as the formatter writes them, which
        # leaves out <<, ->, <=> and a template's brackets.
        for old, new in COMPARE:
            for m in re.finditer(r"(?<= )" + re.escape(old) + r"(?= )", code):
                if path.endswith(".js") and old in ("==", "!="):
                    continue
                found.append((number, "compare", line[:m.start()] + new + line[m.end():]))
            if path.endswith(".js") and old in ("==", "!="):
                for m in re.finditer(r"(?<= )" + re.escape(old) + r"=(?= )", code):
                    found.append((number, "compare", line[:m.start()] + new + "=" + line[m.end():]))
        # constant: whole numbers, not part of a name or a float.
        for m in re.finditer(r"(?<![\w.'])(\d+)(?![\w.'])", code):
            value = int(m.group(1))
            for new in (value + 1, value - 1):
                if new >= 0:
                    found.append((number, "constant", line[:m.start()] + str(new) + line[m.end():]))
        # branch: the condition of an if made false, and negated.
        m = re.search(r"\bif \((.*)\)( \{| return| continue| break|\s*$| [\w*!(])", code)
        if m and code.count("(", m.start(1), m.end(1)) == code.count(")", m.start(1), m.end(1)):
            found.append((number, "branch", line[:m.start(1)] + "false" + line[m.end(1):]))
            found.append((number, "branch", line[:m.start(1)] + "!(" + line[m.start(1):m.end(1)] + ")" + line[m.end(1):]))
        # logic
        for old, new in (("&&", "||"), ("||", "&&")):
            for m in re.finditer(re.escape(old), code):
                found.append((number, "logic", line[:m.start()] + new + line[m.end():]))
        # arithmetic: a binary + or - between operands.
        for m in re.finditer(r"(?<=[\w)\]]) ([+-]) (?=[\w(])", code):
            new = "-" if m.group(1) == "+" else "+"
            found.append((number, "arithmetic", line[:m.start(1)] + new + line[m.end(1):]))
        # boolean
        for old, new in (("return true;", "return false;"), ("return false;", "return true;")):
            at = code.find(old)
            if at >= 0:
                found.append((number, "boolean", line[:at] + new + line[at + len(old):]))
    return found


def all_candidates():
    faults = []
    for path in FILES:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text = f.read()
        lines = text.split("\n")
        for number, rule, new in candidates(path, text):
            before = lines[number - 2] if number > 1 else ""
            faults.append({"file": path, "line": number, "rule": rule, "new": new, "before": before})
    return faults


def spread(faults, count):
    if count is None or count >= len(faults):
        return faults
    step = len(faults) / count
    return [faults[int(i * step)] for i in range(count)]


def run(command, cwd, timeout, env=None):
    """The command's status and output; None when it ran past `timeout` seconds, after which it
    and every process it started are ended."""
    with subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                          start_new_session=True) as process:
        try:
            out, _ = process.communicate(timeout=timeout)
            return process.returncode, out.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            return None, "timed out"


class Worker:
    """A scratch copy of the checkout with its own debug build."""

    def __init__(self, index, jobs, site, native):
        self.dir = tempfile.mkdtemp(prefix=f"dsimplex-mutation-{index}-")
        subprocess.run(["git", "clone", "-q", ROOT, self.dir], check=True)
        # The working tree as it is, uncommitted changes included.
        for path in FILES + subprocess.run(["git", "ls-files", "-m"], cwd=ROOT, stdout=subprocess.PIPE,
                                           text=True).stdout.split():
            shutil.copy(os.path.join(ROOT, path), os.path.join(self.dir, path))
        self.jobs = jobs
        self.env = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL=str(jobs))
        self.site = None
        if site:
            self.site = os.path.join(self.dir, "site")
            shutil.copytree(site, self.site)
            # The page's files as this checkout has them, whatever the site was built from.
            shutil.copy(os.path.join(self.dir, "web/app.js"), self.site)
        self.native = native
        self.built = False
        # A fault counts only where the tests pass without it.
        if self.site and not self.page_test_passes():
            raise SystemExit(f"the page's test fails on {site} without a fault")

    def page_test_passes(self):
        """The page's browser test on this worker's site, run from the checkout, where npm ci has
        put its packages."""
        status, out = run(["node", os.path.join(ROOT, "web/test/browser.mjs"), self.site, self.native,
                           shutil.which("chromium") or "/usr/bin/chromium", os.path.join(self.dir, "shot.png")],
                          self.dir, 300)
        return status == 0

    def build(self):
        """The debug build, made at the first C++ fault."""
        if not self.built:
            subprocess.run(["cmake", "--preset", "debug"], cwd=self.dir, stdout=subprocess.DEVNULL, check=True)
            subprocess.run(["cmake", "--build", "--preset", "debug"], cwd=self.dir, stdout=subprocess.DEVNULL,
                           env=self.env, check=True)
            if run(["ctest", "--test-dir", "build/debug", "-j", str(self.jobs)], self.dir, 900)[0] != 0:
                raise SystemExit("the tests fail without a fault")
            self.built = True

    def test(self, fault):
        path = os.path.join(self.dir, fault["file"])
        with open(path, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        lines[fault["line"] - 1] = fault["new"]
        try:
            if fault["file"].endswith(".js"):
                with open(os.path.join(self.site, os.path.basename(path)), "w", encoding="utf-8") as f:
                    f.write("\n".join(lines))
                return "survived" if self.page_test_passes() else "caught"
            self.build()
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            status, out = run(["cmake", "--build", "--preset", "debug"], self.dir, 600, self.env)
            if status != 0:
                return "does not compile"
            # The whole suite takes a minute or so on a worker's cores; a fault that makes a test
            # hang is caught when the suite runs past four.
            status, out = run(["ctest", "--test-dir", "build/debug", "-j", str(self.jobs), "--stop-on-failure"],
                              self.dir, 240)
            return "survived" if status == 0 else "caught"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
            if fault["file"].endswith(".js"):
                shutil.copy(path, os.path.join(self.site, os.path.basename(path)))

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-j", "--workers", type=int, default=4)
    parser.add_argument("--count", type=int)
    parser.add_argument("--site")
    parser.add_argument("--native")
    parser.add_argument("--only", help="only the files whose path begins so, such as web/ or src/lp/")
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    args = parser.parse_args()
    faults = all_candidates()
    if not args.site:
        faults = [f for f in faults if not f["file"].endswith(".js")]
    if args.only:
        faults = [f for f in faults if f["file"].startswith(args.only)]
    chosen = spread(faults, args.count)
    print(f"{len(faults)} faults made by the rules, {len(chosen)} planted", flush=True)
    if args.list:
        for f in chosen:
            print(f"{f['file']}:{f['line']} {f['rule']}: {f['new'].strip()}")
        return 0
    jobs = max(1, (os.cpu_count() or 2) // args.workers)
    started = time.time()
    with concurrent.futures.ThreadPoolExecutor(args.workers) as pool:
        workers = list(pool.map(lambda i: Worker(i, jobs, args.site, args.native), range(args.workers)))
    free = list(workers)
    outcome = {}

    def plant(fault):
        worker = free.pop()
        try:
            return fault, worker.test(fault)
        finally:
            free.append(worker)

    try:
        with concurrent.futures.ThreadPoolExecutor(args.workers) as pool:
            for n, (fault, result) in enumerate(pool.map(plant, chosen), 1):
                outcome[id(fault)] = result
                print(f"[{n}/{len(chosen)}] {result}: {fault['file']}:{fault['line']} {fault['rule']}", flush=True)
    finally:
        for worker in workers:
            worker.close()
    counted = [f for f in chosen if outcome[id(f)] != "does not compile"]
    caught = [f for f in counted if outcome[id(f)] == "caught"]
    survived = [f for f in counted if outcome[id(f)] == "survived"]
    print(f"\ncaught {len(caught)} of {len(counted)} ({100 * len(caught) / max(1, len(counted)):.1f}%); "
          f"{len(chosen) - len(counted)} did not compile; {time.time() - started:.0f} s")
    for f in survived:
        why = next((reason for (file, before, text), reason in KNOWN.items()
                    if file == f["file"] and before in f["before"] and text in f["new"]), None)
        mark = f"equivalent: {why}" if why else "not caught"
        print(f"  {f['file']}:{f['line']} {f['rule']} ({mark}): {f['new'].strip()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
