// The check of a student's work on the page: the work's tableaux as tables from the work_check
// object's fields, each cell with a finding marked and the finding beside its tableau; the right
// cells stay quiet. Text goes in as text, never as HTML; `words` gives the page's texts in its
// language (texts.js).

/** One finding in a line of the page's language, from its fields. */
export function findingText(f, words) {
  const where = [f.row ? `${words("finding.row", { row: f.row })}${f.basic ? ` (${f.basic})` : ""}` : "", f.column ? words("finding.column", { column: f.column }) : ""]
    .filter(Boolean)
    .join(", ");
  // A kind the page has no words for shows as the program names it.
  const kind = `finding.${f.kind}`;
  const what = words(kind) === kind ? f.kind : words(kind);
  const wrote = f.written ? `: ${words("finding.wrote", { written: f.written })}` : "";
  const right = f.value !== null && f.kind !== "tie" ? `, ${words("finding.right", { value: f.value })}` : "";
  return `[${f.tableau}] ${where ? where + ": " : ""}${what}${wrote}${right}`;
}

function cell(tag, text, className = "") {
  const element = document.createElement(tag);
  element.textContent = text ?? "";
  if (className) element.className = className;
  return element;
}

// The columns a tableau shows: Ci where any row has it, Bi, and each column some row shows.
function shownColumns(tableau) {
  const rows = [...tableau.rows, tableau.z];
  const count = tableau.z.entries.length;
  const columns = [];
  for (let j = 0; j < count; j += 1) if (rows.some((row) => row.entries[j] !== null)) columns.push(j);
  return { ci: tableau.rows.some((row) => row.ci !== null), columns };
}

/** Shows `check` (a work_check object) in `container`, replacing what was there. */
export function showCheck(container, check, words) {
  container.replaceChildren();
  const marks = new Map();
  for (const f of check.findings) {
    const key = `${f.tableau}:${f.row ?? ""}:${f.column ?? ""}`;
    marks.set(key, [...(marks.get(key) ?? []), f]);
  }
  check.work.forEach((tableau, t) => {
    const block = cell("div", "", "work-step");
    const table = cell("table", "", "work-tableau");
    table.append(cell("caption", tableau.label ?? `[${t}]`));
    const { ci, columns } = shownColumns(tableau);
    const head = cell("tr", "");
    head.append(cell("th", ""), ...(ci ? [cell("th", "Ci")] : []), cell("th", "Bi"), ...columns.map((j) => cell("th", `x${j + 1}`)));
    table.append(head);
    const rows = [...tableau.rows, tableau.z];
    rows.forEach((row, i) => {
      const line = cell("tr", "");
      const place = i + 1;
      const mark = (td, column) => {
        const found = marks.get(`${t}:${place}:${column}`);
        if (!found) return td;
        td.classList.add(found.some((f) => f.slip) ? "slip" : "note");
        td.title = found.map((f) => findingText(f, words)).join("\n");
        return td;
      };
      line.append(mark(cell("th", row.name), ""));
      if (ci) line.append(mark(cell("td", row.ci ?? (i === tableau.rows.length ? "—" : "")), "Ci"));
      line.append(mark(cell("td", row.bi), i === tableau.rows.length ? "Z" : "Bi"));
      for (const j of columns) line.append(mark(cell("td", row.entries[j] ?? ""), `x${j + 1}`));
      table.append(line);
    });
    block.append(table);
    const findings = check.findings.filter((f) => f.tableau === t);
    if (findings.length > 0) {
      const list = cell("ul", "", "work-findings");
      for (const f of findings) list.append(cell("li", findingText(f, words), f.slip ? "slip" : "note"));
      block.append(list);
    }
    container.append(block);
  });
  container.hidden = false;
}
