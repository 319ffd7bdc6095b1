// The page in Debian's chromium, through puppeteer-core, served on 127.0.0.1 only: each example
// chosen from the menu and solved (an LP example setting the LP format), problems and LPs typed
// in, the tableau-only, exact and passes controls, compared with the native program's output as UTF-8
// text: the reports, the highlighted pivots, the warning box and the status; and the check of a
// student's work, its template and its marked cells; the page in the browser's language, Russian
// or English, and the switch between them, which the page keeps and which the program's reports
// follow. Prints the page's start-up and speed; saves screenshots.
// Usage: node browser.mjs SITE NATIVE CHROMIUM SCREENSHOT.png
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { denseProblem } from "./problems.mjs";
import { serve } from "./serve.mjs";
import { check, report } from "./tally.mjs";

const [site, native, chromium, screenshot] = process.argv.slice(2).map((p) => resolve(p));
const { TEXTS } = await import(pathToFileURL(join(site, "texts.js")));
const cp1251 = new TextDecoder("windows-1251");
// Ends the test, whatever hangs, before ctest's own timeout.
const deadline = setTimeout(() => {
  console.log("FAILED: the browser test ran out of time");
  process.exit(1);
}, 240_000);

const scratch = mkdtempSync(join(tmpdir(), "dsimplex-browser-"));
// The native program's run in the page's language, English unless named.
function nativeRun(name, bytes, options = [], language = "en") {
  writeFileSync(join(scratch, name), bytes);
  const run = spawnSync(native, ["--lang", language, ...options, name], { cwd: scratch, maxBuffer: 1 << 30 });
  return { stdout: cp1251.decode(run.stdout), stderr: cp1251.decode(run.stderr), status: run.status };
}
const pivotsOf = (text) =>
  text
    .split("\n")
    .filter((line) => line.includes("*|"))
    .map((line) => {
      const star = line.indexOf("*|");
      return line.slice(line.lastIndexOf("|", star) + 1, star + 1);
    });


const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), "dsimplex-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile, timeout: 60_000 });

