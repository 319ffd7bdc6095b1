"""A generated problem: a tableau file's numbers as texts, and the two files written from them,
the problem file for dsimplex and an LP of the same problem for glpsol."""
from fractions import Fraction
from math import gcd, lcm

# glpsol reads numbers as doubles; integers below this are exact.
EXACT_IN_DOUBLE = 2 ** 53


def text(value):
    """The plain decimal text of an int, a Decimal or a text: "3", "-0.5", "50.0000005"."""
    if isinstance(value, str):
        return value
    if isinstance(value, int):
        return str(value)
    written = format(value.normalize(), "f")
    return "0" if written in ("-0", "0") else written


def negate(number):
    """The text with its sign changed, every other character kept."""
    if Fraction(number) == 0:
        return number
    return number[1:] if number.startswith("-") else "-" + number


class Problem:
    """max c.x subject to A.x = b, x >= 0, as the tableau file writes it: the costs, the rows
    (their coefficients and right-hand side, all texts) and the starting basis (from 1)."""

    def __init__(self, costs, rows, basis, note):
        self.costs = costs
        self.rows = rows
        self.basis = basis
        self.note = note

    def tableau_file(self):
        lines = [str(len(self.costs)), " ".join(self.costs), f"{len(self.costs)} {len(self.rows)}"]
        lines += [" ".join(a + [b]) for a, b in self.rows]
        if self.rows:
            lines.append(" ".join(str(k) for k in self.basis))
        return "\n".join(lines) + "\n"

    def lp_file(self):
        """The same problem for glpsol, each row (and the objective) multiplied by the power of
        ten and divided by the common factor that make its numbers small integers, so that
        glpsol reads them exactly; scale() is the objective's factor."""
        # Every column stands in the objective, zeros too, so that glpsol numbers its columns
        # as the file does and its basis reads back.
        costs = integers(self.costs)[0]
        lines = ["Maximize", " obj: " + " ".join(f"{'-' if c < 0 else '+'} {abs(c)} x{j + 1}"
                                                 for j, c in enumerate(costs)), "Subject To"]
        for i, (a, b) in enumerate(self.rows):
            row = integers(a + [b])[0]
            lines.append(f" r{i + 1}: {expression(row[:-1])} = {row[-1]}")
        return "\n".join(lines + ["End"]) + "\n"

    def scale(self):
        return integers(self.costs)[1]

    def exact_for_glpsol(self):
        """Whether every integer of lp_file() is exact in double."""
        return all(abs(v) < EXACT_IN_DOUBLE
                   for numbers in [self.costs] + [a + [b] for a, b in self.rows]
                   for v in integers(numbers)[0])


def integers(numbers):
    """The numbers times the smallest factor that makes them coprime integers, and the factor."""
    values = [Fraction(v) for v in numbers]
    denominator = lcm(*(v.denominator for v in values)) if values else 1
    whole = [int(v * denominator) for v in values]
    divisor = gcd(*whole) or 1
    return [v // divisor for v in whole], Fraction(denominator, divisor)


def expression(coefficients):
    terms = [f"{'+' if c > 0 else '-'} {abs(c)} x{j + 1}" for j, c in enumerate(coefficients)
             if c != 0]
    return " ".join(terms) if terms else "0 x1"


def from_rows(maximise, costs, constraints, note):
    """The tableau of a textbook problem: costs (negated when minimising) over the variables,
    constraints as (coefficients, "<=" | ">=" | "=", right-hand side), all texts or numbers. A
    <= row gets a slack column, a >= row is negated and gets one, an = row becomes both."""
    costs = [text(c) for c in costs]
    if not maximise:
        costs = [negate(c) for c in costs]
    rows = []
    for a, sense, b in constraints:
        a = [text(v) for v in a]
        b = text(b)
        if sense in ("<=", "="):
            rows.append((a, b))
        if sense in (">=", "="):
            rows.append(([negate(v) for v in a], negate(b)))
    n = len(costs)
    m = len(rows)
    tableau_rows = [(a + ["1" if k == i else "0" for k in range(m)], b)
                    for i, (a, b) in enumerate(rows)]
    return Problem(costs + ["0"] * m, tableau_rows, [n + i + 1 for i in range(m)], note)
