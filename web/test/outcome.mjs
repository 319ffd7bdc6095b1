// What a native run ended in, from its output: the counts that the tests print.
const decoder = new TextDecoder("windows-1251");
const verdicts = [
  ["optimal", "Опорный план оптимальный."],
  ["unbounded", "Область допустимых решений разомкнутая."],
  ["empty", "Область допустимых решений пустая."],
];

/** "refused", "optimal", "unbounded", "empty" or "no verdict", and whether it warned. */
export function outcome({ stdout, stderr, status }) {
  const text = decoder.decode(stdout);
  const verdict = status !== 0 ? "refused" : verdicts.find(([, line]) => text.includes(line))?.[0] ?? "no verdict";
  return { verdict, warned: status === 0 && stderr.length > 0 };
}
