// What a native run ended in, from its output: the counts that the tests print.
const decoder = new TextDecoder("windows-1251");
// Each verdict's line in the report's Russian and its English.
const verdicts = [
  ["optimal", "Опорный план оптимальный."],
  ["unbounded", "Область допустимых решений разомкнутая."],
  ["empty", "Область допустимых решений пустая."],
  ["optimal", "The basic solution is optimal."],
  ["unbounded", "The feasible region is unbounded."],
  ["empty", "The feasible region is empty."],
];

/** "refused", "optimal", "unbounded", "empty" or "no verdict", and whether it warned. */
export function outcome({ stdout, stderr, status }) {
  const text = decoder.decode(stdout);
  const verdict = status !== 0 ? "refused" : verdicts.find(([, line]) => text.includes(line))?.[0] ?? "no verdict";
  return { verdict, warned: status === 0 && stderr.length > 0 };
}
