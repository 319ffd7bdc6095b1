#include "lp/lp_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace dsimplex::lp {
namespace {

// A Rational prints in lowest terms and without a denominator of 1, so 12.5 shows as 25/2 and 4 as
// 4. Equal values thus give equal text, and a value that had passed through floating point would
// show: 1e-1 has to come out as exactly 1/10.
std::string show(const Rational& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The model in a compact text, so that a table can state it whole: the objective, each row with
// the line it starts on, then each variable with its bounds.
std::string show(const LpModel& model) {
  // Coefficients are always written, 1 and 0 included, so a term that was dropped or merged
  // changes the text. The lookup uses at(), which throws on an index outside the variables instead
  // of reading past them.
  const auto terms = [&](const std::vector<Term>& form) {
    std::string text;
    for (const Term& term : form) {
      text += " " + show(term.coefficient) + " " + model.variables.at(term.variable);
    }
    return text;
  };
  std::string text = (model.sense == Sense::Maximize ? "max " : "min ") + model.objectiveName +
                     ":" + terms(model.objective) + "\n";
  for (const Row& row : model.rows) {
    // Indexed by the enumerator's value, so the order here has to match RowType: less or equal,
    // greater or equal, equal. Reordering the enumeration without this table would print the wrong
    // relation for every row that is affected.
    static constexpr const char* kRelations[] = {"<=", ">=", "="};
    text += row.name + "@" + std::to_string(row.line) + ":" + terms(row.terms) + " " +
            kRelations[static_cast<int>(row.type)] + " " + show(row.rhs) + "\n";
  }
  // A model owes one pair of bounds to each variable. The mismatch is reported here, and the loop
  // below stops at the shorter of the two, so a broken model fails the test without an access out
  // of range.
  EXPECT_EQ(model.bounds.size(), model.variables.size());
  for (std::size_t j = 0; j < model.variables.size() && j < model.bounds.size(); ++j) {
    const Bounds& bounds = model.bounds[j];
    // A missing bound is an empty optional and prints as an infinity. The default of a variable
    // without bounds is therefore visible as 0..inf, and a free one as -inf..inf.
    text += model.variables[j] + " " + (bounds.lower ? show(*bounds.lower) : "-inf") + ".." +
            (bounds.upper ? show(*bounds.upper) : "inf") + "\n";
  }
  return text;
}

std::string read(const std::string& text) {
  const LpReadResult result = readLp(text);
  // The prefix keeps a refusal apart from the text of a model, so an accepted case that is refused
  // shows the reader's message in the failure.
  if (!result.model) return "refused: " + result.error;
  // A model and an error exclude each other, so an accepted text must leave the message empty.
  EXPECT_EQ(result.error, "");
  return show(*result.model);
}

const std::string kRowAndX = "r.3@3: 1 x <= 4\nx 0..inf\n";

// Accepted texts, each with the whole model it gives. Each was also read by glpsol --lp, which
// gave the same variables, rows, names and coefficients (the exceptions are marked).
TEST(LpReader, ReadsWhatGlpkReads) {
  const struct {
    const char* text;
    std::string model;
  } cases[] = {
      // Unnamed rows are named after the line they start on, as GLPK names them.
      {"max 3x+2y\nst\n\nx+y<=4\n\n\nx+3y<=6\nc: x<=1\n x + y >= 1\nend\n",
       "max obj: 3 x 2 y\nr.4@4: 1 x 1 y <= 4\nr.7@7: 1 x 3 y <= 6\nc@8: 1 x <= 1\n"
       "r.9@9: 1 x 1 y >= 1\nx 0..inf\ny 0..inf\n"},
      // Coefficients with and without a space, a bare sign, exponents, an explicit zero.
      {"max 3 x + 3x1 + .5z + 2e1y - w - 2 v + 0 u + 1.e-1t + 00012.500E+01s\nst\nx<=4\n",
       "max obj: 3 x 3 x1 1/2 z 20 y -1 w -2 v 0 u 1/10 t 125 s\nr.3@3: 1 x <= 4\nx 0..inf\n"
       "x1 0..inf\nz 0..inf\ny 0..inf\nw 0..inf\nv 0..inf\nu 0..inf\nt 0..inf\ns 0..inf\n"},
      // Every relation; a one-variable row is a row; signed and unsigned right-hand sides.
      {"min 3x\nst\nx=<4\nx=>-1\nx<5\nx>+ 6\nx=- 7.5\nx <= 2\n",
       "min obj: 3 x\nr.3@3: 1 x <= 4\nr.4@4: 1 x >= -1\nr.5@5: 1 x <= 5\nr.6@6: 1 x >= 6\n"
       "r.7@7: 1 x = -15/2\nr.8@8: 1 x <= 2\nx 0..inf\n"},
      // Names of objective and rows, with blanks before the colon; a row and the objective over
      // several lines; comments anywhere, after a right-hand side too (where GLPK refuses one).
      {"\\ head\nmaximize\n profit : 3 x \\ wood\n + 2 y\nsubject to\n c1 : x +\n y <= 4 \\ m\n\n"
       "c2:\nx - y >= -2\n",
       "max profit: 3 x 2 y\nc1@6: 1 x 1 y <= 4\nc2@9: 1 x -1 y >= -2\nx 0..inf\ny 0..inf\n"},
      // A byte-order mark (which GLPK refuses), CR LF line ends, tabs; keywords in any case; no
      // "end".
      {"\xef\xbb\xbfMAXIMUM\t3x\r\nSuch That\r\nx<=4\r\n", "max obj: 3 x\n" + kRowAndX},
      {"Minimum 3x\nS.T.\nx<=4\nEND\n", "min obj: 3 x\n" + kRowAndX},
      {"MINIMISE 3x\nsubject \t To\nx<=4\n", "min obj: 3 x\n" + kRowAndX},  // GLPK refuses both
      {"maximise 3x\nst.\nx<=4\nEnd", "max obj: 3 x\n" + kRowAndX},
      // Keywords count only at the start of a line; elsewhere they are names, and so is a word
      // that only begins like one.
      {"max 3x + st\nst\nsubject <= 4\nsuch + that + end + bounds <= 1\n",
       "max obj: 3 x 1 st\nr.3@3: 1 subject <= 4\nr.4@4: 1 such 1 that 1 end 1 bounds <= 1\n"
       "x 0..inf\nst 0..inf\nsubject 0..inf\nsuch 0..inf\nthat 0..inf\nend 0..inf\n"
       "bounds 0..inf\n"},
      // GLPK's name characters but ",", ";" and "/"; names are case-sensitive; "e1" after a
      // blank is a name.
      {"max 3x!\"#$%&()?@_`'{}|~ + a.b + e1 + E + X\nst\na.b + 2 e1 <= 1\n",
       "max obj: 3 x!\"#$%&()?@_`'{}|~ 1 a.b 1 e1 1 E 1 X\nr.3@3: 1 a.b 2 e1 <= 1\n"
       "x!\"#$%&()?@_`'{}|~ 0..inf\na.b 0..inf\ne1 0..inf\nE 0..inf\nX 0..inf\n"},
      // Every form of a bound; a variable named only in the bounds joins the variables there.
      {"max 3x\nst\nx<=4\nbounds\nx>=-2 x<=3 y free z=4 -inf<=w<=+inf 1<=v<=2\n- 3 <= u\n"
       "q<=+INFINITY\nr >= -Inf\n0 <= s <= 0\nt <= 0\n",
       "max obj: 3 x\nr.3@3: 1 x <= 4\nx -2..3\ny -inf..inf\nz 4..4\nw -inf..inf\nv 1..2\n"
       "u -3..inf\nq 0..inf\nr -inf..inf\ns 0..0\nt 0..0\n"},
      // "inf" without a sign, and a lower bound alone at the end of the text: GLPK refuses both.
      {"max 3x\nst\nx<=4\nbounds\nx <= Infinity\n2.5 <= y",
       "max obj: 3 x\nr.3@3: 1 x <= 4\nx 0..inf\ny 5/2..inf\n"},
      // A bound may come before the one that makes its variable's bounds consistent.
      {"max 3x\nst\nx<=4\nbounds\nx <= -1\nx >= -5\nend\n\\ tail\n",
       "max obj: 3 x\nr.3@3: 1 x <= 4\nx -5..-1\n"},
      // Whole numbers of 18, 19 and 20 digits, about the largest a 64-bit integer holds.
      {"max 999999999999999999x + 9999999999999999999y + 99999999999999999999z\nst\nx<=4\n",
       "max obj: 999999999999999999 x 9999999999999999999 y 99999999999999999999 z\n"
       "r.3@3: 1 x <= 4\nx 0..inf\ny 0..inf\nz 0..inf\n"},
      // A decimal point first, at the very end of the text.
      {"max 3x\nst\nx <= .5", "max obj: 3 x\nr.3@3: 1 x <= 1/2\nx 0..inf\n"},
      // An exponent at the limit is read exactly.
      {"max 1e100x + 1e-100y\nst\nx<=4\n", "max obj: 1" + std::string(100, '0') + " x 1/1" +
                                               std::string(100, '0') +
                                               " y\nr.3@3: 1 x <= 4\n"
                                               "x 0..inf\ny 0..inf\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.model) << c.text;
}

// Refusals, each with its whole message.
TEST(LpReader, RefusesWithOneMessageAtItsLineAndColumn) {
  const std::string rows = "max 3x\nst\nx<=4\n";
  const std::string bounds = rows + "bounds\n";
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      // The objective.
      {"",
       "line 1, column 1: expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the "
       "start of a line, found the end of the text"},
      {"  max 3x\nst\nx<=4\n",
       "line 1, column 3: expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the start "
       "of a line, found \"max\"; \"max\" is a keyword only at the start of a line"},
      {"maxi 3x\nst\nx<=4\n",
       "line 1, column 1: expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the start "
       "of a line, found \"maxi\""},
      {"max: 3x+2y;\nst\nx<=4\n",
       "line 1, column 4: \":\" after \"max\": write the objective right after it, as in \"max 3x "
       "+ "
       "2y\", or name it first, as in \"max profit: 3x + 2y\""},
      {"max 3x+2y;\nst\nx<=4\n",
       "line 1, column 10: \";\" ends nothing in an LP text: the objective and each row end where "
       "their line ends"},
      {"max\nst\nx<=4\n", "line 2, column 1: expected the terms of the objective, found \"st\""},
      {"max 3x+2y-x\nst\nx<=4\n",
       "line 1, column 11: the objective holds the variable \"x\" twice: write it once, with its "
       "coefficients added up"},
      {"max 3x+2y + 5\nst\nx<=4\n",
       "line 1, column 11: the objective holds the constant \"+5\": the tableau has no place for "
       "a "
       "constant; leave it out and add it to the optimum by hand"},
      {"max 3x\n-\t7\nst\nx<=4\n",
       "line 2, column 1: the objective holds the constant \"-7\": the tableau has no place for a "
       "constant; leave it out and add it to the optimum by hand"},
      // A constant whose exponent has no sign may have been meant as a variable "e1".
      {"max 3x + 3e1\nst\nx<=4\n",
       "line 1, column 8: the objective holds the constant \"+3e1\": the tableau has no place for "
       "a constant; leave it out and add it to the optimum by hand; \"3e1\" reads as the number "
       "30: for 3 times a variable named e1, write \"3 e1\""},
      {"max 3x - 2.5E02\nst\nx<=4\n",
       "line 1, column 8: the objective holds the constant \"-2.5E02\": the tableau has no place "
       "for a constant; leave it out and add it to the optimum by hand; \"2.5E02\" reads as the "
       "number 250: for 2.5 times a variable named E02, write \"2.5 E02\""},
      {"max 3x + 3e-1\nst\nx<=4\n",
       "line 1, column 8: the objective holds the constant \"+3e-1\": the tableau has no place "
       "for a constant; leave it out and add it to the optimum by hand"},
      {"max 3x + 2e+1\nst\nx<=4\n",
       "line 1, column 8: the objective holds the constant \"+2e+1\": the tableau has no place "
       "for a constant; leave it out and add it to the optimum by hand"},
      // A name of two words reads as two terms without a sign between them.
      {"max total profit: 3x\nst\nx<=4\n",
       "line 1, column 5: the objective's name \"total profit\" holds a space, but a name is one "
       "word: write it without spaces, as in \"total_profit\""},
      {"max 3x 2y\nst\nx<=4\n",
       "line 1, column 8: expected \"+\" or \"-\" and a further term of the objective, or "
       "\"subject "
       "to\" at the start of a line, found \"2\""},
      {"max 3x\n st\nx<=4\n",
       "line 2, column 2: expected \"+\" or \"-\" and a further term of the objective, or "
       "\"subject "
       "to\" at the start of a line, found \"st\"; \"st\" is a keyword only at the start of a "
       "line"},
      {"max 3x\n subject to\nx<=4\n",
       "line 2, column 2: expected \"+\" or \"-\" and a further term of the objective, or "
       "\"subject to\" at the start of a line, found \"subject\"; \"subject\" is a keyword only at "
       "the start of a line"},
      {"max 3x\nbounds\nx<=4\n",
       "line 2, column 1: \"subject to\" and its rows are missing before \"bounds\": an LP has at "
       "least one row"},
      {"max 3x\n",
       "line 2, column 1: \"subject to\" and its rows are missing before the end of the text: an "
       "LP "
       "has at least one row"},
      // Signs from elsewhere.
      {"max 3*x\nst\nx<=4\n",
       "line 1, column 6: \"*\" stands between a coefficient and its variable: write \"3 x\" or "
       "\"3x\""},
      {"max 1/2 x\nst\nx<=4\n",
       "line 1, column 6: \"/\" cannot write a fraction: write the coefficient as a decimal, as in "
       "\"0.5 x\""},
      {"max 2,5x\nst\nx<=4\n",
       "line 1, column 6: \",\" after \"2\": the decimal separator is \".\""},
      {"max x + 12.5,25y\nst\nx<=4\n",
       "line 1, column 13: \",\" after \"12.5\": the decimal separator is \".\""},
      {"subject to\nx<=4\n",
       "line 1, column 1: expected \"maximize\" or \"minimize\" (or \"max\", \"min\") at the start "
       "of a line, found \"subject to\""},
      {"max 3x^2\nst\nx<=4\n",
       "line 1, column 7: \"^\" starts a quadratic term: the simplex tableau solves linear "
       "programs "
       "only"},
      {"max 3x + [ x^2 ]\nst\nx<=4\n",
       "line 1, column 10: \"[\" starts a quadratic term: the simplex tableau solves linear "
       "programs only"},
      // Numbers, names and bytes.
      {"max 3ex\nst\nx<=4\n",
       "line 1, column 5: the number \"3e\" has no digits in its exponent; \"2e1\" is 20"},
      {"max 1e999999999x\nst\nx<=4\n",
       "line 1, column 5: the exponent of the number \"1e999999999\" is outside -100..100"},
      {"max 3e-101x\nst\nx<=4\n",
       "line 1, column 5: the exponent of the number \"3e-101\" is outside -100..100"},
      {"max 3 .x\nst\nx<=4\n",
       "line 1, column 7: expected a variable after the coefficient \"3\" in the objective, found "
       "\".\""},
      {"max " + std::string(256, 'x') + "\nst\nx<=4\n",
       "line 1, column 5: the name \"xxxxxxxxxxxxxxxxxxxx...\" is longer than 255 characters"},
      {"max " + std::string(256, '7') + "x\nst\nx<=4\n",
       "line 1, column 5: the number \"77777777777777777777...\" is longer than 255 characters"},
      // Signs and letters that a student types or pastes in UTF-8.
      {"max 3\xd1\x85\nst\nx<=4\n",
       "line 1, column 6: byte 0xD1 begins a Cyrillic letter: names are written in Latin "
       "letters, so type the Latin one (a Cyrillic \"x\" looks like the Latin x but is another "
       "letter)"},
      {"max 3x\nst\nx \xe2\x89\xa4 4\n",
       "line 3, column 3: byte 0xE2 begins the sign \"less than or equal\" as one character, "
       "which an LP text does not know: write \"<=\""},
      {"max 3x\nst\nx \xe2\x89\xa5 4\n",
       "line 3, column 3: byte 0xE2 begins the sign \"greater than or equal\" as one character, "
       "which an LP text does not know: write \">=\""},
      {"max 3x \xe2\x88\x92 y\nst\nx<=4\n",
       "line 1, column 8: byte 0xE2 begins the sign \"minus\" as one character, which an LP text "
       "does not know: write \"-\""},
      {"max 3\xc3\x97x\nst\nx<=4\n",
       "line 1, column 6: byte 0xC3 begins the sign \"times\" as one character, which an LP text "
       "does not know: write \"3 x\""},
      {"max 3x\xe9\nst\nx<=4\n",
       "line 1, column 7: byte 0xE9 cannot stand in an LP text: names are written in Latin "
       "letters, digits and signs such as \"_\" and \".\""},
      {std::string("max 3x\0\nst\nx<=4\n", 15),
       "line 1, column 7: expected \"+\" or \"-\" and a further term of the objective, or "
       "\"subject "
       "to\" at the start of a line, found byte 0x00"},
      // The rows.
      {"max 3x\nst\nc1: x <= 4 c2 : x >= 1\n",
       "line 3, column 12: row c1 ends after its right-hand side, but \"c2\" begins another row "
       "on the same line: start each row on a line of its own"},
      {"max 3x\nst\nc1: x <= 4 c2: x >= 1\n",
       "line 3, column 12: row c1 ends after its right-hand side, but \"c2\" begins another row "
       "on the same line: start each row on a line of its own"},
      {"max 3x\nsubject to:\nx<=4\n",
       "line 2, column 11: \":\" after \"subject to\": leave it out and write the rows after "
       "the keyword"},
      {"max 3x\nst\n",
       "line 3, column 1: expected the rows after \"subject to\", found the end of "
       "the text"},
      {"max 3x\nst\nend\n",
       "line 3, column 1: expected the rows after \"subject to\", found \"end\""},
      {rows + "x+y+x<=4\n",
       "line 4, column 5: row r.4 holds the variable \"x\" twice: write it once, with its "
       "coefficients added up"},
      {rows + "x + y + 1 <= 4\n",
       "line 4, column 7: the constant \"+1\" stands among the terms of row r.4: move it to the "
       "right-hand side, as in \"x + y <= 3\" for \"x + y + 1 <= 4\""},
      {rows + "x + 1.25e1 <= 4\n",
       "line 4, column 3: the constant \"+1.25e1\" stands among the terms of row r.4: move it to "
       "the right-hand side, as in \"x + y <= 3\" for \"x + y + 1 <= 4\"; \"1.25e1\" reads as "
       "the number 12.5: for 1.25 times a variable named e1, write \"1.25 e1\""},
      {rows + "c: .5e2 <= x\n",
       "line 4, column 4: row c starts with the constant \".5e2\": a row is its terms, a relation "
       "and a constant right-hand side, as in \"x + y <= 4\"; write a range such as \"-1 <= x + "
       "y <= 4\" as two rows; \".5e2\" reads as the number 50: for .5 times a variable named "
       "e2, write \".5 e2\""},
      {rows + "x + 3e1 + y <= 4\n",
       "line 4, column 9: expected a variable after the coefficient \"3e1\" in row r.4, found "
       "\"+\"; \"3e1\" reads as the number 30: for 3 times a variable named e1, write \"3 e1\""},
      {rows + "plant 1: x + y <= 4\n",
       "line 4, column 1: the row name \"plant 1\" holds a space, but a name is one word: write "
       "it without spaces, as in \"plant_1\""},
      {rows + "north\tplant  2 : x <= 4\n",
       "line 4, column 1: the row name \"north plant  2\" holds a space, but a name is one word: "
       "write it without spaces, as in \"north_plant_2\""},
      // Words without a ":" after them on their line are terms, as before.
      {rows + "plant 1\n: x <= 4\n",
       "line 4, column 7: expected a relation (<=, >= or =) after the terms of row r.4, found "
       "\"1\""},
      {rows + "c: -1 <= x + y <= 4\n",
       "line 4, column 4: row c starts with the constant \"-1\": a row is its terms, a relation "
       "and "
       "a constant right-hand side, as in \"x + y <= 4\"; write a range such as \"-1 <= x + y <= "
       "4\" as two rows"},
      {rows + "x <= y\n",
       "line 4, column 6: the right-hand side of row r.4 holds the variable \"y\": move every "
       "variable to the left, as in \"x - y <= 0\" for \"x <= y\""},
      {rows + "x <= 2y\n",
       "line 4, column 7: the right-hand side of row r.4 holds the variable \"y\": move every "
       "variable to the left, as in \"x - y <= 0\" for \"x <= y\""},
      {rows + "x <= inf\n",
       "line 4, column 6: expected a number as the right-hand side of row r.4, found \"inf\""},
      {rows + "x <= 4;\n",
       "line 4, column 7: \";\" ends nothing in an LP text: the objective and each row end where "
       "their line ends"},
      {rows + "x <= 4 5\n",
       "line 4, column 8: row r.4 ends with its right-hand side, but its line goes on with \"5\""},
      {rows + "c1: x + y 4\n",
       "line 4, column 11: expected a relation (<=, >= or =) after the terms of row c1, found "
       "\"4\""},
      {rows + "x free\n",
       "line 4, column 3: expected a relation (<=, >= or =) after the terms of row r.4, found "
       "\"free\"; \"x free\" is a bound, written under \"bounds\""},
      {rows + "x, y >= 0\n",
       "line 4, column 2: \",\" lists nothing in an LP text: join terms with \"+\" or \"-\", and "
       "write one bound per variable under \"bounds\", as in \"x >= 0\" (every variable is at "
       "least "
       "0 unless its bounds say otherwise)"},
      {rows + "c1: x<=4\nc1: x<=5\n",
       "line 5, column 1: a row named \"c1\" stands already on line 4"},
      {"max 3x\nst\nr.4: x<=4\nx<=5\n",
       "line 4, column 1: this row has no name, and the name it would get, \"r.4\", is taken by "
       "the "
       "row on line 3: name this row"},
      {rows + "sos\ns1: x:1\n",
       "line 4, column 1: \"sos\" at the start of a line is no section of an LP text: the sections "
       "are the objective, \"subject to\", \"bounds\" and \"end\""},
      {rows + "<= 4\n", "line 4, column 1: expected a row, \"bounds\" or \"end\", found \"<=\""},
      // The bounds.
      {bounds + "x <= -1\n",
       "line 5, column 1: the bounds of \"x\" leave it no value: its upper bound \"-1\" is below "
       "0, "
       "its lower bound unless one is given; for a negative variable write \"-inf <= x <= -1\""},
      {bounds + "x >= 5\ny <= 1\nx <= 3\n",
       "line 7, column 1: the bounds of \"x\" leave it no value: its lower bound \"5\" is above "
       "its "
       "upper bound \"3\""},
      {bounds + "3 <= x <= 2\n",
       "line 5, column 1: the bounds of \"x\" leave it no value: its lower bound \"3\" is above "
       "its "
       "upper bound \"2\""},
      {bounds + "x >= 1\nx >= 2\n",
       "line 6, column 1: the lower bound of \"x\" is set already on line 5; set each bound once"},
      {bounds + "x free\nx <= 2\n",
       "line 6, column 1: the upper bound of \"x\" is set already on line 5; set each bound once"},
      {bounds + "x, y >= 0\n",
       "line 5, column 2: \",\" lists nothing in an LP text: join terms with \"+\" or \"-\", and "
       "write one bound per variable under \"bounds\", as in \"x >= 0\" (every variable is at "
       "least "
       "0 unless its bounds say otherwise)"},
      {bounds + "2 >= x\n",
       "line 5, column 3: expected \"<=\" after the lower bound \"2\", found \">=\"; an upper "
       "bound is "
       "written \"x <= 4\""},
      {bounds + "x >= +inf\n", "line 5, column 1: the lower bound of \"x\" cannot be \"+inf\""},
      {bounds + "x <= -INF\n", "line 5, column 1: the upper bound of \"x\" cannot be \"-INF\""},
      {bounds + "x = -inf\n",
       "line 5, column 5: expected a number after \"=\" in a bound, found "
       "\"-inf\""},
      {bounds + "x <= y\n",
       "line 5, column 6: expected a number or \"inf\" after \"<=\" in a bound, found \"y\""},
      {bounds + "- x <= 3\n",
       "line 5, column 3: expected a number or \"inf\" after \"-\" in a bound, found \"x\""},
      {bounds + "3 <= x >= 4\n",
       "line 5, column 8: \">=\" cannot follow a lower bound of \"x\": write \"2 <= x <= 4\", or "
       "each "
       "bound on its own"},
      {bounds + "x y\n",
       "line 5, column 3: expected \"<=\", \">=\", \"=\" or \"free\" after \"x\" in a bound, found "
       "\"y\""},
      {bounds + "x >= 1 <= 4\n", "line 5, column 8: expected a bound or \"end\", found \"<=\""},
      {bounds + "semis\nx\n",
       "line 5, column 1: \"semis\" at the start of a line is no section of an LP text: the "
       "sections "
       "are the objective, \"subject to\", \"bounds\" and \"end\""},
      // The sections after the bounds.
      {rows + "general\nx\n",
       "line 4, column 1: \"general\" starts a section of integer variables, which this program "
       "does not read: the simplex tableau solves the LP relaxation only; leave the section out to "
       "solve that"},
      {bounds + "x <= 3\nBinaries\nx\n",
       "line 6, column 1: \"Binaries\" starts a section of integer variables, which this program "
       "does not read: the simplex tableau solves the LP relaxation only; leave the section out to "
       "solve that"},
      {rows + "end\nx\n",
       "line 5, column 1: \"x\" follows \"end\", after which only comments may stand"},
      {rows + "max 3x\n",
       "line 4, column 1: \"max\" is out of place: an LP text holds the objective, then \"subject "
       "to\" and the rows, then \"bounds\", then \"end\""},
      {"max 3x\nst\nx<=4\nsubject\tto\n",
       "line 4, column 1: \"subject to\" is out of place: an LP text holds the objective, then "
       "\"subject to\" and the rows, then \"bounds\", then \"end\""},
      // A lead byte of UTF-8's Cyrillic letters with nothing after it is no letter.
      {rows + "\xD0",
       "line 4, column 1: byte 0xD0 cannot stand in an LP text: names are written in Latin "
       "letters, "
       "digits and signs such as \"_\" and \".\""},
      // A number the lexer refuses right after a name and its colon, or after a bound's sign.
      {"max profit: 1e99999999 x\nst\nx<=4\n",
       "line 1, column 13: the exponent of the number \"1e99999999\" is outside -100..100"},
      {bounds + "x <= -1e99999999\n",
       "line 5, column 7: the exponent of the number \"1e99999999\" is outside -100..100"},
      {"max 3x +\nst\nx<=4\n",
       "line 2, column 1: expected a term after \"+\" in the objective, found \"st\""},
      {"max 3x\nst\nc: x + 3 + y <= 1\n",
       "line 3, column 10: expected a variable after the coefficient \"3\" in row c, found \"+\""},
      {"max 3x\nst\nc: x y <= 1\n",
       "line 3, column 6: expected a relation (<=, >= or =) after the terms of row c, found \"y\""},
      {bounds + "1 <= x = 3\n",
       "line 5, column 8: \"=\" cannot follow a lower bound of \"x\": write \"2 <= x <= 4\", or "
       "each "
       "bound on its own"},
      {bounds + "x = y\n",
       "line 5, column 5: expected a number or \"inf\" after \"=\" in a bound, found \"y\""},
      {bounds + "x <= 3\nbounds\n",
       "line 6, column 1: \"bounds\" is out of place: an LP text holds the objective, then "
       "\"subject to\" and the rows, then \"bounds\", then \"end\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), std::string("refused: ") + c.error) << c.text;
    // The line and the column as numbers too (--json's error object).
    const LpReadResult result = readLp(c.text);
    const std::string error = c.error;
    const std::size_t comma = error.find(", column ");
    EXPECT_EQ(result.line, std::stoul(error.substr(5, comma - 5))) << c.text;
    EXPECT_EQ(result.column, std::stoul(error.substr(comma + 9))) << c.text;
  }
}

// The first words of an LP text, which a problem file's refusal takes for a hint to --lp.
TEST(LpReader, TellsTheWordsAnLpTextStartsWith) {
  const struct {
    const char* word;
    bool lp;
  } cases[] = {
      {"maximize", true}, {"Maximise", true},  {"MAXIMUM", true}, {"max", true},
      {"minimize", true}, {"minimise", true},  {"Minimum", true}, {"min:", true},
      {"\\", true},       {"\\Problem", true}, {"maxi", false},   {"max3x", false},
      {"st", false},      {"bounds", false},   {"4", false},      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(looksLikeLpStart(c.word), c.lp) << c.word;
}

// Each of the integer sections' names is refused, in any case.
TEST(LpReader, RefusesEveryIntegerSection) {
  // The list mixes short and long forms, singular and plural, and three ways of using capitals.
  // The word in the message is compared as it was typed, so the reader may ignore case when it
  // recognises a section but has to quote the original.
  for (const char* word :
       {"general", "generals", "gen", "INTEGER", "integers", "int", "binary", "binaries", "Bin"}) {
    const std::string error = readLp(std::string("max 3x\nst\nx<=4\n") + word + "\nx\n").error;
    // Only the start of the message is compared. The rest, with its advice to leave the section
    // out, is checked in full by the table of refusals.
    EXPECT_TRUE(error.starts_with("line 4, column 1: \"" + std::string(word) +
                                  "\" starts a section "
                                  "of integer variables"))
        << error;
  }
}

// Every byte in every place of a small text gives a model or one message: nothing crashes and no
// message holds anything but printable ASCII.
TEST(LpReader, AnyByteAnywhereGivesAModelOrOneMessage) {
  // The text has an objective, a named row, a double bound and "end", so an inserted byte can land
  // in a keyword, a name, a number, a relation or a line end. It is 52 bytes long, which makes 53
  // places and 53 * 256 = 13568 texts.
  const std::string text = "max 3x\nst\nc: x + 2 y <= 4\nbounds\n-1 <= y <= 3.5\nend\n";
  // The place after the last byte counts too, hence <= and not <.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
      std::string changed = text;
      // The byte is inserted and replaces nothing, so the rest of the text stays valid and a
      // change such as an extra blank can still give a model.
      changed.insert(at, 1, static_cast<char>(byte));
      const LpReadResult result = readLp(changed);
      // Exactly one of the two may be there: a model with a message fails, and so does a refusal
      // without one. ASSERT ends the test at the first such text instead of repeating the failure
      // for thousands of others.
      ASSERT_NE(result.model.has_value(), !result.error.empty());
      if (result.model) continue;
      ASSERT_TRUE(result.error.starts_with("line ")) << result.error;
      // The range also rejects bytes from 0x80 up, whichever sign char has: as negative values
      // they are below 0x20, as positive ones above 0x7e. A message must therefore describe such a
      // byte and not copy it.
      for (const char c : result.error) ASSERT_TRUE(c >= 0x20 && c < 0x7f) << result.error;
    }
  }
}

// Hostile texts: the limits are met in time linear in the text, and refused at the first
// variable, row or term past them.
TEST(LpReader, MillionNamesInOneRowStopAtTheVariableLimit) {
  std::string text = "max x0\nst\n";
  // The terms follow each other without blanks, each as "+x" and its number. x0 stands in the
  // objective already and is not counted again, so x0 to x99999 fill the limit exactly.
  for (int i = 0; i < 1'000'000; ++i) text += "+x" + std::to_string(i);
  text += "<=1\n";
  // The 100001st name, x100000, starts after "+x0" ... "+x99999".
  std::size_t column = 1;
  // Each earlier term takes two characters for "+x" and one for each digit, so +x7 adds 3 and
  // +x99999 adds 7. After the loop, column is the place of the "+" of the first term past the
  // limit.
  for (int i = 0; i < 100'000; ++i) column += 2 + std::to_string(i).size();
  // The message points at the name and not at its sign, hence one column more. The sum gives
  // 688891 for the sign and 688892 for the name.
  EXPECT_EQ(readLp(text).error, "line 3, column " + std::to_string(column + 1) +
                                    ": the LP has more than 100000 variables, the most this "
                                    "program reads");
}

// The counterpart of the test before: exactly 100000 variables are within the limit and have to be
// accepted, in one row of as many terms.
TEST(LpReader, LongLineOfTermsIsReadWhole) {
  // Ten megabytes on one line: 100000 variables, each after a hundred blanks.
  std::string text = "max x0\nst\n";
  const std::string blanks(100, ' ');
  // The number runs straight into the name, so in 2.5e-3x7 the exponent has to end at the x. x0 is
  // used in the objective as well, which keeps the count of variables at 100000.
  for (int i = 0; i < 100'000; ++i) text += blanks + "+ 2.5e-3x" + std::to_string(i);
  text += " <= 1\n";
  const LpReadResult result = readLp(text);
  // ASSERT, because the lines below dereference the model; the row count is asserted for the same
  // reason before rows[0] is used.
  ASSERT_TRUE(result.model) << result.error;
  ASSERT_EQ(result.model->rows.size(), 1u);
  EXPECT_EQ(result.model->variables.size(), 100'000u);
  EXPECT_EQ(result.model->rows[0].terms.size(), 100'000u);
  // 2.5e-3 is 25/10000 = 1/400, compared as an exact fraction. The last term is taken because it
  // shows that the line was read correctly to its end.
  EXPECT_EQ(result.model->rows[0].terms.back().coefficient, Rational(1, 400));
}

TEST(LpReader, RepeatedVariableStopsAtTheRowLimit) {
  std::string text = "max x\nst\n";
  for (int i = 0; i < 100'001; ++i) text += "x <= 1\n";
  EXPECT_EQ(readLp(text).error,
            "line 100003, column 1: the LP has more than 100000 rows, the most this program reads");
  // A ten-megabyte name is refused at its start, after one pass over it.
  std::string longName = "max x\nst\nx+";
  // The new characters are all x, so "x+" is followed by a single name that starts at column 3 and
  // runs to the end of the text.
  longName.resize(longName.size() + 10'000'000, 'x');
  EXPECT_EQ(readLp(longName).error,
            "line 3, column 3: the name \"xxxxxxxxxxxxxxxxxxxx...\" is longer than 255 characters");
}

// Labelled long: a million terms take minutes under valgrind.
TEST(LpReader, MillionTermsStopAtTheTermLimit) {
  // Ten terms in each of 100000 rows and one in the objective: the limit is passed by the last
  // term, the millionth and first.
  std::string text = "max x0\nst\n";
  for (int i = 0; i < 100'000; ++i) text += "x0+x1+x2+x3+x4+x5+x6+x7+x8+x9<=1\n";
  EXPECT_EQ(readLp(text).error,
            "line 100002, column 28: the LP has more than 1000000 terms, the most this program "
            "reads");
}

}  // namespace
}  // namespace dsimplex::lp
