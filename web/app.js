// The page: takes the problem (a problem file or an LP) from the text area, a file or an example,
// runs the module on it in a worker with --json and the options the controls set, and shows the
// reports as the program prints them (each object's text), and the verdict, X, Z, the answer,
// the warnings and the status from the objects' fields, never from the text. The program's text
// is always put in as text, never as HTML. The page and the program speak the same language, the
// browser's unless the user chose one.
import { showCheck } from "./check.js";
import { programArguments, runModule } from "./dsimplex.js";
import { LANGUAGES, browserLanguage, fillText, textsOf } from "./texts.js";

const STORAGE_KEY = "dsimplex.problem";
const SETTINGS_KEY = "dsimplex.settings";
// What one "show more" adds: twenty reports, or fewer where they are large.
const REPORTS_AT_ONCE = 20;
const CHARACTERS_AT_ONCE = 200_000;
// A run that takes longer than this shows that it is busy.
const BUSY_AFTER_MS = 200;
// The largest pass count the program takes.
const MOST_PASSES = 9223372036854775807n;
// The name the program sees for typed text; an LP's name ends in .lp.
const TYPED_NAMES = { problem: "problem.txt", lp: "problem.lp" };

const $ = (id) => document.getElementById(id);
const problem = $("problem");
const solveButton = $("solve");
const tableauBox = $("tableau");
const exactBox = $("exact");
const passesField = $("passes");
const formatChoices = [...document.querySelectorAll('input[name="format"]')];
const modeChoices = [...document.querySelectorAll('input[name="mode"]')];
const workBox = $("work");
// The name the program sees for the student's work.
const WORK_NAME = "work.txt";

// A problem file typed in goes to the program as Windows-1251 bytes (a character that
// Windows-1251 lacks becomes "?"), as the program reads such files; an LP typed in goes as
// UTF-8, whose ≤, ≥, −, ×, decimal commas and Cyrillic letters the LP reader names in its hints.
const cp1251 = new TextDecoder("windows-1251");
const toBytes = (() => {
  const table = new Map();
  const all = cp1251.decode(Uint8Array.from({ length: 256 }, (_, i) => i));
  [...all].forEach((character, byte) => table.set(character.charCodeAt(0), byte));
  // A code unit at a time, ASCII straight through: a pasted problem may be megabytes long. A
  // character beyond U+FFFF (two code units) is one "?", as any other Windows-1251 lacks.
  return (text) => {
    const bytes = new Uint8Array(text.length);
    let length = 0;
    for (let i = 0; i < text.length; i += 1) {
      const code = text.charCodeAt(i);
      if (code >= 0xd800 && code < 0xdc00 && i + 1 < text.length) {
        const next = text.charCodeAt(i + 1);
        if (next >= 0xdc00 && next < 0xe000) i += 1;
      }
      bytes[length++] = code < 0x80 ? code : (table.get(code) ?? 0x3f);
    }
    return bytes.subarray(0, length);
  };
})();
const utf8 = new TextDecoder("utf-8", { fatal: true });

// An opened file's text: UTF-8 where its bytes are valid UTF-8 (a byte order mark dropped),
// else Windows-1251.
function decodeFile(bytes) {
  try {
    return utf8.decode(bytes).replace(/^\uFEFF/, "");
  } catch {
    return cp1251.decode(bytes);
  }
}

// The language the user chose on the page, if any, and the one in use.
let chosenLanguage = null;
let language = "en";
let t = textsOf(language);
// The program's own line heads on standard error, by a message's kind, in the run's language.
const MESSAGE_HEADS = { warning: "said.warningHead", note: "said.noteHead", message: "said.messageHead" };
// An optimum's variables are shown with the verdict when there are this many or fewer, and at
// most this many entries of X.
const VARIABLES_IN_VERDICT = 10;
const X_IN_VERDICT = 20;

// The file as loaded, kept until the text area is edited, so that its bytes go to the program
// exactly as they are.
let loaded = null;
let module = null;
let lastOutput = { text: "", name: TYPED_NAMES.problem };
// The run in progress: its worker, and what it has sent so far.
let running = null;
// The run whose result the page shows, so that a change of language can show it again.
let shownRun = null;
// The solver's loading: "loading", "ready", or the error it failed with.
let loadState = "loading";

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
    "--json": true,
  };
}

