// Seeded random problem files for comparing the module with the native program: each kind of
// run the program has (optimal, unbounded, empty, refused, warned), in the file format's
// several ways of writing numbers, so that a difference in reading or printing shows.

// A small fast generator (mulberry32): the same seed gives the same problems everywhere.
export function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  const pick = (items) => items[int(0, items.length - 1)];
  return { next, int, pick };
}

// A coefficient as a user might write it: whole, decimal, with an exponent or leading zeros.
function written(random, value) {
  if (typeof value === "string") return value;
  const style = random.int(0, 9);
  if (style === 0 && value !== 0) return (value * 100).toString() + "e-2";
  if (style === 1 && value > 0) return "00" + value;
  if (style === 2 && Number.isInteger(value)) return value + ".0";
  return String(value);
}

// A count or basis entry: whole, sometimes octal or hexadecimal.
function whole(random, value) {
  const style = random.int(0, 9);
  if (style === 0 && value > 0) return "0" + value.toString(8);
  if (style === 1) return "0x" + value.toString(16).toUpperCase();
  return String(value);
}

function coefficient(random, low, high) {
  const value = random.int(low, high);
  return random.next() < 0.3 ? value + random.pick([0.5, 0.25, 0.125, 0.1, 0.75]) : value;
}

// The problem as text: the objective, the counts, the rows, the basis, maybe the layout flag.
function fileText(random, { costs, rows, rhs, basis, flag }) {
  const sep = () => random.pick([" ", " ", "  ", "\t"]);
  const line = (items) => items.map((v) => written(random, v)).join(sep());
  const counts = (items) => items.map((v) => whole(random, v)).join(sep());
  const lines = [counts([costs.length]), line(costs), counts([costs.length, rows.length])];
  rows.forEach((row, i) => lines.push(line([...row, rhs[i]])));
  lines.push(counts(basis));
  if (flag !== undefined) lines.push(String(flag));
  return lines.join(random.pick(["\n", "\n", "\r\n"])) + "\n";
}

// Slack columns for each row after `n` structural columns: the unit basis.
function withSlacks(structural, n) {
  const m = structural.length;
  return structural.map((row, i) => [...row, ...Array.from({ length: m }, (_, k) => (k === i ? 1 : 0))]);
}
const slackBasis = (n, m) => Array.from({ length: m }, (_, i) => n + i + 1);

function optimal(random) {
  const n = random.int(1, 6);
  const m = random.int(1, 6);
  const rows = Array.from({ length: m }, () => Array.from({ length: n }, () => coefficient(random, 0, 9)));
  rows.forEach((row) => (row[random.int(0, n - 1)] += 1));
  const costs = [...Array.from({ length: n }, () => coefficient(random, -3, 9)), ...Array(m).fill(0)];
  const rhs = Array.from({ length: m }, () => coefficient(random, 0, 40));
  return { costs, rows: withSlacks(rows, n), rhs, basis: slackBasis(n, m), flag: random.pick([undefined, 1, 0]) };
}

// A column with a positive cost and no positive entry: nothing bounds it.
function unbounded(random) {
  const problem = optimal(random);
  const n = problem.costs.length - problem.rows.length;
  const j = random.int(0, n - 1);
  problem.costs[j] = random.int(1, 9);
  problem.rows.forEach((row) => (row[j] = -random.int(0, 5)));
  return problem;
}

// Dual pivots first: some right-hand sides negative, and rows that admit no pivot make it empty.
function dual(random, empty) {
  const n = random.int(1, 5);
  const m = random.int(1, 5);
  const rows = Array.from({ length: m }, () => Array.from({ length: n }, () => coefficient(random, -6, 6)));
  const rhs = Array.from({ length: m }, () => coefficient(random, -20, 20));
  if (empty) {
    const i = random.int(0, m - 1);
    rows[i] = rows[i].map(() => random.int(0, 5));
    rhs[i] = -random.int(1, 20);
  }
  const costs = [...Array.from({ length: n }, () => coefficient(random, -9, 5)), ...Array(m).fill(0)];
  return { costs, rows: withSlacks(rows, n), rhs, basis: slackBasis(n, m) };
}

// A basis that names a column which is not a unit column of its row, or one column twice, or
// numbers too large for a float: the program warns on standard error.
function warned(random) {
  const problem = random.next() < 0.5 ? optimal(random) : dual(random, false);
  const n = problem.costs.length - problem.rows.length;
  const how = random.int(0, 2);
  if (how === 0) problem.basis[random.int(0, problem.basis.length - 1)] = random.int(1, n);
  else if (how === 1 && problem.basis.length > 1) problem.basis[1] = problem.basis[0];
  else problem.rhs[0] = "1e39";
  return problem;
}

// A file the program refuses: each way a file can be malformed, after a sound beginning.
function refused(random) {
  const text = fileText(random, optimal(random));
  const items = text.trim().split(/\s+/);
  const cut = random.int(1, items.length - 1);
  switch (random.int(0, 6)) {
    case 0:
      return items.slice(0, cut).join(" ") + " x" + items.slice(cut).join(" ");
    case 1:
      return "-" + text;
    case 2:
      return items.slice(0, items.length - 1).join(" ") + " 99\n";
    case 3:
      return "4294967296 " + text;
    case 4:
      return "2.5 " + text;
    case 5:
      return items.slice(0, cut).join(" ") + " \u00e9t\u00e9\n";
    default:
      return items.slice(0, items.length - 2).join(" ") + "\n";
  }
}

