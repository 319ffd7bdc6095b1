// The page: takes the problem from the text area, a file or an example, runs the module on it
// and shows the reports as the program prints them, the verdict, the warnings and the status.
// The program's text is always put in as text, never as HTML.
import { programArguments, runModule } from "./dsimplex.js";

const STORAGE_KEY = "dsimplex.problem";
// What one "show more" adds: twenty reports, or fewer where they are large.
const REPORTS_AT_ONCE = 20;
const CHARACTERS_AT_ONCE = 200_000;
const TYPED_NAME = "problem.txt";

const $ = (id) => document.getElementById(id);
const problem = $("problem");
const solveButton = $("solve");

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

// The file as loaded, kept until the text area is edited, so that its bytes go to the program
// exactly as they are.
let loaded = null;
let module = null;
let lastOutput = { text: "", name: TYPED_NAME };

/** The program's options as the page's controls set them; none yet beyond the file. */
function chosenOptions() {
  return {};
}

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
    menu.append(option);
  }
  menu.addEventListener("change", async () => {
    if (!menu.value) return;
    const bytes = new Uint8Array(await (await fetch(`examples/${menu.value}`)).arrayBuffer());
    setProblem(cp1251.decode(bytes), { name: menu.value, bytes });
    problem.focus();
  });
}

// A name from the user's computer goes to the program only when it is plain ASCII: the page
// shows the program's text as Windows-1251.
function safeName(name) {
  return /^[A-Za-z0-9._-]{1,100}$/.test(name) ? name : TYPED_NAME;
}

$("file").addEventListener("change", async (event) => {
  const [file] = event.target.files;
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  setProblem(cp1251.decode(bytes), { name: safeName(file.name), bytes });
  $("example").value = "";
});

problem.addEventListener("input", () => {
  loaded = null;
  $("example").value = "";
  localStorage.setItem(STORAGE_KEY, problem.value);
});

// Reports begin at a line "[N]"; each goes into a block of its own, so that a long run shows
// its first reports at once and the rest on request. Joined, the blocks are the text itself.
function splitReports(text) {
  return text.split(/(?<=\n)(?=\[\d+\]\n)/);
}

// The pivot cell: the number marked "*" in a table row, up to the bar before it.
function reportBlock(text) {
  const pre = document.createElement("pre");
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

function showReports(text) {
  const container = $("reports");
  const more = $("more");
  const reports = splitReports(text);
  let shown = 0;
  const showNext = () => {
    const fragment = document.createDocumentFragment();
    let characters = 0;
    const first = shown;
    while (shown < reports.length && shown - first < REPORTS_AT_ONCE && (shown === first || characters < CHARACTERS_AT_ONCE)) {
      fragment.append(reportBlock(reports[shown]));
      characters += reports[shown].length;
      shown += 1;
    }
    container.append(fragment);
    more.hidden = shown >= reports.length;
    more.textContent = `Show more (${shown} of ${reports.length} reports shown)`;
  };
  container.replaceChildren();
  more.onclick = showNext;
  showNext();
}

// The verdict and, for an optimum, the last plan and value, at the top.
function showVerdict(text, status) {
  const box = $("verdict");
  const lines = text.split("\n").filter((line) => line.trim() !== "");
  let kind = "none";
  let title = "No verdict: see the reports and the notes.";
  let detail = "";
  if (status !== 0) {
    kind = "refused";
    title = "The problem was not solved.";
    detail = lines[0] ?? "";
  } else {
    const found = VERDICTS.find(([, line]) => lines.includes(line));
    if (found) {
      [kind, , title] = found;
      detail = found[1];
      if (kind === "optimal") {
        const plan = lines.findLast((line) => line.startsWith("X="));
        const value = lines.findLast((line) => line.startsWith("Z="));
        detail += `\n${plan ?? ""}\n${value ?? ""}`;
      }
    }
  }
  box.className = `verdict ${kind}`;
  box.dataset.verdict = kind;
  $("verdict-text").textContent = title;
  $("verdict-detail").textContent = detail;
}

async function solve() {
  if (!module) return;
  const started = performance.now();
  const source = loaded ?? { name: TYPED_NAME, bytes: toBytes(problem.value) };
  solveButton.disabled = true;
  try {
    const run = await runModule(module, programArguments(source.name, chosenOptions()), source.name, source.bytes);
    const text = cp1251.decode(run.stdout);
    const notes = cp1251.decode(run.stderr);
    lastOutput = { text, name: source.name.replace(/\.txt$/, "") + "-output.txt" };
    showVerdict(text, run.status);
    $("status").textContent = `Exit status ${run.status}${run.status === 0 ? " (solved)" : " (refused)"}`;
    $("status").dataset.status = String(run.status);
    $("warnings").hidden = notes === "";
    $("warnings-text").textContent = notes;
    showReports(text);
  } catch (error) {
    showVerdict("", -1);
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