function saveSettings() {
  const settings = {
    format: chosenFormat(),
    tableau: tableauBox.checked,
    exact: exactBox.checked,
    passes: passesField.value,
    mode: chosenMode(),
    ...(chosenLanguage ? { language: chosenLanguage } : {}),
  };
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
  if (modeChoices.some((choice) => choice.value === settings.mode))
    for (const choice of modeChoices) choice.checked = choice.value === settings.mode;
  chosenLanguage = LANGUAGES.includes(settings.language) ? settings.language : null;
  language = chosenLanguage ?? browserLanguage(navigator.languages?.length ? [...navigator.languages] : [navigator.language ?? ""]);
  t = textsOf(language);
  showFormat();
  showMode();
}

function chosenMode() {
  return modeChoices.find((choice) => choice.checked)?.value ?? "solve";
}

// Check mode: the work's box, and the one button checks; the run's options do not apply.
function showMode() {
  const check = chosenMode() === "check";
  $("work-area").hidden = !check;
  document.querySelector(".options").hidden = check;
  showSolveButton();
}

function showSolveButton() {
  solveButton.textContent = t(running ? "button.cancel" : chosenMode() === "check" ? "button.check" : "button.solve");
}

// The page's own texts in its language, from the catalogue; the shown result again in it.
function showTexts() {
  document.documentElement.lang = language;
  document.title = t("title");
  for (const element of document.querySelectorAll("[data-text]")) fillText(element, t(element.dataset.text));
  for (const element of document.querySelectorAll("[data-text-label]")) element.label = t(element.dataset.textLabel);
  for (const element of document.querySelectorAll("[data-text-aria-label]")) element.setAttribute("aria-label", t(element.dataset.textAriaLabel));
  for (const button of document.querySelectorAll("[data-language]")) button.setAttribute("aria-pressed", String(button.dataset.language === language));
  showSolveButton();
  showFormatHint();
  $("loading").textContent = loadState === "loading" ? t("loading") : loadState === "ready" ? "" : t("load.failed", { error: loadState });
}

// A new language at once: the page's texts, and the result in it. A run's report is the
// program's text, so a run in progress starts again and a finished one runs again; one that
// did not run to its end (refused by the page, cancelled, crashed) is only shown again.
function setLanguage(code) {
  if (code === language && chosenLanguage === code) return;
  chosenLanguage = code;
  language = code;
  t = textsOf(language);
  saveSettings();
  showTexts();
  if (running) {
    const { worker, run } = running;
    worker.terminate();
    clearTimeout(run.busyTimer);
    running = null;
    startRun(run.request);
  } else if (shownRun) {
    const run = shownRun;
    if (run.refusal || run.cancelled || run.crashed) finish(run);
    else startRun(run.request);
  }
}
for (const button of document.querySelectorAll("[data-language]")) button.addEventListener("click", () => setLanguage(button.dataset.language));

for (const choice of modeChoices) choice.addEventListener("change", () => {
  showMode();
  saveSettings();
});

for (const control of [...formatChoices, tableauBox, exactBox]) control.addEventListener("change", () => {
  showFormat();
  saveSettings();
});
passesField.addEventListener("input", saveSettings);

function setProblem(text, source) {
  problem.value = text;
  loaded = source;
  localStorage.setItem(STORAGE_KEY, text);
  showFormatHint();
  showLineNumbers();
}

// The line numbers beside the problem, the refused line marked; none past a size where they
// would cost more than they help.
const MOST_NUMBERED_LINES = 20_000;
function showLineNumbers(marked = 0) {
  const gutter = $("gutter");
  let lines = 1;
  for (let at = problem.value.indexOf("\n"); at >= 0 && lines <= MOST_NUMBERED_LINES; at = problem.value.indexOf("\n", at + 1)) lines += 1;
  if (lines > MOST_NUMBERED_LINES) {
    gutter.replaceChildren();
    return;
  }
  const numbers = Array.from({ length: lines }, (_, k) => String(k + 1));
  if (marked >= 1 && marked <= lines) {
    const mark = document.createElement("mark");
    mark.textContent = numbers[marked - 1];
    gutter.replaceChildren(numbers.slice(0, marked - 1).map((n) => n + "\n").join(""), mark, numbers.slice(marked).map((n) => "\n" + n).join(""));
    // The marked line in sight.
    const lineHeight = parseFloat(getComputedStyle(problem).lineHeight);
    problem.scrollTop = Math.max(0, (marked - 3) * lineHeight);
  } else {
    gutter.textContent = numbers.join("\n");
  }
  gutter.scrollTop = problem.scrollTop;
}
problem.addEventListener("scroll", () => {
  $("gutter").scrollTop = problem.scrollTop;
});