/** `count` problems from `seed`, as { name, bytes }; the kinds in turn. */
export function randomProblems(seed, count) {
  const random = generator(seed);
  const makers = [
    ["optimal", () => fileText(random, optimal(random))],
    ["unbounded", () => fileText(random, unbounded(random))],
    ["dual", () => fileText(random, dual(random, false))],
    ["empty", () => fileText(random, dual(random, true))],
    ["warned", () => fileText(random, warned(random))],
    ["refused", () => refused(random)],
  ];
  return Array.from({ length: count }, (_, i) => {
    const [kind, make] = makers[i % makers.length];
    return { name: `random_${String(i).padStart(3, "0")}_${kind}.txt`, bytes: new TextEncoder().encode(make()) };
  });
}

/** A dense problem of `m` rows and `n` structural columns with their slacks, to maximise. */
export function denseProblem(seed, m, n) {
  const random = generator(seed);
  const rows = Array.from({ length: m }, () => Array.from({ length: n }, () => random.int(1, 9)));
  const costs = [...Array.from({ length: n }, () => random.int(1, 20)), ...Array(m).fill(0)];
  const rhs = Array.from({ length: m }, () => random.int(50, 500));
  const lines = [String(n + m), costs.join(" "), `${n + m} ${m}`];
  withSlacks(rows, n).forEach((row, i) => lines.push([...row, rhs[i]].join(" ")));
  lines.push(slackBasis(n, m).join(" "));
  return new TextEncoder().encode(lines.join("\n") + "\n");
}

// Numbers at the edges of reading a float: subnormal, rounding to zero or to infinity, halfway
// cases, long mantissas. Each stands where the basis warning prints it in full.
const edges = ["1e-40", "7.006e-46", "7.0065e-46", "1.4e-45", "1.17549435e-38", "3.4028235e38",
  "3.40282357e38", "3.4028236e38", "1.00000005960464477539062500001", "1.000000059604644775390625",
  "0.1", "123456789012345678901234567890e-10", "00012.5e-1", ".5", "5.", "-0", "-2.5E+3",
  "0.000000000000000000000000000000000000000000001", "99999999999999999999999999999999999999999"];

/** One problem per edge number, as { name, bytes }. */
export function edgeProblems() {
  return edges.map((value, i) => ({
    name: `edge_${String(i).padStart(2, "0")}.txt`,
    bytes: new TextEncoder().encode(`2\n1 0\n2 1\n${value} 1 4\n1\n`),
  }));
}

// Text as Windows-1251 bytes, as a user's LP with Cyrillic names is saved.
const windows1251 = (() => {
  const table = new Map();
  const all = new TextDecoder("windows-1251").decode(Uint8Array.from({ length: 256 }, (_, i) => i));
  [...all].forEach((character, byte) => table.set(character, byte));
  return (text) => Uint8Array.from([...text], (c) => table.get(c));
})();

// Hand-written LPs for the --lp run's other ends: refusals of the reader and of the tableau's
// size, a problem file given as an LP, and LPs without an optimum.
const lpTexts = [
  ["refused", "missing_term", "maximize\n obj: 3 x +\nsubject to\n r: x <= 1\nend\n"],
  ["refused", "empty_text", ""],
  ["refused", "cyrillic_name", "max\n obj: 3 x + 2 у\nst\n c: x <= 1\nend\n"],
  ["refused", "crossed_bounds", "max\n obj: x\nst\n c: x >= 1\nbounds\n 5 <= x <= 1\nend\n"],
  ["refused", "huge_exponent", "max\n obj: 1e101 x\nst\n c: x <= 1\nend\n"],
  ["refused", "long_name", `max\n obj: ${"v".repeat(256)}\nst\n c: x <= 1\nend\n`],
  // 3200 rows of one variable each: 3200 x 6400 cells, beyond the tableau's 10 000 000.
  ["refused", "too_many_cells",
    `max\n obj: x1\nst\n${Array.from({ length: 3200 }, (_, i) => ` c${i}: x${i} <= 1\n`).join("")}end\n`],
  ["no optimum", "unbounded_below", "min\n obj: x\nst\n c: x <= 1\nbounds\n x free\nend\n"],
  ["no optimum", "no_solution", "max\n obj: x\nst\n c: x >= 2\n d: x <= 1\nend\n"],
  ["no optimum", "unbounded_above", "\\ Комментарий по-русски.\nmax\n obj: x + y\nst\n c: x - y <= 1\nend\n"],
];

/** The hand-written LPs, and the textbook's problem file read as an LP, as { group, name, bytes, options }. */
export function lpCases(textbookBytes) {
  return [
    ...lpTexts.map(([kind, name, text]) => ({ group: `LP ${kind}`, name: `${name}.lp`, bytes: windows1251(text) })),
    { group: "LP refused", name: "textbook_as.lp", bytes: textbookBytes },
  ].map((lp) => ({ ...lp, options: { "--lp": true } }));
}
