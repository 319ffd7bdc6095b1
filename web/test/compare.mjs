// The module against the native program, byte for byte: standard output, standard error and
// exit status over every shipped example, every golden input, dense problems and a seeded
// random set; every shipped and golden LP with --lp and with --lp --tableau, LPs that are
// refused or have no optimum, and --passes; and all of these but the tableau files again with
// --exact, whose fractions come from the module's own big-number arithmetic. Both run the
// arguments the page's programArguments() makes; the examples and golden cases again with --json,
// as the page runs them; the examples, the shipped LPs and the shipped work's check in each of the
// page's languages. Usage: node compare.mjs SITE NATIVE SOURCE-DIR
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { outcome } from "./outcome.mjs";
import { denseProblem, edgeProblems, lpCases, randomProblems } from "./problems.mjs";

const [site, native, source] = process.argv.slice(2).map((p) => resolve(p));
const { runModule, programArguments } = await import(pathToFileURL(join(site, "dsimplex.js")));
const module = await WebAssembly.compile(readFileSync(join(site, "dsimplex.wasm")));

// Each case runs from its file's folder as "dsimplex [OPTIONS] NAME", as the golden tests do.
function nativeRun(folder, args) {
  const run = spawnSync(native, args, { cwd: folder, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  return { stdout: run.stdout, stderr: run.stderr, status: run.status ?? -1 };
}

const scratch = mkdtempSync(join(tmpdir(), "dsimplex-web-"));
const cases = [];
const addFolder = (group, folder, ending, options = {}) => {
  for (const name of readdirSync(folder).filter((n) => n.endsWith(ending)).sort())
    cases.push({ group, folder, name, options });
};
for (const [suffix, exact] of [["", {}], [" --exact", { "--exact": true }]]) {
  addFolder(`examples${suffix}`, join(source, "examples"), ".txt", exact);
  addFolder(`golden${suffix}`, join(source, "tests/golden"), ".txt", exact);
  for (const [group, folder] of [["LP examples", "examples"], ["LP golden", "tests/golden"]]) {
    addFolder(`${group}${suffix}`, join(source, folder), ".lp", { "--lp": true, ...exact });
    if (!suffix) addFolder(`${group} --tableau`, join(source, folder), ".lp", { "--lp": true, "--tableau": true });
  }
  // The page's number of passes, on a problem file and on an LP; 0 is refused as an option.
  for (const passes of ["1", "2", "0"]) {
    const group = `--passes${suffix}`;
    cases.push({ group, folder: join(source, "examples"), name: "textbook.txt", options: { ...exact, "--passes": passes } });
    cases.push({ group, folder: join(source, "examples"), name: "minimise.lp", options: { "--lp": true, ...exact, "--passes": passes } });
  }
}
const generated = [
  ...randomProblems(20261222, 360).map((p) => ({ ...p, group: "random" })),
  ...edgeProblems().map((p) => ({ ...p, group: "edge numbers" })),
  ...[[5, 10], [20, 40], [50, 100]].map(([m, n], i) => ({
    group: "dense",
    name: `dense_${m}x${n}.txt`,
    bytes: denseProblem(7 + i, m, n),
  })),
];
for (const { group, name, bytes, options = {} } of [...generated, ...lpCases(readFileSync(join(source, "examples/textbook.txt")))]) {
  writeFileSync(join(scratch, name), bytes);
  cases.push({ group, folder: scratch, name, options });
  cases.push({ group: `${group} --exact`, folder: scratch, name, options: { ...options, "--exact": true } });
}

// The run as data, as the page asks for it: every example and golden case again with --json.
for (const c of cases.filter(({ group }) => /^(examples|golden|LP)/.test(group))) {
  cases.push({ ...c, group: `${c.group} --json`, options: { ...c.options, "--json": true } });
}

// The page's languages, as the page passes them: the examples and the shipped LPs as text and with
// --json, and the shipped work checked against its problem.
const work = ["dual_then_primal.work", readFileSync(join(source, "examples/dual_then_primal.work"))];
for (const language of ["en", "ru"]) {
  for (const c of cases.filter(({ group }) => group === "examples" || group === "LP examples")) {
    for (const json of [{}, { "--json": true }]) {
      const options = { ...c.options, ...json, "--lang": language };
      cases.push({ ...c, group: `${c.group} --lang ${language}${json["--json"] ? " --json" : ""}`, options });
    }
  }
  for (const json of [{}, { "--json": true }]) {
    const options = { "--check": work[0], ...json, "--lang": language };
    cases.push({ group: `--check --lang ${language}`, folder: join(source, "examples"), name: "dual_then_primal.txt", options, others: [work] });
  }
}

const groups = [...new Set(cases.map(({ group }) => group))];
const counts = {};
const count = (key) => (counts[key] = (counts[key] ?? 0) + 1);
let failures = 0;
for (const { group, folder, name, options, others = [] } of cases) {
  const args = programArguments(name, options);
  const expected = nativeRun(folder, args.slice(1));
  const got = await runModule(module, args, name, readFileSync(join(folder, name)), null, others);
  const differs = ["stdout", "stderr"].filter((k) => !Buffer.from(got[k]).equals(expected[k]));
  if (got.status !== expected.status) differs.push(`status ${got.status} != ${expected.status}`);
  if (differs.length > 0) {
    failures += 1;
    console.log(`DIFFERS ${group}: ${args.slice(1).join(" ")}: ${differs.join(", ")}`);
  }
  count(group);
  if (options["--json"] || options["--check"]) continue;
  const { verdict, warned } = outcome(expected);
  count(options["--tableau"] && expected.status === 0 ? "tableau file" : verdict);
  if (warned) count("warned");
}
rmSync(scratch, { recursive: true, force: true });

console.log(`cases by group: ${JSON.stringify(Object.fromEntries(Object.entries(counts).filter(([k]) => groups.includes(k))))}`);
console.log(`native outcomes: ${JSON.stringify(Object.fromEntries(Object.entries(counts).filter(([k]) => !groups.includes(k))))}`);
console.log(`${cases.length - failures} passed, ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