// An LP under "Problem file", or a problem file under "LP": one line that says so.
function showFormatHint() {
  const text = problem.value.replace(/^(\s*\\[^\n]*\n)*/, "").trimStart();
  const looksLp = /^(max|min)/i.test(text);
  const looksProblem = /^[-+.\d]/.test(text);
  const format = chosenFormat();
  const hint = $("format-hint");
  hint.textContent = format === "problem" && looksLp ? t("formatHint.lp") : format === "lp" && looksProblem ? t("formatHint.problem") : "";
  hint.hidden = hint.textContent === "";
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
  const load = async () => {
    if (!menu.value) return;
    const name = menu.value;
    const bytes = new Uint8Array(await (await fetch(`examples/${name}`)).arrayBuffer());
    setFormat(name.endsWith(".lp") ? "lp" : "problem");
    setProblem(decodeFile(bytes), { name, bytes });
  };
  // A choice is committed by the pointer, by Enter or by leaving the menu; the arrow keys only
  // browse it, and the focus stays where it is.
  let browsing = false;
  let committed = menu.value;
  menu.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      browsing = false;
      if (menu.value !== committed) {
        committed = menu.value;
        load();
      }
    } else if (event.key.startsWith("Arrow") || event.key === "Home" || event.key === "End") browsing = true;
  });
  menu.addEventListener("change", () => {
    if (browsing) return;
    committed = menu.value;
    load();
  });
  menu.addEventListener("blur", () => {
    browsing = false;
    if (menu.value !== committed) {
      committed = menu.value;
      load();
    }
  });
  menu.loadChosen = () => {
    committed = menu.value;
    return load();
  };
}

// A name from the user's computer goes to the program only when it is plain ASCII.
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
  setProblem(decodeFile(bytes), { name: safeName(file.name) ?? TYPED_NAMES[chosenFormat()], bytes });
  $("example").value = "";
});

problem.addEventListener("input", () => {
  loaded = null;
  $("example").value = "";
  localStorage.setItem(STORAGE_KEY, problem.value);
  showFormatHint();
  showLineNumbers();
});
for (const choice of formatChoices) choice.addEventListener("change", showFormatHint);

// The blocks of an LP run that carry a label of their own.
const PART_LABELS = { map: "part.map", answer: "part.answer" };
// A block longer than this shows its start and a button for the rest: a report of a very large
// problem is megabytes of text, which no one reads in a page and which the page would take
// seconds to lay out.
const BLOCK_CHARACTERS = 200_000;

// One block of the program's text; the pivot cell, the number marked "*" in a table row up to
// the bar before it, is highlighted.
function textBlock(text, part, id = "") {
  const pre = document.createElement("pre");
  pre.className = part;
  if (id) pre.id = id;
  if (PART_LABELS[part]) {
    pre.dataset.label = t(PART_LABELS[part]);
    pre.setAttribute("aria-label", t(PART_LABELS[part]));
  }
  if (text.length > BLOCK_CHARACTERS) {
    const cut = text.lastIndexOf("\n", BLOCK_CHARACTERS) + 1 || BLOCK_CHARACTERS;
    fillBlock(pre, text.slice(0, cut));
    const rest = document.createElement("button");
    rest.type = "button";
    rest.className = "rest";
    rest.textContent = t("block.rest", { count: (text.length - cut).toLocaleString(language) });
    rest.onclick = () => {
      rest.remove();
      fillBlock(pre, text.slice(cut));
    };
    pre.append(rest);
    return pre;
  }
  fillBlock(pre, text);
  return pre;
}

function fillBlock(pre, text) {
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
}

