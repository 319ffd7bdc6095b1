// The page: takes the problem (a problem file or an LP) from the text area, a file or an example,
// runs the module on it with the options the controls set, and shows the reports as the program
// prints them, the verdict, the warnings and the status. The program's text is always put in as
// text, never as HTML.
import { programArguments, runModule } from "./dsimplex.js";

const STORAGE_KEY = "dsimplex.problem";
const SETTINGS_KEY = "dsimplex.settings";
// What one "show more" adds: twenty reports, or fewer where they are large.
const REPORTS_AT_ONCE = 20;
const CHARACTERS_AT_ONCE = 200_000;
// The name the program sees for typed text; an LP's name ends in .lp.
const TYPED_NAMES = { problem: "problem.txt", lp: "problem.lp" };

const $ = (id) => document.getElementById(id);
const problem = $("problem");
const solveButton = $("solve");
const tableauBox = $("tableau");
const exactBox = $("exact");
const passesField = $("passes");
const formatChoices = [...document.querySelectorAll('input[name="format"]')];

// The program's bytes are Windows-1251; the page shows them as Unicode and writes typed text
// back to the same bytes (a character that Windows-1251 lacks becomes "?").
const cp1251 = new TextDecoder("windows-1251");
const toBytes = (() => {
  const table = new Map();
  const all = cp1251.decode(Uint8Array.from({ length: 256 }, (_, i) => i));
  [...all].forEach((character, byte) => table.set(character, byte));
  return (text) => Uint8Array.from([...text], (c) => table.get(c) ?? 0x3f);
})();

const VERDICTS = [
  ["optimal", "Опорный план оптимальный.", "The plan is optimal."],
  ["unbounded", "Область допустимых решений разомкнутая.", "The feasible region is unbounded."],
  ["empty", "Область допустимых решений пустая.", "The feasible region is empty."],
];

// The first lines of an LP run's answer, which follows the verdict after a blank line.
const ANSWER_STARTS = ["Переменные задачи:\n", "Оптимума нет: ", "Ответа нет: "];
const OPTIMUM_LINES = ["Максимум: ", "Минимум: "];
// An optimum's variables are shown with the verdict when there are this many or fewer.
const VARIABLES_IN_VERDICT = 10;

// The file as loaded, kept until the text area is edited, so that its bytes go to the program
// exactly as they are.
let loaded = null;
let module = null;
let lastOutput = { text: "", name: TYPED_NAMES.problem };

const chosenFormat = () => formatChoices.find((choice) => choice.checked)?.value ?? "problem";

const tableauOnly = () => chosenFormat() === "lp" && tableauBox.checked;

/**
 * The program's options as the page's controls set them; an empty number of passes is none.
 * The tableau file is the same in fractions, so --exact goes only to a run that solves.
 */
function chosenOptions() {
  return {
    "--lp": chosenFormat() === "lp",
    "--tableau": tableauOnly(),
    "--exact": exactBox.checked && !tableauOnly(),
    "--passes": passesField.value.trim() || undefined,
  };
}

function saveSettings() {
  const settings = { format: chosenFormat(), tableau: tableauBox.checked, exact: exactBox.checked, passes: passesField.value };
  localStorage.setItem(SETTINGS_KEY, JSON.stringify(settings));
}

// The labels and hints of the chosen format; the tableau file exists only for an LP, and
// fractions change nothing in it.
function showFormat() {
  const format = chosenFormat();
  for (const element of document.querySelectorAll("[data-format]")) element.hidden = element.dataset.format !== format;
  problem.setAttribute("aria-describedby", `hint-${format}`);
  tableauBox.disabled = format !== "lp";
  exactBox.disabled = tableauOnly();
}

function setFormat(format) {
  for (const choice of formatChoices) choice.checked = choice.value === format;
  showFormat();
  saveSettings();
}

// Saved settings as far as they make sense; anything else in the storage is ignored.
function restoreSettings() {
  let settings = {};
  try {
    settings = JSON.parse(localStorage.getItem(SETTINGS_KEY) ?? "{}") ?? {};
  } catch {
    settings = {};
  }
  if (formatChoices.some((choice) => choice.value === settings.format))
    for (const choice of formatChoices) choice.checked = choice.value === settings.format;
  tableauBox.checked = settings.tableau === true;
  exactBox.checked = settings.exact === true;
  if (typeof settings.passes === "string") passesField.value = settings.passes;
  showFormat();
}

for (const control of [...formatChoices, tableauBox, exactBox]) control.addEventListener("change", () => {
  showFormat();
  saveSettings();
});
passesField.addEventListener("input", saveSettings);

function setProblem(text, source) {
  problem.value = text;
  loaded = source;
  localStorage.setItem(STORAGE_KEY, text);
}

