"""The kinds of generated problems. Each generator takes a random.Random and returns a Problem;
most aim at one of the three verdicts in turn, and glpsol decides which one the problem has."""
from decimal import Decimal

from problems import Problem, from_rows, negate, text

VERDICTS = ("optimal", "unbounded", "empty")


def small_integer(rng):
    return Decimal(rng.randint(1, 9))


DECIMALS = [Decimal(v) for v in ("0.1", "0.2", "0.3", "0.7", "1.1", "1.3", "1.7", "2.3", "0.15",
                                 "0.35", "2.9", "0.01", "0.6", "3.3", "4.1")]


def small_decimal(rng):
    return rng.choice(DECIMALS) if rng.random() < 0.6 else small_integer(rng)


def integer_rhs(rng):
    return Decimal(rng.randint(1, 60))


def decimal_rhs(rng):
    return Decimal(rng.randint(1, 600)) / 10


def clash(rng, n, coefficient, rhs, multiple, gap):
    """A <= row with positive coefficients and a >= row of `multiple` times it whose right-hand
    side exceeds `multiple` times its own by `gap`: with a gap the region is empty, without one
    it lies on the row's face."""
    a = [coefficient(rng) for _ in range(n)]
    b = rhs(rng)
    return [[a, "<=", b], [[multiple * v for v in a], ">=", multiple * b + gap]]


def textbook_lp(rng, coefficient=small_integer, rhs=integer_rhs, target=None,
                multiple=Decimal(1), gap=None):
    """A textbook problem of 2-6 variables and 2-5 rows of every sense, steered towards target:
    a capacity row for an optimum, a paying column that no row holds back for an unbounded
    region, a clash for an empty one."""
    n = rng.randint(2, 6)
    m = rng.randint(2, 5)
    maximise = rng.random() < 0.6
    target = target or rng.choice(VERDICTS)
    weights = [6, 2, 1] if maximise else [2, 6, 1]
    constraints = []
    for _ in range(m):
        a = [coefficient(rng) if rng.random() < 0.75 else Decimal(0) for _ in range(n)]
        if not any(a):
            a[rng.randrange(n)] = coefficient(rng)
        constraints.append([a, rng.choices(["<=", ">=", "="], weights)[0], rhs(rng)])
    costs = [coefficient(rng) if rng.random() < 0.85 else Decimal(0) for _ in range(n)]
    if target == "optimal" and maximise:
        constraints.append([[coefficient(rng) for _ in range(n)], "<=", 4 * rhs(rng)])
    elif target == "unbounded":
        j = rng.randrange(n)
        costs[j] = coefficient(rng) if maximise else -coefficient(rng)
        for row in constraints:
            if row[1] == "=" or rng.random() < 0.4:
                row[0][j] = Decimal(0)
            else:
                row[0][j] = coefficient(rng) * (-1 if row[1] == "<=" else 1)
    elif target == "empty":
        constraints += clash(rng, n, coefficient, rhs, multiple,
                             gap if gap is not None else Decimal(rng.randint(1, 10)))
    rng.shuffle(constraints)
    return maximise, costs, constraints, target


def textbook(rng):
    maximise, costs, constraints, target = textbook_lp(rng)
    return from_rows(maximise, costs, constraints, f"aimed at {target}")


def decimals(rng):
    gap = Decimal(0) if rng.random() < 0.3 else decimal_rhs(rng) / 10
    multiple = rng.choice([Decimal(1), Decimal(2), Decimal("0.1"), Decimal("0.3"), Decimal(3)])
    maximise, costs, constraints, target = textbook_lp(rng, small_decimal, decimal_rhs,
                                                       multiple=multiple, gap=gap)
    note = f"aimed at {target}" + (f", clash {multiple} times a row, gap {gap}"
                                   if target == "empty" else "")
    return from_rows(maximise, costs, constraints, note)


def degenerate(rng):
    """Rows tight at a point x0 (zero right-hand sides when x0 = 0), rows repeated times a
    factor (equal ratios), and an objective over them."""
    n = rng.randint(2, 5)
    origin = rng.random() < 0.35
    x0 = [0 if origin or rng.random() < 0.3 else rng.randint(1, 5) for _ in range(n)]
    target = rng.choice(VERDICTS)
    # For an unbounded region, column j pays and no row holds it back.
    j = rng.randrange(n) if target == "unbounded" else None
    constraints = []
    for _ in range(rng.randint(n + 1, n + 3)):
        sense = "<=" if rng.random() < 0.8 else ">="
        a = [rng.randint(-3, 9) for _ in range(n)]
        if j is not None:
            a[j] = rng.randint(-3, 0) if sense == "<=" else rng.randint(0, 3)
        value = sum(v * x for v, x in zip(a, x0))
        loose = 0 if rng.random() < 0.6 else rng.randint(1, 10)
        constraints.append([a, sense, value + loose if sense == "<=" else value - loose])
    if target == "optimal":
        a = [rng.randint(1, 5) for _ in range(n)]
        constraints.append([a, "<=", sum(v * x for v, x in zip(a, x0)) + rng.choice([0, 0, 5])])
    factors = []
    for _ in range(rng.randint(1, 2)):
        a, sense, b = rng.choice(constraints)
        factor = rng.choice([Decimal(2), Decimal(3), Decimal("0.1"), Decimal("0.3"),
                             Decimal("1.5")])
        factors.append(factor)
        constraints.append([[factor * v for v in a], sense, factor * b])
    if target == "empty":
        a = [rng.randint(1, 5) for _ in range(n)]
        b = sum(v * x for v, x in zip(a, x0))
        constraints += [[a, "<=", b], [a, ">=", b + 1]]
    rng.shuffle(constraints)
    costs = [rng.randint(-2, 9) for _ in range(n)]
    if j is not None:
        costs[j] = rng.randint(1, 9)
    note = f"tight at x0 = {x0}, rows repeated times {factors}, aimed at {target}"
    return from_rows(True, costs, constraints, note)