// The blocks of a run as its objects give them: an LP's column map and the banner (the start's
// text), each report, the verdict's line and an LP's answer (the end's text).
function blocksOf(run) {
  const blocks = [];
  const lpRun = run.start?.options.lp && run.start.lp;
  let banner = run.start?.text ?? "";
  if (lpRun) {
    const mapEnd = banner.indexOf("\n\n");
    blocks.push({ text: banner.slice(0, mapEnd + 2), part: "map" });
    banner = banner.slice(mapEnd + 2);
  }
  if (banner) blocks.push({ text: banner, part: "banner" });
  run.reports.forEach((report, k) => {
    blocks.push({ text: report.text, part: "report", number: report.number });
    if (k === run.first - 1 && run.omitted > 0) {
      blocks.push({ text: `${t("reports.gap", { count: run.omitted })}\n`, part: "gap" });
    }
  });
  const end = run.end;
  if (end?.type === "end") {
    if (lpRun) {
      // The verdict's line, if any, and the blank line stay with the last report; the answer
      // follows.
      const answerAt = (end.verdict ? end.text.indexOf("\n", 1) + 1 : 0) + 1;
      if (run.reports.length) blocks[blocks.length - 1].text += end.text.slice(0, answerAt);
      blocks.push({ text: end.text.slice(answerAt), part: "answer" });
    } else if (run.reports.length) {
      blocks[blocks.length - 1].text += end.text;
    }
  } else if (end?.type === "tableau" || end?.type === "work_check") {
    blocks.push({ text: end.text, part: "report" });
  }
  return blocks.filter((block) => block.text !== "");
}

function showReports(run) {
  const container = $("reports");
  const more = $("more");
  const jump = $("jump");
  const blocks = blocksOf(run);
  const reportCount = run.reports.length + run.omitted;
  let shown = 0;
  const showNext = (all = false) => {
    const fragment = document.createDocumentFragment();
    let characters = 0;
    let added = 0;
    const first = shown;
    while (shown < blocks.length && (all || (added < REPORTS_AT_ONCE && (shown === first || characters < CHARACTERS_AT_ONCE)))) {
      fragment.append(textBlock(blocks[shown].text, blocks[shown].part, `block-${shown}`));
      characters += blocks[shown].text.length;
      if (blocks[shown].part === "report") added += 1;
      shown += 1;
    }
    container.append(fragment);
    more.hidden = shown >= blocks.length;
    const reportsShown = blocks.slice(0, shown).filter((block) => block.part === "report").length;
    more.textContent = t("reports.more", { shown: reportsShown, total: run.reports.length });
    jump.hidden = shown >= blocks.length;
  };
  container.replaceChildren();
  more.onclick = () => showNext();
  // The last report and the answer, at once: every block before them is put in place first,
  // a few at a time, so that no task holds the page for long.
  jump.onclick = async () => {
    while (shown < blocks.length) {
      showNext();
      await new Promise((done) => setTimeout(done, 0));
    }
    $(`block-${blocks.length - 1}`)?.scrollIntoView({ block: "start" });
    $(`block-${blocks.length - 1}`)?.focus?.();
  };
  showNext();
  $("report-count").textContent = run.omitted > 0 ? t("reports.kept", { total: reportCount, first: run.first, last: run.reports.length - run.first }) : "";
}

// Two decimals as the reports print a float: the float's exact value (the JSON number is its
// shortest text, so it is read back to the float first), rounded half away from zero.
const decimals = (value) => {
  if (typeof value === "string") return value;
  const float = Math.fround(value);
  return Math.abs(float) < 1e17 ? float.toFixed(2) : String(float);
};
// A fraction "p/q" with two decimals, rounded half away from zero, for a float run's answer.
function fractionDecimals(text) {
  const [p, q = "1"] = text.split("/");
  const negative = p.startsWith("-");
  const n = BigInt(negative ? p.slice(1) : p);
  const d = BigInt(q);
  const hundredths = (200n * n + d) / (2n * d);
  const digits = hundredths.toString().padStart(3, "0");
  return `${negative ? "-" : ""}${digits.slice(0, -2)}.${digits.slice(-2)}`;
}

