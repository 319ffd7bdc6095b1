// The page's own texts in Russian and in English: one plain object per language, the same keys in
// both, `{name}` marking a value put in. A text may mark words as <code> or <kbd>; nothing else in
// it is markup. The "said." keys are the program's own words (its verdict lines, an LP's optimum),
// which the verdict box repeats as the run printed them.

export const LANGUAGES = ["ru", "en"];

export const TEXTS = {
  ru: {
    title: "dsimplex: симплекс-метод по шагам",
    intro:
      "Решает одну задачу линейного программирования, заданную симплекс-таблицей или в формате LP, " +
      "и показывает каждый шаг: двойственный симплекс-метод, пока есть отрицательная правая часть, " +
      "затем прямой. Всё считается на этой странице; задача никуда не отправляется.",
    "language.group": "Язык страницы и отчётов",
    "problem.heading": "Задача",
    "format.legend": "Формат",
    "format.problem": "Файл задачи (таблица числами)",
    "format.lp": "LP (формат CPLEX LP, <code>--lp</code>)",
    "example.label": "Пример",
    "example.choose": "Выберите пример…",
    "example.problems": "Файлы задач",
    "example.lps": "Задачи LP",
    "file.label": "Открыть файл задачи или LP",
    "problem.label.problem": "Файл задачи: числа через пробел",
    "problem.label.lp": "LP: формат CPLEX LP",
    "hint.problem":
      "По порядку: число коэффициентов целевой функции и сами коэффициенты; число столбцов и число " +
      "строк; коэффициенты каждой строки и её правая часть; базисный столбец каждой строки (считая " +
      "с 1); при желании 0 — компактная таблица. Z = c·x максимизируется.",
    "hint.lp":
      "<code>maximize</code> или <code>minimize</code> и целевая функция (<code>obj: 3 x + 2 y</code>); " +
      "<code>subject to</code> и ограничения (<code>c1: x + y <= 4</code>, со знаком <=, >= или =); " +
      "при необходимости <code>bounds</code> (<code>x <= 3</code>, <code>1 <= y <= 5</code>, " +
      "<code>z free</code>); <code>end</code>. Переменная ≥ 0, если границы не задают иного; " +
      "<code>\\</code> начинает комментарий. Программа сама строит таблицу и показывает, какой " +
      "столбец что означает.",
    "mode.legend": "Что сделать",
    "mode.solve": "Решить",
    "mode.check": "Проверить моё решение",
    "work.heading": "Ваше решение",
    "work.hint":
      "Ваши таблицы по порядку: в каждой строке базисная переменная (<code>x3</code>), Ci, Bi и " +
      "элементы; строка Z — <code>Z - Z Δ1 Δ2 …</code>; дроби (<code>2/3</code>) или десятичные " +
      "числа; <code>*</code> после выбранного вами разрешающего элемента; в конце строка с вердиктом " +
      "(<code>optimal</code>, <code>unbounded</code>, <code>empty</code>). Можно вставить и отчёт " +
      "программы. Ничто не покидает браузер.",
    "work.template": "Начать с шаблона",
    "tableau.label": "Показать только файл таблицы",
    "tableau.hint": "Для LP: файл задачи, в который она превращается (<code>--tableau</code>), без решения",
    "exact.label": "Точные дроби",
    "exact.hint": "<code>--exact</code>: расчёт в точной арифметике, каждое число — дробь",
    "passes.label": "Число проходов",
    "passes.hint": "<code>--passes N</code>; пусто — 2 × число строк + 1",
    "button.solve": "Решить",
    "button.check": "Проверить",
    "button.cancel": "Отменить",
    "solve.hint":
      "<kbd>Ctrl</kbd>+<kbd>Enter</kbd> тоже запускает расчёт; пока он идёт, кнопка «Решить» " +
      "становится кнопкой «Отменить»",
    busy: "Идёт расчёт…",
    loading: "Загружается решатель…",
    "load.failed": "Не удалось загрузить решатель: {error}",
    "result.heading": "Результат",
    "warnings.heading": "Предупреждения и замечания",
    download: "Скачать вывод (текст UTF-8)",
    "download.tooLong": "Вывод слишком длинный, чтобы хранить его целиком, а для скачивания нужны все отчёты.",
    jump: "К последнему отчёту и ответу",
    "reports.hint":
      "Каждый отчёт — таблица после очередного прохода; выделенная ячейка — разрешающий элемент " +
      "следующего прохода.",
    "reports.more": "Показать ещё (показано отчётов: {shown} из {total})",
    "reports.kept": "Отчётов: {total}; страница хранит первые {first} и последние {last}.",
    "reports.gap": "… здесь пропущено отчётов: {count}; страница хранит первые и последние …",
    "block.rest": "Показать остаток блока (ещё символов: {count})",
    "part.map": "Столбцы задачи LP",
    "part.answer": "Ответ в терминах задачи LP",
    "formatHint.lp": "Похоже на задачу LP: выберите выше формат LP, чтобы решить её как LP.",
    "formatHint.problem": "Похоже на файл задачи: выберите выше «Файл задачи», чтобы решить его так.",
    "verdict.optimal": "План оптимален.",
    "verdict.unbounded": "Область допустимых решений не ограничена.",
    "verdict.empty": "Область допустимых решений пуста.",
    "verdict.none": "Вердикта нет: см. отчёты и замечания.",
    "verdict.notSolved": "Задача не решена.",
    "verdict.tableau": "Задача LP как файл задачи (без решения)",
    "verdict.tableauDetail": "Снимите флажок «{option}», чтобы решить её.",
    "verdict.problemAnswer": "Ответ задачи: {verdict}",
    "verdict.notOptimum": "Расчёт методом в одинарной точности остановился на Z, которое не оптимально: {verdict}",
    "verdict.otherwise": "Расчёт методом в одинарной точности закончился иначе: {verdict}",
    "verdict.noVerdict": "вердикта нет",
    "verdict.xMore": "… ещё {count} — в последнем отчёте",
    "verdict.passLimit": "Вердикта нет: исчерпан предел проходов ({passes}).",
    "verdict.stopped": "Вердикта нет: {reason}.",
    "verdict.runStopped": "расчёт остановлен",
    "verdict.cancelled": "Отменено: вердикта нет.",
    "verdict.cancelledDetail": "Расчёт остановлен; готово отчётов: {count}.",
    "verdict.crashed": "Решатель остановился: {error}",
    "said.optimal": "Опорный план оптимальный.",
    "said.unbounded": "Область допустимых решений разомкнутая.",
    "said.empty": "Область допустимых решений пустая.",
    "said.maximum": "Максимум",
    "said.minimum": "Минимум",
    "said.warningHead": "dsimplex: предупреждение: ",
    "said.noteHead": "dsimplex: замечание: ",
    "said.messageHead": "dsimplex: ",
    "refusal.emptyProblem": "Поле задачи пусто: введите или вставьте задачу, откройте файл или выберите пример.",
    "refusal.emptyWork": "Поле решения пусто: запишите свои таблицы или начните с шаблона.",
    "refusal.passes": "Число проходов должно быть целым числом от 1 (или пусто — тогда 2 × число строк + 1), а не «{passes}».",
    "status.cancelled": "Отменено; готово отчётов: {count}",
    "status.crashed": "Решатель завершился аварийно",
    "status.notRun": "Не запускалось",
    "status.exit": "Код завершения {status} ({meaning})",
    "status.solved": "решено",
    "status.refused": "отказ",
    "status.right": "верно",
    "status.slip": "есть ошибка",
    "status.unfinished": "не закончено",
    "status.unchecked": "не проверено",
    progress: "Проход {pass} из не более чем {limit}",
    "worker.failed": "сбой фонового потока",
    "work.right": "Верно и закончено: {verdict}.",
    "work.slip": "В решении есть ошибка: см. отмеченные ячейки.",
    "work.unfinished": "Пока всё верно, но решение не закончено.",
    "work.unchecked": "Решение не удалось проверить до конца.",
    "work.nextPivot": "Следующий разрешающий элемент: таблица [{tableau}], строка {row}, столбец {column}.",
    "work.findingsOne": "Замечаний: {count}, шагов: {steps}.",
    "work.findingsMany": "Замечаний: {count}, шагов: {steps}.",
    "finding.row": "строка {row}",
    "finding.column": "столбец {column}",
    "finding.wrote": "написано {written}",
    "finding.right": "верно {value}",
    "finding.start": "отличается от задачи",
    "finding.pivot": "разрешающий элемент",
    "finding.basis": "базис",
    "finding.shape": "строки или столбцы",
    "finding.cell": "неверное значение",
    "finding.evaluation": "неверная оценка",
    "finding.z": "неверное Z",
    "finding.verdict": "вердикт",
    "finding.unfilled": "не заполнено",
    "finding.tie": "замечание",
    "finding.convention": "замечание: знак строки Z",
  },
  en: {
    title: "dsimplex: the simplex method, step by step",
    intro:
      "Solves one linear program, given in simplex-tableau form or as an LP, and shows every step: " +
      "the dual simplex method while a right-hand side is negative, then the primal method. It runs " +
      "in this page; the problem is never sent anywhere.",
    "language.group": "Language of the page and the reports",
    "problem.heading": "Problem",
    "format.legend": "Format",
    "format.problem": "Problem file (the tableau as numbers)",
    "format.lp": "LP (the CPLEX LP format, <code>--lp</code>)",
    "example.label": "Example",
    "example.choose": "Choose an example…",
    "example.problems": "Problem files",
    "example.lps": "LPs",
    "file.label": "Open a problem file or an LP",
    "problem.label.problem": "Problem file: whitespace-separated numbers",
    "problem.label.lp": "LP: the CPLEX LP format",
    "hint.problem":
      "In order: the number of objective coefficients and the coefficients; the number of columns " +
      "and of rows; each row's coefficients and its right-hand side; each row's basic column (from " +
      "1); optionally 0 for the compact table. Z = c·x is maximised.",
    "hint.lp":
      "<code>maximize</code> or <code>minimize</code> and the objective (<code>obj: 3 x + 2 y</code>); " +
      "<code>subject to</code> and the rows (<code>c1: x + y <= 4</code>, with <=, >= or =); " +
      "optionally <code>bounds</code> (<code>x <= 3</code>, <code>1 <= y <= 5</code>, " +
      "<code>z free</code>); <code>end</code>. A variable is ≥ 0 unless its bounds say otherwise; " +
      "<code>\\</code> begins a comment. The program builds the tableau and shows which column is which.",
    "mode.legend": "What to do",
    "mode.solve": "Solve it",
    "mode.check": "Check my work",
    "work.heading": "Your work",
    "work.hint":
      "Your tableaux in order, each row its basic variable (<code>x3</code>), Ci, Bi and the " +
      "entries; the Z row <code>Z - Z Δ1 Δ2 …</code>; fractions (<code>2/3</code>) or decimals; " +
      "<code>*</code> after your pivot; a verdict line (<code>optimal</code>, <code>unbounded</code>, " +
      "<code>empty</code>) at the end; or paste a report of the program. Nothing leaves the browser.",
    "work.template": "Start from the template",
    "tableau.label": "Show the tableau file only",
    "tableau.hint": "With an LP: the problem file it becomes (<code>--tableau</code>), not solved",
    "exact.label": "Exact fractions",
    "exact.hint": "<code>--exact</code>: the run in exact arithmetic, every number a fraction",
    "passes.label": "Passes",
    "passes.hint": "<code>--passes N</code>; empty: 2 × rows + 1",
    "button.solve": "Solve",
    "button.check": "Check",
    "button.cancel": "Cancel",
    "solve.hint": "<kbd>Ctrl</kbd>+<kbd>Enter</kbd> solves too; while it runs, Solve becomes Cancel",
    busy: "Working…",
    loading: "Loading the solver…",
    "load.failed": "The solver could not be loaded: {error}",
    "result.heading": "Result",
    "warnings.heading": "Warnings and notes",
    download: "Download the output (UTF-8 text)",
    "download.tooLong": "The output is too long to keep whole: the download needs every report.",
    jump: "Jump to the last report and the answer",
    "reports.hint": "Each report is the tableau after a pass; the highlighted cell is the pivot of the next pass.",
    "reports.more": "Show more ({shown} of {total} reports shown)",
    "reports.kept": "{total} reports; the page keeps the first {first} and the last {last}.",
    "reports.gap": "… {count} reports left out here: the page keeps the first and the last ones …",
    "block.rest": "Show the rest of this block ({count} more characters)",
    "part.map": "The LP's columns",
    "part.answer": "The answer in the LP's terms",
    "formatHint.lp": "This looks like an LP: choose the LP format above to solve it as one.",
    "formatHint.problem": "This looks like a problem file: choose “Problem file” above to solve it as one.",
    "verdict.optimal": "The plan is optimal.",
    "verdict.unbounded": "The feasible region is unbounded.",
    "verdict.empty": "The feasible region is empty.",
    "verdict.none": "No verdict: see the reports and the notes.",
    "verdict.notSolved": "The problem was not solved.",
    "verdict.tableau": "The LP as a problem file (not solved)",
    "verdict.tableauDetail": "Clear “{option}” to solve it.",
    "verdict.problemAnswer": "The problem's answer: {verdict}",
    "verdict.notOptimum": "The method's run in single precision ended at a Z that is not the optimum: {verdict}",
    "verdict.otherwise": "The method's run in single precision ended otherwise: {verdict}",
    "verdict.noVerdict": "no verdict",
    "verdict.xMore": "… {count} more in the last report",
    "verdict.passLimit": "No verdict: the pass limit ({passes}) ran out.",
    "verdict.stopped": "No verdict: {reason}.",
    "verdict.runStopped": "the run stopped",
    "verdict.cancelled": "Cancelled: no verdict.",
    "verdict.cancelledDetail": "The run was stopped after {count} reports.",
    "verdict.crashed": "The solver stopped: {error}",
    "said.optimal": "The basic solution is optimal.",
    "said.unbounded": "The feasible region is unbounded.",
    "said.empty": "The feasible region is empty.",
    "said.maximum": "Maximum",
    "said.minimum": "Minimum",
    "said.warningHead": "dsimplex: warning: ",
    "said.noteHead": "dsimplex: note: ",
    "said.messageHead": "dsimplex: ",
    "refusal.emptyProblem": "The problem box is empty: type or paste a problem, open a file or choose an example.",
    "refusal.emptyWork": "The work box is empty: write your tableaux, or start from the template.",
    "refusal.passes": "Passes must be a whole number from 1 (or empty for 2 × rows + 1), not “{passes}”.",
    "status.cancelled": "Cancelled after {count} reports",
    "status.crashed": "The solver crashed",
    "status.notRun": "Not run",
    "status.exit": "Exit status {status} ({meaning})",
    "status.solved": "solved",
    "status.refused": "refused",
    "status.right": "right",
    "status.slip": "a slip",
    "status.unfinished": "unfinished",
    "status.unchecked": "not checked",
    progress: "Pass {pass} of at most {limit}",
    "worker.failed": "the worker failed",
    "work.right": "Right and finished: {verdict}.",
    "work.slip": "The work has a slip: see the marked cells.",
    "work.unfinished": "Right so far, but not finished.",
    "work.unchecked": "The work could not be checked to its end.",
    "work.nextPivot": "Next pivot: tableau [{tableau}], row {row}, column {column}.",
    "work.findingsOne": "{count} finding in {steps} steps.",
    "work.findingsMany": "{count} findings in {steps} steps.",
    "finding.row": "row {row}",
    "finding.column": "column {column}",
    "finding.wrote": "wrote {written}",
    "finding.right": "right {value}",
    "finding.start": "differs from the problem",
    "finding.pivot": "pivot",
    "finding.basis": "basis",
    "finding.shape": "rows or columns",
    "finding.cell": "wrong value",
    "finding.evaluation": "wrong evaluation entry",
    "finding.z": "wrong Z",
    "finding.verdict": "verdict",
    "finding.unfilled": "not filled in",
    "finding.tie": "note",
    "finding.convention": "note: the Z row's sign",
  },
};

/** The page's language for a browser that prefers `languages` (navigator.languages, first first). */
export function browserLanguage(languages) {
  return /^ru(-|$)/i.test(languages.find(Boolean) ?? "") ? "ru" : "en";
}

/** The names a text puts values in, sorted. */
export function placeholders(text) {
  return [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort();
}

/** A function that gives the text of `key` in `language`, with `values` put in. */
export function textsOf(language) {
  const texts = TEXTS[language];
  // A missing key shows as itself, which the texts test keeps from happening.
  return (key, values = {}) => (texts[key] ?? key).replace(/\{(\w+)\}/g, (all, name) => (name in values ? String(values[name]) : all));
}

/** Fills `element` with `text`, its <code> and <kbd> words as such and the rest as plain text. */
export function fillText(element, text) {
  const nodes = [];
  let at = 0;
  for (const match of text.matchAll(/<(code|kbd)>(.*?)<\/\1>/g)) {
    nodes.push(text.slice(at, match.index));
    const word = element.ownerDocument.createElement(match[1]);
    word.textContent = match[2];
    nodes.push(word);
    at = match.index + match[0].length;
  }
  nodes.push(text.slice(at));
  element.replaceChildren(...nodes.filter((node) => node !== ""));
}
