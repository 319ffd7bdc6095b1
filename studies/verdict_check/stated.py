"""What a run of dsimplex states: its reports' X and Z as printed, and its diagnostic lines,
each sorted into what it is about and, where it names one, the answer of the problem as written
("optimal", Z, X), ("unbounded",) or ("empty",), its values as Fractions."""
import decimal
import re
import struct
from fractions import Fraction

# A whole number, or a fraction and its two decimals: "-5", "52/3 (17.33)".
VALUE = r"(-?\d+(?:/\d+)?(?: \([^()]*\))?)"
VARIABLE = re.compile(r"x(\d+) = " + VALUE)
OPTIMUM = re.compile(r"the problem as written has an optimum, Z = " + VALUE + r" at (.*)")
ANSWERS = {"the feasible region of the problem as written is unbounded": ("unbounded",),
           "the feasible region of the problem as written is empty": ("empty",)}
PREFIX = r"^dsimplex: (warning|note): (?:report \[(\d+)\]: )?"
CAUSE = r"; likely cause: .*$"
LINES = [
    ("verdict wrong", re.compile(r"the verdict is wrong: (.*?)" + CAUSE)),
    ("values off", re.compile(r"X and Z are off by more than their two decimals show: (.*?); in "
                              r"the problem as written the report's basis gives Z = " + VALUE +
                              r" at ([^;]*)" + CAUSE)),
    ("not optimum", re.compile(r"Z = (\S+) is not the optimum of the problem as written: Z = " +
                               VALUE + r" at ([^;]*)" + CAUSE)),
    ("pass limit", re.compile(r"the pass limit of .*? ran out without a verdict: [^;]*; (.*?)"
                              r"(?:; --passes N sets a higher limit)?$")),
    ("singular", re.compile(r"the verdict is right, but X and Z stand for no point of the "
                            r"problem: .*" + CAUSE)),
    ("start", re.compile(r"the starting basis is not a unit basis: ")),
    ("not checked", re.compile(r"the verdict was not checked in exact arithmetic: ")),
]
OFF = re.compile(r"(x\d+|Z) prints as (\S+) but is " + VALUE)
MORE_OFF = re.compile(r", and (\d+) more$")


class Unreadable(ValueError):
    """A line of a known form whose values do not read."""


def value(text):
    """The Fraction of VALUE's text, its two decimals (when given) checked against it."""
    number, _, decimals = text.partition(" (")
    exact = Fraction(number)
    if decimals and abs(Fraction(decimals.rstrip(")")) - exact) > Fraction(1, 200):
        raise Unreadable(f"{text}: the decimals are not the fraction's")
    return exact


def point(text):
    """{column: value} of "x1 = V, x4 = V, every other variable 0" or "every variable 0"."""
    if text == "every variable 0":
        return {}
    listed = text.removesuffix(", every other variable 0")
    found = list(VARIABLE.finditer(listed))
    if ", ".join(f.group(0) for f in found) != listed:
        raise Unreadable(f"not a list of values: {text}")
    return {int(f.group(1)): value(f.group(2)) for f in found}


def answer(text):
    """The answer that the text states, or None when it states none (the problem not solved)."""
    if text in ANSWERS:
        return ANSWERS[text]
    found = OPTIMUM.fullmatch(text)
    return ("optimal", value(found.group(1)), point(found.group(2))) if found else None


def line(text):
    """(what the line is about, its report or None, what it states) for a diagnostic line: a
    stated answer, for "values off" also its entries [(x1 or Z, as printed, value)] and how many
    more; ("other", None, None) for a warning of no form here, None for any other line."""
    head = re.match(PREFIX, text)
    if head is None:
        return None
    report = int(head.group(2)) if head.group(2) else None
    body = text[head.end():]
    for about, pattern in LINES:
        found = pattern.match(body)
        if not found:
            continue
        if about == "verdict wrong" or about == "pass limit":
            return about, report, answer(found.group(1))
        if about == "values off":
            entries, z, x = found.groups()
            more = MORE_OFF.search(entries)
            listed = entries[:more.start()] if more else entries
            off = list(OFF.finditer(listed))
            if ", ".join(f.group(0) for f in off) != listed:
                raise Unreadable(f"not a list of values off: {entries}")
            return about, report, (("optimal", value(z), point(x)),
                                   [(f.group(1), f.group(2), value(f.group(3))) for f in off],
                                   int(more.group(1)) if more else 0)
        if about == "not optimum":
            return about, report, ("optimal", value(found.group(2)), point(found.group(3)))
        return about, report, None
    return ("other", report, None) if head.group(1) == "warning" else ("note", report, None)


def printed(value):
    """A float of --json's data as the reports print it: two decimals of its exact value,
    rounded half away from zero ("-0.00" for a negative that rounds to 0, "0.00" for -0); from
    1e17 on, 17 significant digits and zeros after; the infinities and not-a-number by name."""
    if isinstance(value, str):
        return value
    exact = decimal.Decimal(struct.unpack("f", struct.pack("f", value))[0])
    if abs(exact) >= decimal.Decimal("1e17"):
        digits = exact.adjusted() + 1
        exact = exact.quantize(decimal.Decimal(f"1e{digits - 17}"), rounding=decimal.ROUND_HALF_UP)
        return f"{int(exact)}.00"
    text = f"{exact.quantize(decimal.Decimal('0.01'), rounding=decimal.ROUND_HALF_UP):f}"
    return "0.00" if text == "-0.00" and exact == 0 else text


def reports(objects):
    """{report: (X's entries as printed, Z as printed)} of a run's --json objects."""
    return {o["number"]: ([printed(v) for v in o["x"]], printed(o["z"]))
            for o in objects if o["type"] == "report"}


def bases(objects):
    """{report: its basic columns, from 1, row by row} of a run's --json objects."""
    return {o["number"]: o["basis"] for o in objects if o["type"] == "report"}