def scaled(rng):
    """A textbook problem in thousands to tens of millions: right-hand sides, one row, the
    costs (around 1e5 with small differences), or a big-M link of a column to a switch."""
    maximise, costs, constraints, target = textbook_lp(rng)
    how = rng.choice(["right-hand sides", "one row", "costs", "costs near 1e5", "big-M"])
    power = Decimal(10) ** rng.randint(3, 7)
    if how == "right-hand sides":
        for row in constraints:
            row[2] *= power
    elif how == "one row":
        row = rng.choice(constraints)
        row[0] = [v * power for v in row[0]]
    elif how == "costs":
        costs = [c * power for c in costs]
    elif how == "costs near 1e5":
        base = Decimal(100000)
        costs = [(base + Decimal(rng.randint(-20, 20)) / 10) * (1 if c > 0 else -1 if c < 0 else 0)
                 for c in costs]
    else:
        n = len(costs)
        j = rng.randrange(n)
        link = [Decimal(1 if k == j else 0) for k in range(n)] + [-power]
        constraints = [[a + [Decimal(0)], s, b] for a, s, b in constraints]
        constraints += [[link, "<=", Decimal(0)], [[Decimal(0)] * n + [Decimal(1)], "<=", 1]]
        charge = Decimal(rng.randint(10, 1000))
        costs = costs + [-charge if maximise else charge]
    return from_rows(maximise, costs, constraints, f"{how} times {power}, aimed at {target}")


def nearly(rng):
    """Off by 1e-7 to 1e-9 relative: a >= row a hair above or below a <= row's right-hand side
    or coefficients (nearly empty), or a ray whose objective gain is a hair above or below 0
    (nearly unbounded)."""
    delta = Decimal(10) ** -rng.randint(7, 9)
    side = rng.choice([1, -1])
    if rng.random() < 0.5:
        maximise, costs, constraints, _ = textbook_lp(rng, target="optimal")
        n = len(costs)
        a = [small_integer(rng) for _ in range(n)]
        b = integer_rhs(rng)
        if rng.random() < 0.5:
            constraints += [[a, "<=", b], [a, ">=", b * (1 + side * delta)]]
            how = f"a >= row's right-hand side times 1 {'+' if side > 0 else '-'} {delta}"
        else:
            constraints += [[a, "<=", b], [[v * (1 - side * delta) for v in a], ">=", b]]
            how = f"a >= row's coefficients times 1 {'-' if side > 0 else '+'} {delta}"
        rng.shuffle(constraints)
        return from_rows(maximise, costs, constraints, how + (", empty" if side > 0 else ""))
    # The ray e_p + e_q: every row holds p and q as (a, -a), so the ray stays feasible, and its
    # gain is k - k (1 - side delta) = side k delta.
    n = rng.randint(3, 5)
    p, q = rng.sample(range(n), 2)
    constraints = []
    for _ in range(rng.randint(2, 4)):
        a = [rng.randint(0, 9) for _ in range(n)]
        a[q] = -a[p]
        constraints.append([a, "<=", rng.randint(1, 60)])
    constraints[0][0][p] = constraints[0][0][p] or 1
    constraints[0][0][q] = -constraints[0][0][p]
    others = [0 if k in (p, q) else rng.randint(1, 9) for k in range(n)]
    constraints.append([others, "<=", rng.randint(10, 60)])
    k = Decimal(rng.randint(1, 9))
    costs = [Decimal(rng.randint(1, 9)) for _ in range(n)]
    costs[p] = k
    costs[q] = -k * (1 - side * delta)
    rng.shuffle(constraints)
    note = f"ray x{p + 1} + x{q + 1} gains {side * k * delta}"
    return from_rows(True, costs, constraints, note)