async function loadExamples() {
  const names = await (await fetch("examples/index.json")).json();
  const menu = $("example");
  for (const name of names) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name.replace(/\.txt$/, "");
    $(name.endsWith(".lp") ? "examples-lp" : "examples-problem").append(option);
  }
  menu.addEventListener("change", async () => {
    if (!menu.value) return;
    const name = menu.value;
    const bytes = new Uint8Array(await (await fetch(`examples/${name}`)).arrayBuffer());
    setFormat(name.endsWith(".lp") ? "lp" : "problem");
    setProblem(cp1251.decode(bytes), { name, bytes });
    problem.focus();
  });
}

// A name from the user's computer goes to the program only when it is plain ASCII: the page
// shows the program's text as Windows-1251.
function safeName(name) {
  return /^[A-Za-z0-9._-]{1,100}$/.test(name) ? name : null;
}

// The name the program sees: an LP's ends in .lp, whatever the file was called.
function programName(source, format) {
  const name = source?.name ?? TYPED_NAMES[format];
  return format === "lp" && !name.endsWith(".lp") ? name.replace(/\.[^.]*$/, "") + ".lp" : name;
}

$("file").addEventListener("change", async (event) => {
  const [file] = event.target.files;
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // A file that says it is an LP is read as one; any other leaves the format as chosen.
  if (/\.lp$/i.test(file.name)) setFormat("lp");
  setProblem(cp1251.decode(bytes), { name: safeName(file.name) ?? TYPED_NAMES[chosenFormat()], bytes });
  $("example").value = "";
});

problem.addEventListener("input", () => {
  loaded = null;
  $("example").value = "";
  localStorage.setItem(STORAGE_KEY, problem.value);
});

// Reports begin at a line "[N]"; each goes into a block of its own, so that a long run shows
// its first reports at once and the rest on request. An LP run's column map (up to its blank
// line) and its answer (after the verdict) are blocks too. Joined, the blocks are the text
// itself; each is { text, part } with part "map", "report" or "answer".
function splitReports(text, lpRun) {
  let body = text;
  let map = "";
  let answer = "";
  if (lpRun) {
    const mapEnd = text.startsWith("Столбцы таблицы:\n") ? text.indexOf("\n\n") : -1;
    if (mapEnd >= 0) [map, body] = [text.slice(0, mapEnd + 2), text.slice(mapEnd + 2)];
    const answerAt = Math.max(...ANSWER_STARTS.map((start) => body.lastIndexOf(`\n\n${start}`)));
    if (answerAt >= 0) [body, answer] = [body.slice(0, answerAt + 2), body.slice(answerAt + 2)];
  }
  return [
    ...(map ? [{ text: map, part: "map" }] : []),
    ...body.split(/(?<=\n)(?=\[\d+\]\n)/).map((report) => ({ text: report, part: "report" })),
    ...(answer ? [{ text: answer, part: "answer" }] : []),
  ];
}

const PART_LABELS = { map: "The LP's columns", answer: "The answer in the LP's terms" };

// The pivot cell: the number marked "*" in a table row, up to the bar before it.
function reportBlock({ text, part }) {
  const pre = document.createElement("pre");
  pre.className = part;
  if (PART_LABELS[part]) {
    pre.dataset.label = PART_LABELS[part];
    pre.setAttribute("aria-label", PART_LABELS[part]);
  }
  for (const line of text.split(/(?<=\n)/)) {
    const star = line.indexOf("*|");
    if (star < 0) {
      pre.append(line);
      continue;
    }
    const start = line.lastIndexOf("|", star) + 1;
    const mark = document.createElement("mark");
    mark.className = "pivot";
    mark.textContent = line.slice(start, star + 1);
    pre.append(line.slice(0, start), mark, line.slice(star + 1));
  }
  return pre;
}

function showReports(text, lpRun) {
  const container = $("reports");
  const more = $("more");
  const reports = splitReports(text, lpRun);
  // The banner before report [0] is a block of its own but no report.
  const numbered = ({ text, part }) => part === "report" && /^\[\d+\]\n/.test(text);
  const reportCount = reports.filter(numbered).length;
  let shown = 0;
  const showNext = () => {
    const fragment = document.createDocumentFragment();
    let characters = 0;
    let added = 0;
    const first = shown;
    while (shown < reports.length && added < REPORTS_AT_ONCE && (shown === first || characters < CHARACTERS_AT_ONCE)) {
      fragment.append(reportBlock(reports[shown]));
      characters += reports[shown].text.length;
      if (numbered(reports[shown])) added += 1;
      shown += 1;
    }
    container.append(fragment);
    more.hidden = shown >= reports.length;
    const reportsShown = reports.slice(0, shown).filter(numbered).length;
    more.textContent = `Show more (${reportsShown} of ${reportCount} reports shown)`;
  };
  container.replaceChildren();
  more.onclick = showNext;
  showNext();
}