// The verdict box: the verdict, and for an optimum its plan and value, or an LP's answer; where
// the check found the run's verdict wrong, the problem's answer first and the run's below.
function showVerdict(run) {
  const box = $("verdict");
  const end = run.end;
  const exact = run.request.options["--exact"];
  // The program's own words, in the language it ran in.
  const said = textsOf(run.request.language);
  let kind = "none";
  let title = t("verdict.none");
  const detail = [];
  if (run.refusal) {
    kind = "refused";
    title = t("verdict.notSolved");
    detail.push(t(run.refusal.key, run.refusal.values));
  } else if (!end || end.type === "error") {
    kind = "refused";
    title = t("verdict.notSolved");
    // The reason first: the program's message, not its "Error in file" line.
    const reason = end?.messages.find((m) => m.kind === "message")?.text ?? end?.text.trim() ?? "";
    detail.push(
      reason
        .replace(/^(Error in file|Ошибка в файле) .*?: /, "")
        .replace(/^Error open file (.*)\.$/, "cannot open $1")
        .replace(/^Ошибка открытия файла (.*)\.$/, "не удаётся открыть $1"),
    );
  } else if (end.type === "tableau") {
    kind = "tableau";
    title = t("verdict.tableau");
    detail.push(t("verdict.tableauDetail", { option: t("tableau.label") }));
  } else {
    const check = end.verification;
    const wrong = check && (check.result === "wrongVerdict" || check.result === "notOptimum");
    const verdict = wrong ? check.answer.verdict : end.verdict;
    if (verdict) [kind, title] = [verdict, t(`verdict.${verdict}`)];
    if (wrong) {
      title = t("verdict.problemAnswer", { verdict: t(`verdict.${verdict}`).toLocaleLowerCase(language) });
      detail.push(check.result === "notOptimum"
        ? t("verdict.notOptimum", { verdict: said(`said.${end.verdict}`) })
        : t("verdict.otherwise", { verdict: end.verdict ? said(`said.${end.verdict}`) : t("verdict.noVerdict") }));
    } else if (end.verdict) {
      detail.push(said(`said.${end.verdict}`));
    }
    const last = run.reports.at(-1);
    const lp = run.start?.lp;
    if (verdict === "optimal" && lp && end.answer) {
      // The answer's values: fractions where the check decided them (or the run was exact), else
      // doubles, not floats, which toFixed rounds as they are.
      const value = (v) => (exact ? String(v) : typeof v === "string" ? fractionDecimals(v) : v.toFixed(2));
      if (end.answer.variables.length <= VARIABLES_IN_VERDICT) {
        for (const variable of end.answer.variables) detail.push(`  ${variable.name} = ${value(variable.value)}`);
      }
      const sense = said(lp.objective.sense === "maximize" ? "said.maximum" : "said.minimum");
      detail.push(`${sense}: ${end.answer.objective.name} = ${value(end.answer.objective.value)}`);
    } else if (verdict === "optimal" && wrong && check.answer.z) {
      detail.push(`Z = ${exact ? check.answer.z.fraction : check.answer.z.decimal}`);
    } else if (verdict === "optimal" && last) {
      // A long X is cut: its entries are all in the last report.
      const shownX = last.x.slice(0, X_IN_VERDICT).map(decimals);
      if (last.x.length > X_IN_VERDICT) shownX.push(t("verdict.xMore", { count: last.x.length - X_IN_VERDICT }));
      detail.push(`X = (${shownX.join(", ")})`, `Z = ${decimals(last.z)}`);
    } else if (!verdict) {
      // The pass limit, or an exact run's bound, which its note names.
      const limit = run.start?.options.passLimit;
      detail.push(end.exitStatus === 0 && end.passes === limit
        ? t("verdict.passLimit", { passes: end.passes })
        : t("verdict.stopped", { reason: end.messages.find((m) => m.kind === "note")?.text ?? t("verdict.runStopped") }));
    }
  }
  box.className = `verdict ${kind}`;
  box.dataset.verdict = kind;
  $("verdict-text").textContent = title;
  $("verdict-detail").textContent = detail.join("\n");
}

function showWarnings(run) {
  const end = run.end;
  const said = textsOf(run.request.language);
  const lines = end?.type === "end" ? end.messages.map((m) => `${said(MESSAGE_HEADS[m.kind])}${m.text}\n`).join("") : "";
  $("warnings").hidden = lines === "";
  $("warnings-text").textContent = lines;
}