# Classic examples on which the simplex method cycles, each as max c.x over <= rows.
CYCLING = {
    "Beale": ([Decimal("0.75"), -20, Decimal("0.5"), -6],
              [[[Decimal("0.25"), -8, -1, 9], "<=", 0],
               [[Decimal("0.5"), -12, Decimal("-0.5"), 3], "<=", 0],
               [[0, 0, 1, 0], "<=", 1]]),
    "Chvatal": ([10, -57, -9, -24],
                [[[Decimal("0.5"), Decimal("-5.5"), Decimal("-2.5"), 9], "<=", 0],
                 [[Decimal("0.5"), Decimal("-1.5"), Decimal("-0.5"), 1], "<=", 0],
                 [[1, 0, 0, 0], "<=", 1]]),
    "Kuhn": ([2, 3, -1, -12],
             [[[-2, -9, 1, 9], "<=", 0],
              [[1, 3, -1, -6], "<=", 0],
              [[2, 3, -1, -12], "<=", 2]]),
    "Marshall-Suurballe": ([Decimal("2.3"), Decimal("2.15"), Decimal("-13.55"), Decimal("-0.4")],
                           [[[Decimal("0.4"), Decimal("0.2"), Decimal("-1.4"), Decimal("-0.2")],
                             "<=", 0],
                            [[Decimal("-7.8"), Decimal("-1.4"), Decimal("7.8"),
                              Decimal("0.4")], "<=", 0]]),
}


def cycling(rng):
    """A classic cycling example as it stands, or with one or two small changes: a zero
    right-hand side made a little positive, a coefficient or a cost nudged, the rows or the
    columns reordered, a capacity row added or the last row dropped, or a clash."""
    name = rng.choice(sorted(CYCLING))
    costs, constraints = CYCLING[name]
    costs = [Decimal(c) for c in costs]
    constraints = [[[Decimal(v) for v in a], s, Decimal(b)] for a, s, b in constraints]
    changes = []
    for _ in range(rng.choice([0, 1, 1, 2])):
        change = rng.choice(["rhs", "coefficient", "cost", "rows", "columns", "capacity",
                             "drop", "clash"])
        changes.append(change)
        n = len(costs)
        if change == "rhs":
            row = rng.choice(constraints)
            row[2] += Decimal(10) ** -rng.randint(3, 7)
        elif change == "coefficient":
            row = rng.choice(constraints)
            row[0][rng.randrange(n)] += rng.choice([Decimal("0.1"), Decimal("-0.1"), 1, -1])
        elif change == "cost":
            costs[rng.randrange(n)] += rng.choice([Decimal("0.1"), Decimal("-0.1"), 1, -1])
        elif change == "rows":
            rng.shuffle(constraints)
        elif change == "columns":
            order = rng.sample(range(n), n)
            costs = [costs[k] for k in order]
            constraints = [[[a[k] for k in order], s, b] for a, s, b in constraints]
        elif change == "capacity":
            constraints.append([[Decimal(rng.randint(1, 3)) for _ in range(n)], "<=",
                                Decimal(rng.randint(1, 10))])
        elif change == "drop" and len(constraints) > 1:
            constraints.pop()
        elif change == "clash":
            constraints += clash(rng, n, small_integer, integer_rhs, Decimal(1), Decimal(1))
    return from_rows(True, costs, constraints, f"{name}, changed: {changes or 'nothing'}")


def slip(rng):
    """A textbook problem written with one slip in one row of the file: a sign, two numbers
    swapped, two digits swapped, a >= row not negated, or its right-hand side alone negated,
    or (rarely) a surplus column of -1 in place of the slack, which no unit basis holds."""
    maximise, costs, constraints, target = textbook_lp(rng)
    problem = from_rows(maximise, costs, constraints, "")
    n = len(costs)
    i = rng.randrange(len(problem.rows))
    a, b = problem.rows[i]
    a = list(a)
    how = rng.choices(["sign of a coefficient", "sign of the right-hand side",
                       "two numbers swapped", "digits swapped", "whole row's sign",
                       "surplus column"], [4, 3, 4, 1, 2, 1])[0]
    if how == "sign of a coefficient":
        j = rng.choice([k for k in range(n) if a[k] != "0"] or [0])
        a[j] = negate(a[j])
    elif how == "sign of the right-hand side":
        b = negate(b)
    elif how == "two numbers swapped":
        numbers = a[:n] + [b]
        j, k = rng.sample(range(n + 1), 2)
        numbers[j], numbers[k] = numbers[k], numbers[j]
        a[:n], b = numbers[:n], numbers[n]
    elif how == "digits swapped":
        b = text(int(str(abs(int(b)))[::-1]) * (-1 if b.startswith("-") else 1))
    elif how == "whole row's sign":
        a[:n] = [negate(v) for v in a[:n]]
        b = negate(b)
    else:
        a[n + i] = "-1"
    problem.rows[i] = (a, b)
    return Problem(problem.costs, problem.rows, problem.basis,
                   f"aimed at {target}, row {i + 1}: {how}")


KINDS = {
    "textbook": textbook,
    "decimals": decimals,
    "degenerate": degenerate,
    "scaled": scaled,
    "nearly": nearly,
    "cycling": cycling,
    "slip": slip,
}