try {
  const foreign = [];
  const pageErrors = [];
  // A page whose browser prefers `languages`, whatever this machine's locale.
  async function newPage(context, languages) {
    const opened = await context.newPage();
    await opened.setViewport({ width: 1100, height: 900 });
    // Nothing but the page's own origin: any other request fails the test. (Watched, not
    // intercepted: puppeteer's interception stalls a worker's requests.)
    opened.on("request", (request) => {
      if (!request.url().startsWith(origin + "/")) foreign.push(request.url());
    });
    // The page's longest task on the main thread, for the large problem below.
    await opened.evaluateOnNewDocument((preferred) => {
      Object.defineProperty(Navigator.prototype, "languages", { get: () => Object.freeze([...preferred]), configurable: true });
      Object.defineProperty(Navigator.prototype, "language", { get: () => preferred[0], configurable: true });
      window.longestTaskMs = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longestTaskMs = Math.max(window.longestTaskMs, entry.duration);
      }).observe({ type: "longtask", buffered: true });
    }, languages);
    opened.on("pageerror", (error) => pageErrors.push(String(error)));
    opened.on("console", (message) => message.type() === "error" && pageErrors.push(message.text()));
    await opened.goto(`${origin}/index.html`, { waitUntil: "load" });
    await opened.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
    return opened;
  }
  let page = await newPage(browser.defaultBrowserContext(), ["en-US", "en"]);
  const readyMs = await page.$eval("html", (html) => Number(html.dataset.readyMs));
  // The page's own texts that differ from the catalogue's for `code`: the elements' texts, the
  // menu's groups and the labels, the title and the page's language.
  const textsOtherThan = (code) =>
    page.evaluate((texts, code) => {
      const plain = (key) => texts[key].replace(/<\/?(code|kbd)>/g, "");
      const differ = [...document.querySelectorAll("[data-text]")].filter((e) => e.textContent !== plain(e.dataset.text)).map((e) => e.dataset.text);
      differ.push(...[...document.querySelectorAll("[data-text-label]")].filter((e) => e.label !== texts[e.dataset.textLabel]).map((e) => e.dataset.textLabel));
      differ.push(...[...document.querySelectorAll("[data-text-aria-label]")].filter((e) => e.getAttribute("aria-label") !== texts[e.dataset.textAriaLabel]).map((e) => e.dataset.textAriaLabel));
      if (document.title !== texts.title) differ.push("title");
      if (document.documentElement.lang !== code) differ.push(`lang ${document.documentElement.lang}`);
      const pressed = [...document.querySelectorAll("[data-language]")].filter((b) => b.getAttribute("aria-pressed") === "true").map((b) => b.dataset.language);
      if (pressed.join() !== code) differ.push(`pressed ${pressed}`);
      return differ;
    }, TEXTS[code], code);
  check("an English browser: the page in English", (await textsOtherThan("en")).length === 0, (await textsOtherThan("en")).join(" "));

  const runs = () => page.$eval("html", (html) => Number(html.dataset.runs ?? 0));
  // Solves what the page holds, by the button or by Ctrl+Enter; then shows every report.
  const solveShown = (byKeyboard = false) =>
    runShown(async () => {
      if (byKeyboard) {
        await page.focus("#problem");
        await page.keyboard.down("Control");
        await page.keyboard.press("Enter");
        await page.keyboard.up("Control");
      } else await page.click("#solve");
    });
  // Does `act`, waits for the run it starts to be shown and for `shownWhen` (a function of the
  // page's document) to hold; then shows every report.
  async function runShown(act, shownWhen = "() => true") {
    const before = await runs();
    const started = Date.now();
    await act();
    await page.waitForFunction(`Number(document.documentElement.dataset.runs ?? 0) > ${before} && (${shownWhen})()`, { timeout: 60_000 });
    const wallMs = Date.now() - started;
    const solveMs = await page.$eval("html", (html) => Number(html.dataset.solveMs));
    while (await page.$eval("#more", (more) => !more.hidden)) await page.click("#more");
    return page.evaluate(() => ({
      text: document.getElementById("reports").textContent,
      pivots: [...document.querySelectorAll("#reports mark.pivot")].map((mark) => mark.textContent),
      notes: document.getElementById("warnings").hidden ? "" : document.getElementById("warnings-text").textContent,
      status: Number(document.getElementById("status").dataset.status),
      verdict: document.getElementById("verdict").dataset.verdict,
      detail: document.getElementById("verdict-detail").textContent,
      parts: [...document.querySelectorAll("#reports pre")].map((pre) => pre.className),
      labels: [...document.querySelectorAll("#reports pre")].map((pre) => pre.getAttribute("aria-label")),
      statusText: document.getElementById("status").textContent,
      solveMs: undefined,
    })).then((shown) => ({ ...shown, solveMs, wallMs }));
  }
  function compare(label, shown, expected) {
    if (expected.status !== 0) {
      // A refusal is shown once: in the red box, its reason first; no reports, no warning box.
      const line = expected.stdout.split("\n")[0];
      const reason = line.replace(/^Error in file .*?: /, "").replace(/^Error open file (.*)\.$/, "cannot open $1");
      check(`${label}: refused once, in the red box`, shown.verdict === "refused" && shown.detail === reason &&
        shown.text === "" && shown.notes === "", `${shown.verdict} | ${shown.detail} | ${shown.text.length} | ${shown.notes}`);
      check(`${label}: status`, shown.status === expected.status, `${shown.status} against ${expected.status}`);
      return;
    }
    check(`${label}: reports`, shown.text === expected.stdout, `${shown.text.length} against ${expected.stdout.length} characters`);
    check(`${label}: pivots`, JSON.stringify(shown.pivots) === JSON.stringify(pivotsOf(expected.stdout)), shown.pivots.join(" "));
    check(`${label}: warning box`, shown.notes === expected.stderr, shown.notes);
    check(`${label}: status`, shown.status === expected.status, `${shown.status} against ${expected.status}`);
  }

  const format = () => page.$eval('input[name="format"]:checked', (choice) => choice.value);
  // Puts text into a field as a paste does.
  const setField = (selector, text) =>
    page.$eval(selector, (field, value) => {
      field.value = value;
      field.dispatchEvent(new Event("input", { bubbles: true }));
    }, text);
  const paste = (text) => setField("#problem", text);

  // Every example from the menu, as its file's bytes, under its own name; an LP with --lp.
  // A first visit: the problem format, with its own label and hint and not the LP's.
  const shownFormats = () =>
    page.$$eval("[data-format]", (elements) => [...new Set(elements.filter((e) => !e.hidden).map((e) => e.dataset.format))].join());
  check("a first visit: the problem format", (await format()) === "problem" && (await shownFormats()) === "problem", await shownFormats());
  check("a first visit: the textbook example to start from",
    (await page.$eval("#problem", (area) => area.value)) === cp1251.decode(readFileSync(join(site, "examples/textbook.txt"))));

  const names = JSON.parse(readFileSync(join(site, "examples/index.json"), "utf8"));
  check("the menu lists the LP examples", names.filter((name) => name.endsWith(".lp")).length >= 3, names.join(" "));
  let textbookMs = null;
  for (const name of names) {
    const lp = name.endsWith(".lp");
    const bytes = readFileSync(join(site, "examples", name));
    await page.select("#example", name);
    await page.waitForFunction((text) => document.getElementById("problem").value === text, { timeout: 10_000 }, cp1251.decode(bytes));
    check(`${name}: the format it sets`, (await format()) === (lp ? "lp" : "problem"), await format());
    const shown = await solveShown(name === "unbounded.txt");
    compare(name, shown, nativeRun(name, bytes, lp ? ["--lp"] : []));
    if (lp) {
      check(`${name}: the column map and the answer in blocks of their own`,
        shown.parts[0] === "map" && shown.parts.at(-1) === "answer" && shown.parts.length >= 3, shown.parts.join(" "));
      check(`${name}: the blocks' labels`, shown.labels[0] === "The LP's columns" &&
        shown.labels.at(-1) === "The answer in the LP's terms" && shown.labels[1] === null, shown.labels.join(" | "));
      check(`${name}: the LP format's label and hint`, (await shownFormats()) === "lp", await shownFormats());
    }
    if (name === "minimise.lp") {
      check("minimise.lp: the optimum in the verdict box", shown.verdict === "optimal" && shown.detail.endsWith("\nMinimum: cost = 12.00"), shown.detail);
    }
    // Without an optimum the box holds the verdict's line alone.
    const verdictLines = { "unbounded.txt": "The feasible region is unbounded.", "empty_region.txt": "The feasible region is empty." };
    if (verdictLines[name]) check(`${name}: the verdict box`, shown.detail === verdictLines[name], shown.detail);
    if (name === "textbook.txt") {
      textbookMs = shown;
      check("textbook: first pivot highlighted", shown.pivots[0] === " -2.00*", shown.pivots[0]);
      check("textbook: verdict", shown.verdict === "optimal", shown.verdict);
      check("textbook: the verdict box", shown.detail === "The basic solution is optimal.\nX = (1.00, 1.00, 0.00, 0.00)\nZ = -5.00", shown.detail);
      check("textbook: the status line", shown.statusText === "Exit status 0 (solved)", shown.statusText);
    }
  }

  // Typed problems, as a user pastes them: a warning, a refusal.
  const typed = [
    ["a basis that is not a unit basis", "2\n1 0\n2 1\n2 1 4\n1\n"],
    ["a refused file", "4\n-2 -3 0 0\n4 2\n-1 -1 1 0 -2\n-1 -2 0 1 -3\n3 5\n"],
  ];
  for (const [label, text] of typed) {
    await paste(text);
    const shown = await solveShown();
    const expected = nativeRun("problem.txt", new TextEncoder().encode(text));
    compare(label, shown, expected);
    if (expected.status === 0) check(`${label}: the warning box shown`, shown.notes !== "");
  }
  {
    await paste(typed[1][1]);
    await solveShown();
    const refused = nativeRun("problem.txt", new TextEncoder().encode(typed[1][1]));
    const status = await page.$eval("#status", (line) => line.textContent);
    check("refused: the status line", status === `Exit status ${refused.status} (refused)`, status);
    const marked = await page.$eval("#gutter", (gutter) => gutter.querySelector("mark")?.textContent);
    check("refused: its line marked beside the problem", marked === "6", marked);
  }
  // Enter alone is a line break in the problem, and Ctrl with another key is that key's: neither
  // solves.
  {
    const before = await runs();
    await page.focus("#problem");
    await page.keyboard.press("Enter");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await new Promise((done) => setTimeout(done, 300));
    check("Enter alone, or Ctrl with another key, does not solve", (await runs()) === before);
  }
  check("the problem format: no tableau file to ask for", await page.$eval("#tableau", (box) => box.disabled));

  // The LP format chosen by keyboard (the arrow key moves within the radio group), an LP
  // pasted in and solved as problem.lp, then its tableau file alone, a pass limit, a refusal.
  await page.focus('input[name="format"][value="problem"]');
  await page.keyboard.press("ArrowDown");
  check("the LP format chosen by keyboard", (await format()) === "lp" && !(await page.$eval("#tableau", (box) => box.disabled)));
  const typedLp = "\\ Pasted.\nmax\n obj: 2 a + 3 b\nst\n c1: a + 2 b <= 8\n c2: 3 a + b >= 3\nbounds\n b <= 3\nend\n";
  await paste(typedLp);
  const lpBytes = new TextEncoder().encode(typedLp);
  let shown = await solveShown();
  compare("a pasted LP", shown, nativeRun("problem.lp", lpBytes, ["--lp"]));
  check("a pasted LP: the optimum in the verdict box", shown.verdict === "optimal" && /\nMaximum: obj = /.test(shown.detail), shown.detail);
  await page.focus("#tableau");
  await page.keyboard.press("Space");
  shown = await solveShown(true);
  compare("the tableau file only", shown, nativeRun("problem.lp", lpBytes, ["--lp", "--tableau"]));
  check("the tableau file only: its verdict box", shown.verdict === "tableau" && shown.parts.join() === "report", `${shown.verdict} ${shown.parts}`);
  await page.click("#tableau");
  await page.type("#passes", "1");
  shown = await solveShown();
  compare("--passes 1", shown, nativeRun("problem.lp", lpBytes, ["--lp", "--passes", "1"]));
  check("--passes 1: no verdict, and why", shown.verdict === "none" && shown.detail === "No verdict: the pass limit (1) ran out.", shown.detail);
  // The page checks the pass count itself, in its own words, and runs nothing.
  for (const passes of ["0", "-1", "1.5", "abc"]) {
    await setField("#passes", passes);
    shown = await solveShown();
    check(`--passes ${passes}: the page's own refusal`, shown.verdict === "refused" &&
      shown.detail === `Passes must be a whole number from 1 (or empty for 2 × rows + 1), not “${passes}”.` && shown.statusText === "Not run",
      `${shown.verdict} | ${shown.detail} | ${shown.statusText}`);
  }
  await setField("#passes", "");
  // LP text goes to the reader as UTF-8: a Cyrillic letter and a typed ≤ get the reader's hints.
  for (const [label, text] of [["a Cyrillic letter", "max\n obj: 3 x + 2 у\nst\n c: x <= 1\nend\n"], ["a typed ≤", "max\n obj: x\nst\n c: x ≤ 1\nend\n"]]) {
    await paste(text);
    const expected = nativeRun("problem.lp", new TextEncoder().encode(text), ["--lp"]);
    shown = await solveShown();
    compare(`an LP with ${label}`, shown, expected);
    check(`an LP with ${label}: the reader's hint`, /write|Cyrillic|ASCII/.test(shown.detail), shown.detail);
  }
  // An empty box is the page's own refusal.
  await paste("  \n");
  shown = await solveShown();
  check("an empty box: refused by the page", shown.verdict === "refused" && shown.detail.startsWith("The problem box is empty"), shown.detail);
  // An LP under "Problem file": a one-line hint to switch.
  await page.click('input[name="format"][value="problem"]');
  await paste(typedLp);
  check("an LP under Problem file: the hint to switch", await page.$eval("#format-hint", (hint) => !hint.hidden && hint.textContent.startsWith("This looks like an LP")));
  await page.click('input[name="format"][value="lp"]');
  check("the hint gone in the LP format", await page.$eval("#format-hint", (hint) => hint.hidden));
  await paste(typedLp);

  // A long run of small reports: the first twenty, and the rest on request, as the button says.
  await page.click('input[name="format"][value="problem"]');
  await paste(readFileSync(new URL("../../tests/golden/cycling.txt", import.meta.url), "latin1"));
  await setField("#passes", "30");
  const runsBefore = await runs();
  await page.click("#solve");
  await page.waitForFunction((n) => Number(document.documentElement.dataset.runs ?? 0) > n, { timeout: 60_000 }, runsBefore);
  {
    const first = await page.evaluate(() => ({
      reports: [...document.querySelectorAll("#reports pre.report")].filter((pre) => /^\[\d+\]\n/.test(pre.textContent)).length,
      more: document.getElementById("more").hidden ? "" : document.getElementById("more").textContent,
    }));
    check("a long run: its first twenty reports, and more on request",
      first.reports === 20 && first.more === "Show more (20 of 30 reports shown)", `${first.reports}; ${first.more}`);
    await page.click("#jump");
    await page.waitForFunction(() => document.getElementById("more").hidden, { timeout: 10_000 });
    const last = await page.evaluate(() => {
      const blocks = [...document.querySelectorAll("#reports pre")];
      const top = blocks.at(-1).getBoundingClientRect().top;
      return { last: blocks.filter((pre) => /^\[\d+\]\n/.test(pre.textContent)).at(-1).textContent.split("\n")[0], inSight: top >= 0 && top < window.innerHeight };
    });
    check("a long run: the jump shows its last report, in sight", last.last === "[29]" && last.inSight, JSON.stringify(last));
    await page.screenshot({ path: screenshot.replace(/\.png$/, "-long-run.png"), fullPage: false });
  }
  await setField("#passes", "");
  await page.click('input[name="format"][value="lp"]');

  // The verdict box lists an optimum's variables up to ten of them, beyond that only the optimum.
  const manyLp = (n) => {
    const names = Array.from({ length: n }, (_, k) => `v${k + 1}`);
    return `max\n obj: ${names.join(" + ")}\nst\n c: ${names.join(" + ")} <= ${n}\nbounds\n${names.map((v) => ` ${v} <= 1\n`).join("")}end\n`;
  };
  for (const [n, listed] of [[10, true], [11, false]]) {
    await paste(manyLp(n));
    shown = await solveShown();
    const lines = Array.from({ length: n }, (_, k) => `  v${k + 1} = 1.00`);
    const expected = [...(listed ? lines : []), `Maximum: obj = ${n}.00`].join("\n");
    check(`${n} variables: ${listed ? "each" : "none"} in the verdict box`, shown.verdict === "optimal" && shown.detail.endsWith(expected) &&
      shown.detail.includes("v1 = ") === listed, shown.detail);
  }
  await paste(typedLp);
  await setField("#passes", "7");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
  check("the passes field kept across a reload", (await page.$eval("#passes", (field) => field.value)) === "7");
  await setField("#passes", "");

  // The typed LP, its format and the controls outlive a reload.
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
  check("typed problem kept across a reload", (await page.$eval("#problem", (area) => area.value)) === typedLp);
  check("format and controls kept across a reload", (await format()) === "lp" &&
    (await page.$eval("#tableau", (box) => !box.checked && !box.disabled)) && (await page.$eval("#passes", (field) => field.value)) === "");
  compare("a pasted LP after a reload", await solveShown(), nativeRun("problem.lp", lpBytes, ["--lp"]));

  // An LP opened through the file chooser keeps its name; a problem file needs its format back.
  const chosenLp = join(scratch, "chosen_model.lp");
  writeFileSync(chosenLp, "min\n cost: x + y\nst\n need: x + y >= 2\nend\n");
  await page.click('input[name="format"][value="problem"]');
  await (await page.$("#file")).uploadFile(chosenLp);
  await page.waitForFunction(() => document.getElementById("problem").value.startsWith("min"), { timeout: 10_000 });
  check("a chosen .lp file chooses the LP format", (await format()) === "lp", await format());
  compare("a chosen LP", await solveShown(), nativeRun("chosen_model.lp", readFileSync(chosenLp), ["--lp"]));
  await page.click('input[name="format"][value="problem"]');

  // A problem file opened through the file chooser goes to the program under its own name.
  const chosen = join(scratch, "chosen_problem.txt");
  writeFileSync(chosen, "3\n1 1 0\n3 2\n1 0 1 2\n0 1 0 3\n3 3\n");
  const chosenBytes = readFileSync(chosen);
  await (await page.$("#file")).uploadFile(chosen);
  await page.waitForFunction(() => document.getElementById("problem").value.startsWith("3\n1 1 0"), { timeout: 10_000 });
  compare("a chosen file", await solveShown(), nativeRun("chosen_problem.txt", chosenBytes));

  // The download is the output as UTF-8 text.
  const downloads = mkdtempSync(join(tmpdir(), "dsimplex-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.click("#download");
  const saved = join(downloads, "chosen_problem-output.txt");
  for (let wait = 0; wait < 100 && !existsSync(saved); wait += 1) await new Promise((done) => setTimeout(done, 50));
  const expectedText = nativeRun("chosen_problem.txt", chosenBytes).stdout;
  check("download: the output as UTF-8", existsSync(saved) && readFileSync(saved, "utf8") === expectedText);
  rmSync(downloads, { recursive: true, force: true });

  // Exact fractions: the textbook example in fractions, its pivots found in a fraction table and
  // its verdict; the box outlives a reload, and stands aside for the tableau file only.
  const chooseExample = async (name) => {
    await page.select("#example", name);
    const text = cp1251.decode(readFileSync(join(site, "examples", name)));
    await page.waitForFunction((t) => document.getElementById("problem").value === t, { timeout: 10_000 }, text);
  };
  const exactBox = () => page.$eval("#exact", (box) => ({ checked: box.checked, disabled: box.disabled }));
  const textbook = readFileSync(join(site, "examples/textbook.txt"));
  await chooseExample("textbook.txt");
  await page.click("#exact");
  shown = await solveShown();
  compare("textbook in fractions", shown, nativeRun("textbook.txt", textbook, ["--exact"]));
  check("textbook in fractions: the last Z line", shown.text.split("\n").findLast((line) => line.startsWith("Z=")) === "Z=-5");
  check("textbook in fractions: a fraction pivot highlighted", shown.pivots.join() === "    -2*,  -1/2*", shown.pivots.join());
  check("textbook in fractions: the verdict box", shown.verdict === "optimal" && shown.detail.endsWith("\nX = (1, 1, 0, 0)\nZ = -5"), shown.detail);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
  check("exact fractions kept across a reload", (await exactBox()).checked);
  compare("textbook in fractions after a reload", await solveShown(), nativeRun("textbook.txt", textbook, ["--exact"]));
  const minimise = readFileSync(join(site, "examples/minimise.lp"));
  await chooseExample("minimise.lp");
  shown = await solveShown();
  compare("minimise.lp in fractions", shown, nativeRun("minimise.lp", minimise, ["--lp", "--exact"]));
  check("minimise.lp in fractions: the optimum in the verdict box", shown.verdict === "optimal" && shown.detail.endsWith("\nMinimum: cost = 12"), shown.detail);
  await page.click("#tableau");
  check("the tableau file only: no fractions to ask for", (await exactBox()).disabled);
  compare("the tableau file only, exact ticked", await solveShown(), nativeRun("minimise.lp", minimise, ["--lp", "--tableau"]));
  await page.click("#tableau");
  check("exact fractions back with a solve", !(await exactBox()).disabled);
  await page.click("#exact");
  await page.click('input[name="format"][value="problem"]');


  // A large problem: 50 rows, 100 columns and their slacks.
  const dense = denseProblem(9, 50, 100);
  await paste(new TextDecoder().decode(dense));
  const before = await runs();
  const started = Date.now();
  await page.click("#solve");
  await page.waitForFunction((n) => Number(document.documentElement.dataset.runs ?? 0) > n, { timeout: 60_000 }, before);
  const denseWallMs = Date.now() - started;
  const denseSolveMs = await page.$eval("html", (html) => Number(html.dataset.solveMs));
  const denseShown = await solveShown();
  compare("50x100", denseShown, nativeRun("problem.txt", dense));

  // The verdict box, X, Z, the answer and the warnings come from the objects' fields: with every
  // text field of the stream replaced by XXXX they are still right.
  const scrubbed = async (run) => {
    await page.evaluate(() => {
      window.RealWorker = window.Worker;
      const scrub = (object) => (object && "text" in object ? { ...object, text: "XXXX" } : object);
      window.Worker = class extends window.RealWorker {
        set onmessage(handler) {
          super.onmessage = (event) => {
            const data = { ...event.data };
            if (data.object) data.object = scrub(data.object);
            if (data.tail) data.tail = data.tail.map(scrub);
            handler({ data });
          };
        }
      };
    });
    try {
      return await run();
    } finally {
      await page.evaluate(() => {
        window.Worker = window.RealWorker;
      });
    }
  };
  const productionMix = readFileSync(new URL("../../tests/golden/production_mix.lp", import.meta.url), "latin1");
  {
    await page.click('input[name="format"][value="problem"]');
    await chooseExample("textbook.txt");
    const plain = await solveShown();
    const xxxx = await scrubbed(solveShown);
    check("XXXX: the reports are the stream's text", xxxx.text.includes("XXXX") && !xxxx.text.includes("Z="), xxxx.text.slice(0, 80));
    check("XXXX: the textbook's verdict box, X and Z from the fields", xxxx.verdict === "optimal" &&
      xxxx.detail === plain.detail, xxxx.detail);
    await page.click('input[name="format"][value="lp"]');
    await paste(productionMix);
    const mix = await solveShown();
    await page.$eval("#result", (result) => result.scrollIntoView());
    await page.screenshot({ path: screenshot.replace(/\.png$/, "-mix.png"), fullPage: false });
    const mixXxxx = await scrubbed(solveShown);
    const mixNative = nativeRun("problem.lp", new TextEncoder().encode(productionMix), ["--lp"]);
    compare("the production mix", mix, mixNative);
    check("the production mix: the problem's answer in the verdict box, the run's verdict below", mix.verdict === "optimal" &&
      mix.detail === "The method's run in single precision ended otherwise: The feasible region is unbounded.\n  x1 = 2000000.00\n  x2 = 6000000.00\nMaximum: profit = 36000000.00",
      mix.detail);
    check("XXXX: the production mix's box and warnings from the fields", mixXxxx.verdict === mix.verdict &&
      mixXxxx.detail === mix.detail && mixXxxx.notes === mixNative.stderr, `${mixXxxx.detail} | ${mixXxxx.notes}`);
  }

  // An LP file in UTF-8 through the chooser: decoded as UTF-8, its ≤ kept; the reader's hint.
  {
    const chosenUtf8 = join(scratch, "utf8_model.lp");
    writeFileSync(chosenUtf8, "\\ Задача\nmax\n obj: x\nst\n c: x ≤ 1\nend\n", "utf8");
    await (await page.$("#file")).uploadFile(chosenUtf8);
    await page.waitForFunction(() => document.getElementById("problem").value.includes("≤"), { timeout: 10_000 });
    check("a UTF-8 file: shown as UTF-8", (await page.$eval("#problem", (area) => area.value)) === readFileSync(chosenUtf8, "utf8"));
    compare("a UTF-8 file", await solveShown(), nativeRun("utf8_model.lp", readFileSync(chosenUtf8), ["--lp"]));
  }

  // The examples menu by keyboard: an arrow key browses it and loads nothing; Enter loads, and
  // the focus stays on the menu.
  {
    await page.select("#example", "");
    await paste("1\n1\n1 1\n1 1\n1\n");
    await page.focus("#example");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await new Promise((done) => setTimeout(done, 300));
    check("the menu: an arrow key loads nothing", (await page.$eval("#problem", (area) => area.value)) === "1\n1\n1 1\n1 1\n1\n");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("problem").value !== "1\n1\n1 1\n1 1\n1\n", { timeout: 10_000 });
    check("the menu: Enter loads the choice, the focus stays", await page.evaluate(() => document.activeElement.id === "example"));
  }

  // The box's X is the float's own two decimals: 0.005 as a float is below 0.005, so 0.00.
  {
    await page.click('input[name="format"][value="problem"]');
    await paste("2\n-1 0\n2 1\n1 1 0.005\n2\n");
    const shown = await solveShown();
    check("the verdict box rounds the float, not its shortest text", shown.detail.endsWith("\nX = (0.00, 0.00)\nZ = 0.00"), shown.detail);
    // An exact run stopped by its bound: no verdict, and the note's reason, not the pass limit.
    await paste("2\n0 1e-1200\n2 1\n1e-1200 1 1\n2\n");
    await page.click("#exact");
    const stopped = await solveShown();
    check("an exact run past its bits: the note's reason", stopped.verdict === "none" &&
      stopped.detail === "No verdict: the exact run stopped after 0 passes: its numbers grow past 4096 bits in a numerator or a denominator.", stopped.detail);
    await page.click("#exact");
  }

  // Exact fractions on a problem past the exact run's bound: the reason in the red box.
  {
    await page.click('input[name="format"][value="problem"]');
    const wide = denseProblem(9, 100, 200);
    await paste(new TextDecoder().decode(wide));
    await page.click("#exact");
    const refusedExact = await solveShown();
    compare("exact past its bound", refusedExact, nativeRun("problem.txt", wide, ["--exact"]));
    check("exact past its bound: the reason first", refusedExact.detail.startsWith("the problem has 100 rows and 300 columns"), refusedExact.detail);
    await page.click("#exact");
  }

  // A 2 MB problem (400 rows, 2500 columns and their slacks; the native program writes some
  // 7 GB for it): the page keeps working, its renderer's memory stays bounded, and Cancel stops
  // the run within a second.
  {
    const huge = new TextDecoder().decode(denseProblem(11, 400, 2500));
    await paste(huge);
    // The paste's own long task is reported late: let it come before counting from 0.
    await new Promise((done) => setTimeout(done, 1000));
    await page.evaluate(() => {
      window.longestTaskMs = 0;
    });
    const browserPid = browser.process().pid;
    const rendererBytes = () => {
      const ps = spawnSync("ps", ["-e", "-o", "pid=,ppid=,rss=,args="], { encoding: "utf8" }).stdout.split("\n");
      const rows = ps.map((line) => line.trim().match(/^(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean);
      const children = new Set([browserPid]);
      for (let grown = true; grown; ) {
        grown = false;
        for (const [, pid, ppid] of rows) {
          if (children.has(Number(ppid)) && !children.has(Number(pid))) {
            children.add(Number(pid));
            grown = true;
          }
        }
      }
      // The page's renderer is the largest; the others hold blank pages of the browser's own.
      return rows.filter(([, pid, , , args]) => children.has(Number(pid)) && args.includes("--type=renderer"))
        .reduce((most, [, , , rss]) => Math.max(most, Number(rss) * 1024), 0);
    };
    const before = await runs();
    await page.click("#solve");
    // Its start object first, however slow the machine; then eight seconds of the run.
    await page.waitForFunction(() => document.getElementById("progress").textContent !== "", { timeout: 60_000 });
    let peak = 0;
    const runningFor = 8000;
    for (let waited = 0; waited < runningFor; waited += 250) {
      peak = Math.max(peak, rendererBytes());
      await new Promise((done) => setTimeout(done, 250));
    }
    const progress = await page.$eval("#progress", (line) => line.textContent);
    const buttonText = await page.$eval("#solve", (button) => button.textContent);
    const cancelled = Date.now();
    await page.click("#solve");
    await page.waitForFunction((n) => Number(document.documentElement.dataset.runs ?? 0) > n, { timeout: 10_000 }, before);
    const cancelMs = Date.now() - cancelled;
    const longest = await page.evaluate(() => window.longestTaskMs);
    const box = await page.$eval("#verdict", (v) => v.dataset.verdict);
    check("2 MB: Solve became Cancel, with a progress line", buttonText === "Cancel" && /^Pass \d+ of at most 801$/.test(progress), `${buttonText} | ${progress}`);
    check("2 MB: Cancel stops it within a second", cancelMs < 1000 && box === "cancelled", `${cancelMs} ms, ${box}`);
    check("2 MB: the renderer under 1 GB", peak < 1024 ** 3, `${(peak / 1024 ** 2).toFixed(0)} MB`);
    console.log(`2 MB problem: ${progress} after ${runningFor} ms; longest main-thread task ${longest.toFixed(0)} ms; renderer at most ${(peak / 1024 ** 2).toFixed(0)} MB; Cancel to stopped ${cancelMs} ms`);
    await page.screenshot({ path: screenshot.replace(/\.png$/, "-cancelled.png"), fullPage: false });
  }

  // The textbook example for the screenshots: a desk's width and a phone's.
  await page.select("#example", "textbook.txt");
  await solveShown();
  await page.screenshot({ path: screenshot, fullPage: true });
  await page.setViewport({ width: 390, height: 844, isMobile: true });
  const phoneShot = screenshot.replace(/\.png$/, "-phone.png");
  await page.screenshot({ path: phoneShot });
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  check("phone width: no page-wide horizontal scroll", overflow <= 0, `${overflow} px too wide`);
  // An LP example at a desk's width: the format, its column map and its answer.
  await page.setViewport({ width: 1100, height: 900 });
  await page.select("#example", "minimise.lp");
  await page.waitForFunction(() => document.getElementById("problem").value.startsWith("\\"), { timeout: 10_000 });
  await solveShown();
  const lpShot = screenshot.replace(/\.png$/, "-lp.png");
  await page.screenshot({ path: lpShot, fullPage: true });

  // Check my work: the template into the work box, then the shipped work with its slip, checked
  // in the page as the native program checks it; the slipped cell marked, the right ones quiet.
  await page.select("#example", "dual_then_primal.txt");
  await page.waitForFunction(() => document.getElementById("problem").value.startsWith("6"), { timeout: 10_000 });
  await page.click('input[name="mode"][value="check"]');
  check("check mode: the work box and the Check button, not the run's options", await page.evaluate(() =>
    !document.getElementById("work-area").hidden && document.getElementById("solve").textContent === "Check" &&
    getComputedStyle(document.querySelector(".options")).display === "none"));
  await page.click("#template");
  await page.waitForFunction(() => document.getElementById("work").value.includes("[1]"), { timeout: 10_000 });
  const template = await page.$eval("#work", (work) => work.value);
  const problemBytes = readFileSync(join(site, "examples", "dual_then_primal.txt"));
  check("the template is the program's", template === nativeRun("dual_then_primal.txt", problemBytes, ["--template"]).stdout);
  let checked = await solveShown();
  check("the template checks as unfinished", checked.status === 2 && checked.verdict === "unfinished", `${checked.status} ${checked.verdict}`);
  check("unfinished: the next pivot named", checked.detail === "Next pivot: tableau [0], row 1, column x3.", checked.detail);
  const slipped = readFileSync(new URL("../../examples/dual_then_primal.work", import.meta.url), "utf8");
  await page.$eval("#work", (work, text) => { work.value = text; }, slipped);
  checked = await solveShown(true);
  writeFileSync(join(scratch, "work.txt"), slipped);
  writeFileSync(join(scratch, "dual_then_primal.txt"), problemBytes);
  // --json is UTF-8.
  const expected = JSON.parse(spawnSync(native, ["--lang", "en", "--json", "--check", "work.txt", "dual_then_primal.txt"], { cwd: scratch }).stdout.toString("utf8"));
  check("the slip's status", checked.status === 1 && checked.verdict === "slip", `${checked.status} ${checked.verdict}`);
  const marked = await page.evaluate(() => [...document.querySelectorAll("#check td.slip")].map((td) => ({ text: td.textContent, title: td.title })));
  check("one cell marked, the slipped one", marked.length === 1 && marked[0].text === "4/3" && marked[0].title.includes("right 5/3"), JSON.stringify(marked));
  const shownTables = await page.$$eval("#check table.work-tableau", (tables) => tables.length);
  check("every tableau of the work shown", shownTables === expected.work.length, `${shownTables}`);
  const findings = await page.$$eval("#check .work-findings li", (items) => items.map((li) => li.textContent));
  check("the finding beside its tableau", findings.length === 1 && findings[0].startsWith("[2] row 2 (x5), column x2: wrong value: wrote 4/3, right 5/3"), findings.join(" | "));
  check("the check's report is the program's", checked.text === expected.text, JSON.stringify([checked.text.slice(-80), expected.text.slice(-80)]));
  await page.screenshot({ path: screenshot.replace(/\.png$/, "-check.png"), fullPage: true });
  await page.click('input[name="mode"][value="solve"]');

  // A Russian browser, on a first visit (a context of its own, with nothing stored): the page in
  // Russian, and the program's reports too. The switch changes both at once, the finished run
  // running again; the choice outlives a reload, whatever the browser prefers.
  const ruShot = screenshot.replace(/\.png$/, "-ru.png");
  const enShot = screenshot.replace(/\.png$/, "-en.png");
  {
    const firstPage = page;
    const context = await browser.createBrowserContext();
    page = await newPage(context, ["ru-RU", "ru", "en-US"]);
    const problemsTextbook = readFileSync(join(site, "examples/textbook.txt"));
    const differs = await textsOtherThan("ru");
    check("a Russian browser: the page in Russian", differs.length === 0, differs.join(" "));
    let shown = await solveShown();
    compare("Russian: the textbook", shown, nativeRun("textbook.txt", problemsTextbook, [], "ru"));
    check("Russian: the report's banner", shown.text.startsWith("*** ДВОЙСТВЕННЫЙ СИМПЛЕКС-МЕТОД ***"), shown.text.slice(0, 40));
    check("Russian: the verdict box and the status line", shown.detail === "Опорный план оптимальный.\nX = (1.00, 1.00, 0.00, 0.00)\nZ = -5.00" &&
      shown.statusText === "Код завершения 0 (решено)", `${shown.detail} | ${shown.statusText}`);
    await page.screenshot({ path: ruShot, fullPage: true });

    const english = `() => document.getElementById("reports").textContent.startsWith("*** DUAL SIMPLEX METHOD ***")`;
    shown = await runShown(() => page.click('[data-language="en"]'), english);
    check("the switch to EN: the page in English", (await textsOtherThan("en")).length === 0, (await textsOtherThan("en")).join(" "));
    compare("the switch to EN: the textbook run again", shown, nativeRun("textbook.txt", problemsTextbook));
    check("the switch to EN: the verdict box and the status line", shown.detail === "The basic solution is optimal.\nX = (1.00, 1.00, 0.00, 0.00)\nZ = -5.00" &&
      shown.statusText === "Exit status 0 (solved)", `${shown.detail} | ${shown.statusText}`);
    await page.screenshot({ path: enShot, fullPage: true });

    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
    check("EN kept across a reload in a Russian browser", (await textsOtherThan("en")).length === 0, (await textsOtherThan("en")).join(" "));
    shown = await solveShown();
    compare("EN after a reload: the textbook", shown, nativeRun("textbook.txt", problemsTextbook));

    // The page's own refusal is shown again in the new language, with nothing run.
    await paste("  \n");
    shown = await solveShown();
    check("a refusal in English", shown.detail === TEXTS.en["refusal.emptyProblem"] && shown.statusText === TEXTS.en["status.notRun"], shown.detail);
    shown = await runShown(() => page.click('[data-language="ru"]'));
    check("the switch to RU: the refusal in Russian", shown.verdict === "refused" && shown.detail === TEXTS.ru["refusal.emptyProblem"] &&
      shown.statusText === TEXTS.ru["status.notRun"], `${shown.detail} | ${shown.statusText}`);

    // The switch while a run may still be going: whether it starts again or runs again once
    // done, the report shown at the end is the new language's, and nothing is cancelled.
    const dense = denseProblem(9, 50, 100);
    await paste(new TextDecoder().decode(dense));
    shown = await runShown(async () => {
      await page.click("#solve");
      await page.click('[data-language="en"]');
    }, `() => ${english}() && document.getElementById("solve").textContent === "Solve"`);
    compare("the switch during a run: the run in English", shown, nativeRun("problem.txt", dense));
    check("the switch during a run: not cancelled", shown.verdict === "optimal" || shown.verdict === "none" || shown.verdict === "unbounded" || shown.verdict === "empty", shown.verdict);

    await page.click('[data-language="ru"]');
    await page.waitForFunction(`document.getElementById("reports").textContent.startsWith("*** ДВОЙСТВЕННЫЙ")`, { timeout: 60_000 });
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-ready-ms]", { timeout: 30_000 });
    check("RU kept across a reload", (await textsOtherThan("ru")).length === 0, (await textsOtherThan("ru")).join(" "));
    const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("dsimplex.settings")).language);
    check("the choice kept with the other settings", kept === "ru", kept);
    await page.close();
    await context.close();
    page = firstPage;
  }

  check("no request beyond the page's own files", foreign.length === 0, foreign.join(" "));
  check("no error in the page", pageErrors.length === 0, pageErrors.join(" | "));

  console.log(`page ready: ${readyMs.toFixed(0)} ms after navigation`);
  console.log(`textbook solve: ${textbookMs.solveMs.toFixed(1)} ms in the page (${textbookMs.wallMs} ms click to shown)`);
  console.log(`50x100 problem shown: ${denseSolveMs.toFixed(0)} ms in the page (${denseWallMs} ms click to shown), ${(denseShown.text.length / 1e6).toFixed(2)} M characters`);
  console.log(`screenshots: ${screenshot} ${phoneShot} ${lpShot} ${ruShot} ${enShot}`);
} finally {
  await browser.close();
  server.close();
  clearTimeout(deadline);
  rmSync(profile, { recursive: true, force: true });
  rmSync(scratch, { recursive: true, force: true });
}
report();