// What the page itself refuses before a run: an empty box, a pass count that is no whole number
// from 1. A refusal is its text's key and values, so that it shows in whichever language.
function pageRefusal(options) {
  if (problem.value.trim() === "" && !loaded) return { key: "refusal.emptyProblem" };
  if (chosenMode() === "check") return workBox.value.trim() === "" ? { key: "refusal.emptyWork" } : null;
  const passes = options["--passes"];
  if (passes !== undefined && (!/^[1-9]\d*$/.test(passes) || BigInt(passes) > MOST_PASSES)) {
    return { key: "refusal.passes", values: { passes } };
  }
  return null;
}

function finish(run) {
  running = null;
  shownRun = run;
  showSolveButton();
  solveButton.classList.remove("cancel");
  clearTimeout(run.busyTimer);
  $("busy").hidden = true;
  $("progress").textContent = "";
  const end = run.end;
  const status = run.refusal ? null : run.crashed ? "crashed" : run.cancelled ? "cancelled" : (end?.exitStatus ?? run.status);
  const stem = run.name.replace(/\.(txt|lp)$/, "");
  const texts = [run.start?.text ?? "", ...run.reports.map((r) => r.text), end?.text ?? ""];
  lastOutput = { text: run.omitted === 0 ? texts.join("") : null, name: `${stem}-${run.request.options["--tableau"] ? "tableau" : "output"}.txt` };
  $("download").disabled = lastOutput.text === null;
  $("download-hint").textContent = lastOutput.text === null ? t("download.tooLong") : "";
  if (run.cancelled) {
    $("status").textContent = t("status.cancelled", { count: run.progress });
  } else if (run.crashed) {
    $("status").textContent = t("status.crashed");
  } else if (run.refusal) {
    $("status").textContent = t("status.notRun");
  } else {
    const meaning = run.end?.type === "work_check" ? ["status.right", "status.slip", "status.unfinished"][status] ?? "status.unchecked" : status === 0 ? "status.solved" : "status.refused";
    $("status").textContent = t("status.exit", { status, meaning: t(meaning) });
  }
  $("status").dataset.status = String(status);
  if (run.end?.type === "work_check") {
    showWorkVerdict(run.end);
    showCheck($("check"), run.end, t);
  } else {
    $("check").hidden = true;
    showVerdict(run);
  }
  if (run.crashed) $("verdict-detail").textContent = t("verdict.crashed", { error: run.crashed });
  if (run.cancelled) {
    $("verdict-text").textContent = t("verdict.cancelled");
    $("verdict").className = "verdict none";
    $("verdict").dataset.verdict = "cancelled";
    $("verdict-detail").textContent = t("verdict.cancelledDetail", { count: run.progress });
  }
  showWarnings(run);
  showReports(run);
  showLineNumbers(end?.type === "error" ? (end.line ?? 0) : 0);
  $("result").hidden = false;
  // For the page's test: how long the run and its first reports took, and how many runs ended.
  const root = document.documentElement.dataset;
  root.solveMs = (performance.now() - run.started).toFixed(1);
  root.runs = String(Number(root.runs ?? 0) + 1);
}

// What a run is asked to do, from the controls as they stand: the problem, the work and the
// options, or the page's own refusal. The language is the page's when it runs.
function currentRequest() {
  const format = chosenFormat();
  const options = chosenOptions();
  const name = programName(loaded, format);
  const refusal = pageRefusal(options);
  if (refusal) return { options, name, refusal };
  const bytes = loaded?.bytes ?? (format === "lp" ? new TextEncoder().encode(problem.value) : toBytes(problem.value));
  // The work goes as UTF-8, which the program reads as such.
  const work = chosenMode() === "check" ? new TextEncoder().encode(workBox.value) : null;
  return { options, name, bytes, work };
}

// The program's arguments for `asked` in `code`.
function argumentsOf(asked, code) {
  const { options, name } = asked;
  if (!asked.work) return programArguments(name, { ...options, "--lang": code });
  return ["dsimplex", "--json", "--lang", code, ...(options["--lp"] ? ["--lp"] : []), "--check", WORK_NAME, name];
}

function solve() {
  if (!module) return;
  if (running) {
    cancel();
    return;
  }
  startRun(currentRequest());
}