// The lines of an LP optimum worth seeing at once: the variables (when few) and the optimum.
function optimumLines(lines) {
  const first = lines.lastIndexOf("Переменные задачи:");
  const last = lines.lastIndexOf("Ограничения задачи:");
  const variables = first >= 0 && last > first ? lines.slice(first + 1, last) : [];
  const optimum = lines.findLast((line) => OPTIMUM_LINES.some((start) => line.startsWith(start)));
  return [...(variables.length <= VARIABLES_IN_VERDICT ? variables : []), optimum ?? ""];
}

// The verdict at the top and, for an optimum, the last plan and value, or for an LP its answer.
function showVerdict(text, notes, status, options) {
  const box = $("verdict");
  const lines = text.split("\n").filter((line) => line.trim() !== "");
  let kind = "none";
  let title = "No verdict: see the reports and the notes.";
  let detail = "";
  if (status !== 0) {
    kind = "refused";
    title = "The problem was not solved.";
    // A refused option leaves standard output empty: its reason is on standard error.
    detail = lines[0] ?? notes.split("\n")[0];
  } else if (options["--tableau"]) {
    kind = "tableau";
    title = "The LP as a problem file (not solved)";
    detail = "Clear “Show the tableau file only” to solve it.";
  } else {
    const found = VERDICTS.find(([, line]) => lines.includes(line));
    if (found) {
      [kind, , title] = found;
      detail = found[1];
      if (kind === "optimal" && options["--lp"]) detail += `\n${optimumLines(lines).join("\n")}`;
      else if (kind === "optimal") {
        const plan = lines.findLast((line) => line.startsWith("X="));
        const value = lines.findLast((line) => line.startsWith("Z="));
        detail += `\n${plan ?? ""}\n${value ?? ""}`;
      }
    }
    // An LP without an optimum says why in one line; without a verdict it is the only one.
    const why = options["--lp"] && lines.findLast((line) => /^(Оптимума|Ответа) нет: /.test(line));
    if (why && kind !== "optimal") detail = kind === "none" ? why : `${detail}\n${why}`;
  }
  box.className = `verdict ${kind}`;
  box.dataset.verdict = kind;
  $("verdict-text").textContent = title;
  $("verdict-detail").textContent = detail;
}

async function solve() {
  if (!module) return;
  const started = performance.now();
  const format = chosenFormat();
  const options = chosenOptions();
  const name = programName(loaded, format);
  const bytes = loaded?.bytes ?? toBytes(problem.value);
  solveButton.disabled = true;
  try {
    const run = await runModule(module, programArguments(name, options), name, bytes);
    const text = cp1251.decode(run.stdout);
    const notes = cp1251.decode(run.stderr);
    const stem = name.replace(/\.(txt|lp)$/, "");
    lastOutput = { text, name: `${stem}-${options["--tableau"] ? "tableau" : "output"}.txt` };
    showVerdict(text, notes, run.status, options);
    $("status").textContent = `Exit status ${run.status}${run.status === 0 ? " (solved)" : " (refused)"}`;
    $("status").dataset.status = String(run.status);
    $("warnings").hidden = notes === "";
    $("warnings-text").textContent = notes;
    showReports(text, options["--lp"] && !options["--tableau"]);
  } catch (error) {
    showVerdict("", "", -1, options);
    $("verdict-detail").textContent = `The solver stopped: ${error}`;
    $("status").textContent = "The solver crashed";
    $("status").dataset.status = "crashed";
    $("reports").replaceChildren();
  } finally {
    solveButton.disabled = false;
  }
  $("result").hidden = false;
  // For the page's test: how long the run and its first reports took, and how many runs ended.
  const root = document.documentElement.dataset;
  root.solveMs = (performance.now() - started).toFixed(1);
  root.runs = String(Number(root.runs ?? 0) + 1);
}

$("download").addEventListener("click", () => {
  const url = URL.createObjectURL(new Blob([lastOutput.text], { type: "text/plain;charset=utf-8" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = lastOutput.name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
});
solveButton.addEventListener("click", solve);
document.addEventListener("keydown", (event) => {
  if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    solve();
  }
});

async function compile() {
  const response = fetch("dsimplex.wasm");
  try {
    return await WebAssembly.compileStreaming(response);
  } catch {
    // A server that sends the module with another type than application/wasm.
    return WebAssembly.compile(await (await fetch("dsimplex.wasm")).arrayBuffer());
  }
}

async function start() {
  restoreSettings();
  const saved = localStorage.getItem(STORAGE_KEY);
  const examples = loadExamples();
  if (saved !== null) problem.value = saved;
  module = await compile();
  await examples;
  if (saved === null) {
    const menu = $("example");
    menu.value = "textbook.txt";
    menu.dispatchEvent(new Event("change"));
  }
  solveButton.disabled = false;
  $("loading").textContent = "";
  document.documentElement.dataset.readyMs = performance.now().toFixed(1);
}

start().catch((error) => {
  $("loading").textContent = `The solver could not be loaded: ${error}`;
});
