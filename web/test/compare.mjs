// The module against the native program, byte for byte: standard output, standard error and
// exit status over every shipped example, every golden input, dense problems and a seeded
// random set. Usage: node compare.mjs SITE NATIVE SOURCE-DIR
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { outcome } from "./outcome.mjs";
import { denseProblem, edgeProblems, randomProblems } from "./problems.mjs";

const [site, native, source] = process.argv.slice(2).map((p) => resolve(p));
const { runModule, programArguments } = await import(pathToFileURL(join(site, "dsimplex.js")));
const module = await WebAssembly.compile(readFileSync(join(site, "dsimplex.wasm")));

// Each case runs from its file's folder as "dsimplex NAME", as the golden tests do.
function nativeRun(folder, name) {
  const run = spawnSync(native, [name], { cwd: folder, maxBuffer: 1 << 30 });
  if (run.error) throw run.error;
  return { stdout: run.stdout, stderr: run.stderr, status: run.status ?? -1 };
}

const scratch = mkdtempSync(join(tmpdir(), "dsimplex-web-"));
const cases = [];
const addFolder = (group, folder) => {
  for (const name of readdirSync(folder).filter((n) => n.endsWith(".txt")).sort())
    cases.push({ group, folder, name });
};
addFolder("examples", join(source, "examples"));
addFolder("golden", join(source, "tests/golden"));
const generated = [
  ...randomProblems(20261222, 360).map((p) => ({ ...p, group: "random" })),
  ...edgeProblems().map((p) => ({ ...p, group: "edge numbers" })),
  ...[[5, 10], [20, 40], [50, 100]].map(([m, n], i) => ({
    group: "dense",
    name: `dense_${m}x${n}.txt`,
    bytes: denseProblem(7 + i, m, n),
  })),
];
for (const { group, name, bytes } of generated) {
  writeFileSync(join(scratch, name), bytes);
  cases.push({ group, folder: scratch, name });
}

const groups = ["examples", "golden", "random", "edge numbers", "dense"];
const counts = {};
const count = (key) => (counts[key] = (counts[key] ?? 0) + 1);
let failures = 0;
for (const { group, folder, name } of cases) {
  const expected = nativeRun(folder, name);
  const got = await runModule(module, programArguments(name), name, readFileSync(join(folder, name)));
  const differs = ["stdout", "stderr"].filter((k) => !Buffer.from(got[k]).equals(expected[k]));
  if (got.status !== expected.status) differs.push(`status ${got.status} != ${expected.status}`);
  if (differs.length > 0) {
    failures += 1;
    console.log(`DIFFERS ${group}/${name}: ${differs.join(", ")}`);
  }
  const { verdict, warned } = outcome(expected);
  count(group);
  count(verdict);
  if (warned) count("warned");
}
rmSync(scratch, { recursive: true, force: true });

console.log(`cases by group: ${JSON.stringify(Object.fromEntries(Object.entries(counts).filter(([k]) => groups.includes(k))))}`);
console.log(`native outcomes: ${JSON.stringify(Object.fromEntries(Object.entries(counts).filter(([k]) => !groups.includes(k))))}`);
console.log(`${cases.length - failures} passed, ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