// Runs `asked` in the page's language, in a worker of its own.
function startRun(asked) {
  const started = performance.now();
  const { name, bytes, work } = asked;
  const run = { name, request: { ...asked, language }, started, start: null, reports: [], first: 0, omitted: 0, end: null, progress: 0 };
  if (asked.refusal) {
    run.refusal = asked.refusal;
    finish(run);
    return;
  }
  const worker = new Worker("worker.js", { type: "module" });
  running = { worker, run };
  showSolveButton();
  solveButton.classList.add("cancel");
  run.busyTimer = setTimeout(() => {
    $("busy").hidden = false;
  }, BUSY_AFTER_MS);
  worker.onmessage = ({ data }) => {
    if (data.type === "object") {
      const object = data.object;
      if (object.type === "start") run.start = object;
      else if (object.type === "report") run.reports.push(object);
      else run.end = object;
      run.progress = Math.max(run.progress, run.reports.length);
    } else if (data.type === "progress") {
      run.progress = data.reports;
    } else if (data.type === "done") {
      run.first = run.reports.length;
      run.reports.push(...data.tail);
      run.omitted = data.omitted;
      run.status = data.status;
      worker.terminate();
      finish(run);
      return;
    } else if (data.type === "crashed") {
      run.crashed = data.error;
      worker.terminate();
      finish(run);
      return;
    }
    const limit = run.start?.options.passLimit;
    $("progress").textContent = limit ? t("progress", { pass: run.progress, limit }) : "";
  };
  worker.onerror = (event) => {
    run.crashed = event.message || t("worker.failed");
    worker.terminate();
    finish(run);
  };
  const others = work ? [[WORK_NAME, work]] : [];
  worker.postMessage({ module, args: argumentsOf(asked, language), name, bytes, others });
}

// The check's verdict box, from the work_check object's fields.
function showWorkVerdict(check) {
  const titles = {
    0: t("work.right", { verdict: check.verdict ?? t("verdict.noVerdict") }),
    1: t("work.slip"),
    2: t("work.unfinished"),
  };
  const kinds = { 0: "optimal", 1: "refused", 2: "none" };
  $("verdict").className = `verdict ${kinds[check.exitStatus] ?? "none"}`;
  $("verdict").dataset.verdict = ["right", "slip", "unfinished"][check.exitStatus] ?? "unchecked";
  $("verdict-text").textContent = titles[check.exitStatus] ?? t("work.unchecked");
  const next = check.nextPivot;
  const slips = check.findings.filter((f) => f.slip).length;
  $("verdict-detail").textContent = next
    ? t("work.nextPivot", next)
    : slips > 0 ? t(slips === 1 ? "work.findingsOne" : "work.findingsMany", { count: slips, steps: check.steps }) : "";
}

// The template: the problem's starting tableau as a work to fill in, from the program.
async function fillTemplate() {
  if (!module) return;
  const format = chosenFormat();
  const name = programName(loaded, format);
  const bytes = loaded?.bytes ?? (format === "lp" ? new TextEncoder().encode(problem.value) : toBytes(problem.value));
  const run = await runModule(module, ["dsimplex", "--lang", language, ...(format === "lp" ? ["--lp"] : []), "--template", name], name, bytes);
  const text = new TextDecoder().decode(run.stdout);
  if (run.status === 0) workBox.value = text;
  else $("work-hint").dataset.error = text.trim();
}
$("template").addEventListener("click", () => {
  fillTemplate().catch((error) => {
    $("work-hint").dataset.error = String(error);
  });
});

// Stops the run at once: its worker is ended, and what it sent stays on the page.
function cancel() {
  const { worker, run } = running;
  worker.terminate();
  run.cancelled = true;
  run.first = run.reports.length;
  finish(run);
}

$("download").addEventListener("click", () => {
  if (lastOutput.text === null) return;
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
    if (!running) solve();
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
  showTexts();
  const saved = localStorage.getItem(STORAGE_KEY);
  const examples = loadExamples();
  if (saved !== null) problem.value = saved;
  showFormatHint();
  showLineNumbers();
  module = await compile();
  await examples;
  if (saved === null) {
    const menu = $("example");
    menu.value = "textbook.txt";
    await menu.loadChosen();
  }
  solveButton.disabled = false;
  $("template").disabled = false;
  loadState = "ready";
  $("loading").textContent = "";
  document.documentElement.dataset.readyMs = performance.now().toFixed(1);
}

start().catch((error) => {
  loadState = String(error);
  $("loading").textContent = t("load.failed", { error: loadState });
});
