// Runs a WebAssembly program through the page's runner, on no file; prints what it wrote and
// exits with its status. Usage: node run_module.mjs SITE MODULE
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [site, path] = process.argv.slice(2).map((p) => resolve(p));
const { runModule } = await import(pathToFileURL(join(site, "dsimplex.js")));
const run = await runModule(await WebAssembly.compile(readFileSync(path)), ["check"], "none", new Uint8Array());
process.stdout.write(run.stdout);
process.stderr.write(run.stderr);
process.exitCode = run.status;
