/*
 * Turns the bytes of a typed or pasted work into a WrittenWork, or into the first error met, with
 * its line and column. readWork settles the encoding and hands the text line by line to a Reader,
 * which cuts each line into tokens and judges from them what the line is: a header, a row, a
 * verdict, a solution or answer line, or report text to pass over. The Reader keeps its section,
 * the last header, a waiting label and a half-read tableau between lines. Rows gather in that
 * tableau until a Z row closes it, so finish has to follow the last line to catch rows left open.
 */
#include "work/work_reader.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "common/windows1251.h"
#include "messages/messages.h"
#include "report/texts.h"

namespace dsimplex {

namespace {

using messages::format;

// A number's text is held to this length, so that a hostile file cannot make one huge fraction.
constexpr std::size_t kLongestNumber = 1000;
// The message takes no argument for the limit, so a new limit also needs new wording there.
static_assert(kLongestNumber == 1000, "kWorkNumberTooLong spells the limit out");

// Chooses the encoding for readWork: one bad sequence anywhere makes the whole text be read as
// Windows-1251. The lead byte sets the sequence's length, with 0 for a byte that cannot lead one.
// Empty input is valid.
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto byte = static_cast<unsigned char>(s[i]);
    std::size_t length = 1;
    if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
    } else if (byte >= 0xE0) {
      // Bytes from 0xF5 up fail the first test and arrive here, hence the second comparison.
      length = byte <= 0xEF ? 3 : 0;
    } else if (byte >= 0xC2) {
      // 0xC0 and 0xC1 drop to the next branch and are refused, since they could only begin
      // overlong forms.
      length = 2;
    } else if (byte >= 0x80) {
      length = 0;
    }
    // Has to come before the loop, which would otherwise read past the end when the last sequence
    // is cut short.
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0U) != 0x80U) return false;
    }
    i += length;
  }
  return true;
}

// A token of a line, with the column (in characters, from 1) where it starts.
struct Token {
  std::string text;
  std::size_t column = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The line's tokens after the forgiving rewrites: "#" ends the line; U+2212 is a minus; "|",
// ";", tabs and a comma without a digit on both sides separate.
std::vector<Token> tokensOf(std::string_view line) {
  std::vector<Token> tokens;
  std::string current;
  std::size_t start = 0;
  // Counts characters while i counts bytes, so a two-byte letter moves the column by one and error
  // positions match what the reader sees.
  std::size_t column = 0;
  // Does nothing when no text has gathered, so a run of separators yields no empty tokens. The
  // clear is needed because a moved-from string has no guaranteed content.
  const auto flush = [&] {
    if (!current.empty()) tokens.push_back({std::move(current), start});
    current.clear();
  };
  for (std::size_t i = 0; i < line.size();) {
    ++column;
    const std::string_view rest = line.substr(i);
    std::string_view piece = line.substr(i, 1);
    const auto byte = static_cast<unsigned char>(line[i]);
    // The lead byte is enough to give the length, as readWork has already checked or converted the
    // text. The min after it keeps the step inside the line.
    std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    length = std::min(length, rest.size());
    // Only the piece changes to one byte; length stays 3, so i still steps over the whole sign.
    if (rest.starts_with("\xE2\x88\x92")) {
      piece = "-";
    } else {
      piece = rest.substr(0, length);
    }
    const char c = line[i];
    if (c == '#') break;
    // "1,5" becomes the single token "1.5", while "1, 5" gives two. A list without spaces,
    // "1,2,3", therefore turns into "1.2.3", which readNumber refuses.
    const bool decimalComma =
        c == ',' && i > 0 && isDigit(line[i - 1]) && i + 1 < line.size() && isDigit(line[i + 1]);
    // Counting "\r" as a separator lets lines that end in CRLF read like the others.
    if (c == ' ' || c == '\t' || c == '\r' || c == '|' || c == ';' || (c == ',' && !decimalComma)) {
      flush();
    } else {
      if (current.empty()) start = column;
      current += decimalComma ? std::string_view(".") : piece;
    }
    i += length;
  }
  flush();
  // A name written with a Cyrillic "х" (or "Х") is the same name.
  for (Token& token : tokens) {
    std::string& t = token.text;
    // The letter takes two bytes in UTF-8, so the digits start at offset 2. At least one digit
    // must follow and nothing else may, which leaves ordinary words that start with this letter
    // alone.
    if ((t.starts_with("\xD1\x85") || t.starts_with("\xD0\xA5")) && t.size() > 2 &&
        std::all_of(t.begin() + 2, t.end(), isDigit)) {
      t.replace(0, 2, "x");
    }
  }
  return tokens;
}

// "x3" as the column 2, for a problem of `columns` columns.
std::optional<std::size_t> columnOfName(std::string_view name, std::size_t columns) {
  if (name.size() < 2 || name[0] != 'x') return std::nullopt;
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  // Overflow sets the error, and the end test refuses trailing text such as "x3a". "x0" and
  // numbers past the last column give no column either.
  if (error != std::errc() || end != name.data() + name.size() || number == 0 || number > columns) {
    return std::nullopt;
  }
  return number - 1;
}

// Tests the shape only, not the range: "x99" in a small problem still counts as a name, so header
// and row can report an unknown column instead of a line they cannot place.
bool looksLikeName(std::string_view text) {
  return text.size() >= 2 && text[0] == 'x' && std::all_of(text.begin() + 1, text.end(), isDigit);
}

bool isCi(std::string_view t) { return t == "Ci" || t == "ci" || t == "CI"; }
bool isBi(std::string_view t) { return t == "Bi" || t == "bi" || t == "BI"; }

// Where a row's numbers go: Ci, Bi or a column.
struct Slot {
  enum class Kind { Ci, Bi, Column } kind = Kind::Bi;
  std::size_t column = 0;
};

// The layout assumed when no header was given. For 2 columns with Ci it is Ci, Bi, x1, x2, four
// slots in all.
std::vector<Slot> fullSlots(std::size_t columns, bool withCi) {
  std::vector<Slot> slots;
  if (withCi) slots.push_back({Slot::Kind::Ci, 0});
  slots.push_back({Slot::Kind::Bi, 0});
  for (std::size_t j = 0; j < columns; ++j) slots.push_back({Slot::Kind::Column, j});
  return slots;
}

// Fills `cell` and returns nothing on success. "-3/4*" gives marked, the text "-3/4", the value
// -3/4 and decimals -1. The position is set first, so it is there for a "?" too.
std::optional<WorkReadError> readNumber(const Token& token, std::size_t line, WrittenCell& cell) {
  cell = WrittenCell{};
  cell.line = line;
  cell.column = token.column;
  std::string_view text = token.text;
  if (text.ends_with('*')) {
    cell.marked = true;
    text.remove_suffix(1);
  }
  cell.text = std::string(text);
  // A "?" is accepted, not an error; the cell keeps its place and mark but stays unfilled.
  if (text == "?") return std::nullopt;
  const auto refuse = [&](std::string reason) {
    return WorkReadError{line, token.column, std::move(reason)};
  };
  // Measured without the mark, and before any big integer is built from the digits.
  if (text.size() > kLongestNumber) return refuse(format(messages::kWorkNumberTooLong));
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  // Both are looked up after the sign is gone, and the slash is tried first. "1.5/2" and "3/-4"
  // are refused, because each side of a slash must be digits alone.
  const std::size_t slash = digits.find('/');
  const std::size_t point = digits.find('.');
  const auto allDigits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
  };
  const auto integer = [](std::string_view s) {
    // A leading 0 would make the digits octal to cpp_int.
    s.remove_prefix(std::min(s.find_first_not_of('0'), s.size()));
    // A run of zeros is stripped to nothing and read as 0. The decimal branch relies on the same
    // rule for the empty side of ".5" and "8.".
    return s.empty() ? boost::multiprecision::cpp_int(0) : boost::multiprecision::cpp_int(s);
  };
  const std::string notANumber = format(messages::kWorkNotANumber, token.text);
  if (slash != std::string_view::npos) {
    const std::string_view top = digits.substr(0, slash);
    const std::string_view bottom = digits.substr(slash + 1);
    if (!allDigits(top) || !allDigits(bottom)) return refuse(notANumber);
    const boost::multiprecision::cpp_int denominator = integer(bottom);
    if (denominator == 0) return refuse(format(messages::kWorkZeroDenominator));
    cell.value = Rational(integer(top), denominator);
  } else if (point != std::string_view::npos) {
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = digits.substr(point + 1);
    // Either side of the point may be empty, but not both, so "." alone is refused.
    if ((!whole.empty() && !allDigits(whole)) || (!fraction.empty() && !allDigits(fraction)) ||
        (whole.empty() && fraction.empty())) {
      return refuse(notANumber);
    }
    boost::multiprecision::cpp_int scale = 1;
    for (std::size_t k = 0; k < fraction.size(); ++k) scale *= 10;
    // For "12.50" the scale is 100 and the value (12 * 100 + 50) / 100, or 25/2, exactly. The
    // decimals stay 2, as trailing zeros count as written places.
    cell.value = Rational(integer(whole) * scale + integer(fraction), scale);
    // "8." is the whole number 8, not a decimal of no places that any value within 1 matches.
    cell.decimals = fraction.empty() ? -1 : static_cast<int>(fraction.size());
  } else {
    if (!allDigits(digits)) return refuse(notANumber);
    cell.value = Rational(integer(digits));
  }
  // The sign goes on last because the whole part cannot carry it: in "-0.5" that part is just 0.
  if (negative) cell.value = -cell.value;
  cell.filled = true;
  return std::nullopt;
}

// One of the report's texts in `language` as a work holds it: UTF-8, its first line, its words
// joined by single spaces, so that a report pasted in either language reads as the report.
std::string wordsOf(const Wording& text, Language language) {
  const std::string utf8 =
      language == Language::English ? std::string(text.english) : windows1251ToUtf8(text.russian);
  std::string words;
  std::size_t i = utf8.find_first_not_of('\n');
  for (; i < utf8.size() && utf8[i] != '\n'; ++i) {
    // A "|" is a gap here because tokensOf also splits at it; both sides of the comparison must be
    // cut alike.
    const bool gap = utf8[i] == ' ' || utf8[i] == '|';
    if (!gap) {
      words += utf8[i];
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  if (words.ends_with(' ')) words.pop_back();
  return words;
}

// Whether the line's words begin with one of the texts, in either language.
bool beginsAs(const std::vector<Token>& tokens, std::initializer_list<Wording> texts) {
  // Joins the tokens with single spaces, the same form that wordsOf gives the texts.
  std::string line;
  for (const Token& t : tokens) line += (line.empty() ? "" : " ") + t.text;
  // A text must have a word on its first line, since an empty prefix would fit any line.
  return std::any_of(texts.begin(), texts.end(), [&](const Wording& text) {
    return line.starts_with(wordsOf(text, Language::Russian)) ||
           line.starts_with(wordsOf(text, Language::English));
  });
}

// The report's own lines that carry nothing to check: its banner, rules, the cost line and the
// line of column labels, the pivot lines, and an LP run's line of the objective.
bool isReportDecoration(const std::vector<Token>& tokens) {
  // Needs at least one token; Reader::line returns on an empty line before it calls this.
  const std::string& first = tokens.front().text;
  if (first.starts_with("***")) return true;
  if (beginsAs(tokens, {texts::kCostLineLabel, texts::kLabelLineLabel, texts::kPivotColumnLabel,
                        texts::kPivotRowLabel, texts::kObjectiveIs})) {
    return true;
  }
  // A rule may be broken by spaces or bars, so each token has to consist of "=" and "-" alone.
  return std::all_of(tokens.begin(), tokens.end(), [](const Token& t) {
    return t.text.find_first_not_of("=-") == std::string::npos;
  });
}

// Unlike beginsAs, this wants the whole line to match, apart from one final full stop, so a longer
// sentence that starts with a verdict is not taken for one.
std::optional<Verdict> verdictOf(const std::vector<Token>& tokens) {
  std::string words;
  for (const Token& t : tokens) words += (words.empty() ? "" : " ") + t.text;
  if (words.ends_with('.')) words.pop_back();
  const auto is = [&](const Wording& verdict) {
    return words == windows1251ToUtf8(verdict.russian) || words == verdict.english;
  };
  if (words == "optimal" || is(texts::kPlanOptimal)) return Verdict::PlanOptimal;
  if (words == "unbounded" || is(texts::kRegionUnbounded)) return Verdict::RegionUnbounded;
  if (words == "empty" || is(texts::kRegionEmpty)) return Verdict::RegionEmpty;
  return std::nullopt;
}

// Lines must be given in order, as the meaning of one depends on those before it. An instance
// serves one work: finish moves the result out.
class Reader {
 public:
  explicit Reader(std::size_t columns) : columns_(columns) {}

  // The tests run from the most particular form to the most general, and their order matters.
  // Whatever passes them all is read as a row, so text of no known form ends in an error and is
  // not dropped.
  std::optional<WorkReadError> line(std::string_view text, std::size_t number) {
    std::vector<Token> tokens = tokensOf(text);
    // An LP run's column map, pasted, runs to the first blank line; its answer to the end.
    if (section_ == Section::ColumnMap && tokens.empty()) section_ = Section::Work;
    // Nothing sets the section back from Answer, so every line after the answer's head is skipped.
    if (section_ != Section::Work || tokens.empty()) return std::nullopt;
    const std::string& first = tokens[0].text;
    if (beginsAs(tokens, {texts::kColumnMapHead})) {
      section_ = Section::ColumnMap;
      return std::nullopt;
    }
    // The answer's head, its line when there is no optimum, or the note before it when the answer
    // is the check's, not the run's.
    if (beginsAs(tokens,
                 {texts::kVariablesHead, texts::kNoOptimumObjective, texts::kNoFeasibleSolution,
                  texts::kNoAnswerPassLimit, texts::kDecidedOtherwiseHead})) {
      section_ = Section::Answer;
      return std::nullopt;
    }
    // At least one character must stand between the brackets. The label waits for the next
    // tableau's first row, and a later label before that row replaces it.
    if (tokens.size() == 1 && tokens[0].text.size() >= 3 && tokens[0].text.front() == '[' &&
        tokens[0].text.back() == ']') {
      label_ = tokens[0].text;
      return std::nullopt;
    }
    if (first.starts_with("X=(") || first.starts_with("Z=")) return solutionLine(tokens, number);
    // Relies on spaces around the sign: "x = 3, y = 2" is six tokens. "Z = 5" also lands here, as
    // an answer named Z, whereas "Z=5" was taken as a solution line above.
    if (tokens.size() >= 3 && tokens.size() % 3 == 0 && tokens[1].text == "=") {
      return answerLine(tokens, number);
    }
    if (isReportDecoration(tokens)) return std::nullopt;
    if (const std::optional<Verdict> verdict = verdictOf(tokens)) {
      // A second verdict is refused even if it repeats the first.
      if (work_.verdict)
        return WorkReadError{number, tokens[0].column, format(messages::kWorkSecondVerdict)};
      work_.verdict = verdict;
      work_.verdictLine = number;
      return std::nullopt;
    }
    // The compact report's corner, "БvС>".
    if (beginsAs(tokens, {texts::kCompactCornerLabel})) tokens.erase(tokens.begin());
    // The corner may have been the only token; such a line is passed over below.
    if (!tokens.empty() && isHeader(tokens)) return header(tokens, number);
    if (tokens.empty()) return std::nullopt;
    return row(tokens, number);
  }

  std::variant<WrittenWork, WorkReadError> finish() {
    if (!pending_.rows.empty()) {
      // Points at the first row of the tableau that was never closed, not at the end of the text.
      return WorkReadError{pending_.rows.front().line, 1, format(messages::kWorkNoZRow)};
    }
    if (work_.tableaux.empty()) return WorkReadError{1, 1, format(messages::kWorkNoTableau)};
    return std::move(work_);
  }

 private:
  // The report's "X=(x1, x2, ...)" and "Z=..." lines, kept with the tableau before them.
  std::optional<WorkReadError> solutionLine(std::vector<Token> tokens, std::size_t number) {
    // Rows still pending mean a tableau is half read, so the line could not be tied to a finished
    // one.
    if (work_.tableaux.empty() || !pending_.rows.empty()) {
      return WorkReadError{number, tokens[0].column, format(messages::kWorkSolutionOutOfPlace)};
    }
    WrittenTableau& t = work_.tableaux.back();
    const bool x = tokens[0].text.starts_with("X=(");
    // The column moves with the erased prefix, so an error points at the number itself. "X=(1, 2)"
    // arrives as "X=(1" and "2)" and leaves "1" and "2"; the steps below also drop a prefix or a
    // ")" that stood apart.
    tokens[0].text.erase(0, x ? 3 : 2);
    tokens[0].column += x ? 3 : 2;
    if (tokens[0].text.empty()) tokens.erase(tokens.begin());
    if (x && !tokens.empty() && tokens.back().text.ends_with(')')) tokens.back().text.pop_back();
    if (x && !tokens.empty() && tokens.back().text.empty()) tokens.pop_back();
    if (x ? tokens.size() != columns_ : tokens.size() != 1) {
      return WorkReadError{number, 1,
                           x ? format(messages::kWorkXLineLength, std::to_string(tokens.size()),
                                      std::to_string(columns_))
                             : format(messages::kWorkZLineLength)};
    }
    // Read into a local list first, so a bad number leaves the tableau as it was.
    std::vector<WrittenCell> cells(tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (std::optional<WorkReadError> error = readNumber(tokens[k], number, cells[k])) {
        return error;
      }
    }
    if (x) {
      t.x = std::move(cells);
    } else {
      t.zLine = std::move(cells[0]);
    }
    return std::nullopt;
  }

  // "x = 3, y = 2, cost = 12": the answer in the LP's terms, after the last tableau.
  std::optional<WorkReadError> answerLine(const std::vector<Token>& tokens, std::size_t number) {
    if (work_.tableaux.empty() || !pending_.rows.empty()) {
      return WorkReadError{number, tokens[0].column, format(messages::kWorkAnswerOutOfPlace)};
    }
    for (std::size_t k = 0; k < tokens.size(); k += 3) {
      // The caller looked only at the first "=", so each later triple is checked here.
      if (tokens[k + 1].text != "=") {
        return WorkReadError{number, tokens[k + 1].column, format(messages::kWorkAnswerForm)};
      }
      WrittenAnswer answer{.name = tokens[k].text, .value = {}};
      if (std::optional<WorkReadError> error = readNumber(tokens[k + 2], number, answer.value)) {
        return error;
      }
      work_.answer.push_back(std::move(answer));
    }
    return std::nullopt;
  }

  // Needs at least one column name and nothing but names, Ci and Bi. A basic variable's row fails
  // at its first number, though a name alone on a line counts as a header.
  static bool isHeader(const std::vector<Token>& tokens) {
    bool name = false;
    for (const Token& t : tokens) {
      if (looksLikeName(t.text)) {
        name = true;
      } else if (!isCi(t.text) && !isBi(t.text)) {
        return false;
      }
    }
    return name;
  }

  std::optional<WorkReadError> header(const std::vector<Token>& tokens, std::size_t number) {
    std::vector<Slot> slots;
    bool bi = false;
    std::vector<bool> seen(columns_);
    for (const Token& t : tokens) {
      if (isCi(t.text)) {
        slots.push_back({Slot::Kind::Ci, 0});
      } else if (isBi(t.text)) {
        slots.push_back({Slot::Kind::Bi, 0});
        bi = true;
      } else {
        const std::optional<std::size_t> column = columnOfName(t.text, columns_);
        if (!column) return unknownColumn(t, number);
        if (seen[*column])
          return WorkReadError{number, t.column, format(messages::kWorkHeaderTwice, t.text)};
        seen[*column] = true;
        slots.push_back({Slot::Kind::Column, *column});
      }
    }
    // The report's full table names only the columns: Ci, if written, and Bi come first. A
    // header that names Ci but not Bi has Bi after Ci.
    const auto ci = std::find_if(slots.begin(), slots.end(),
                                 [](const Slot& s) { return s.kind == Slot::Kind::Ci; });
    // Settled before the inserts below, so a Ci added there does not count as written and rows may
    // still leave it out. "x1 x2" becomes Ci, Bi, x1, x2, while "Bi x1 x2" stays without Ci.
    ciWritten_ = ci != slots.end();
    if (!bi) slots.insert(ciWritten_ ? ci + 1 : slots.begin(), {Slot::Kind::Bi, 0});
    if (!ciWritten_ && !bi) slots.insert(slots.begin(), {Slot::Kind::Ci, 0});
    header_ = std::move(slots);
    return std::nullopt;
  }

  WorkReadError unknownColumn(const Token& t, std::size_t number) const {
    return {number, t.column,
            format(messages::kWorkUnknownColumn, t.text, std::to_string(columns_))};
  }

  std::optional<WorkReadError> row(const std::vector<Token>& tokens, std::size_t number) {
    WrittenRow row;
    row.name = tokens[0].text;
    row.line = number;
    const bool z = row.name == "Z" || row.name == "z";
    if (!z && row.name != "?") {
      if (!looksLikeName(row.name)) {
        return WorkReadError{number, tokens[0].column,
                             format(messages::kWorkNoRowBegins, row.name)};
      }
      row.basic = columnOfName(row.name, columns_);
      if (!row.basic) return unknownColumn(tokens[0], number);
    }
    std::vector<Token> values(tokens.begin() + 1, tokens.end());
    // A copy, since a slot may be erased for this row alone. Without a header, two values more
    // than the columns mean Ci and Bi come first, and one more means Bi only.
    std::vector<Slot> slots =
        header_ ? *header_ : fullSlots(columns_, values.size() == columns_ + 2);
    const auto ciSlot = std::find_if(slots.begin(), slots.end(),
                                     [](const Slot& s) { return s.kind == Slot::Kind::Ci; });
    // Ci is optional unless a header names it; the Z row may leave out its placeholder.
    if (values.size() + 1 == slots.size() && ciSlot != slots.end() &&
        (z || !header_ || !ciWritten_)) {
      // The row is exactly one value short here, and Ci is the one slot it may lack. With 3
      // columns and no written Ci, both 5 and 4 values fit.
      slots.erase(ciSlot);
    }
    if (values.size() != slots.size()) {
      const std::size_t at = values.empty() ? tokens[0].column : values.back().column;
      const std::size_t entries = static_cast<std::size_t>(std::count_if(
          slots.begin(), slots.end(), [](const Slot& s) { return s.kind == Slot::Kind::Column; }));
      return WorkReadError{
          number, at,
          format(messages::kWorkRowLength, std::to_string(values.size()), std::to_string(entries))};
    }
    // Sized for all columns, so those a header leaves out stay empty instead of shifting the rest.
    row.entries.resize(columns_);
    for (std::size_t k = 0; k < slots.size(); ++k) {
      const Token& token = values[k];
      if (z && slots[k].kind == Slot::Kind::Ci &&
          token.text.find_first_not_of('-') == std::string::npos) {
        continue;  // the Z row's placeholder for Ci
      }
      WrittenCell cell;
      if (std::optional<WorkReadError> error = readNumber(token, number, cell)) return error;
      switch (slots[k].kind) {
        case Slot::Kind::Ci:
          row.ci = std::move(cell);
          break;
        case Slot::Kind::Bi:
          row.bi = std::move(cell);
          break;
        case Slot::Kind::Column:
          row.entries[slots[k].column] = std::move(cell);
          break;
      }
    }
    if (!z) {
      if (pending_.rows.empty()) {
        // Taking the label also empties label_, so the next tableau cannot inherit it.
        pending_.label = std::exchange(label_, {});
      }
      pending_.rows.push_back(std::move(row));
      return std::nullopt;
    }
    // A tableau may consist of the Z row alone; then no earlier row has taken the label.
    if (pending_.rows.empty()) pending_.label = std::exchange(label_, {});
    pending_.z = std::move(row);
    // Stores the finished tableau and leaves an empty one behind, which is how the other methods
    // know that no tableau is open.
    work_.tableaux.push_back(std::exchange(pending_, {}));
    return std::nullopt;
  }

  enum class Section { Work, ColumnMap, Answer };
  Section section_ = Section::Work;
  std::size_t columns_;
  // Unset until the first header, then kept for later tableaux until another header replaces it.
  std::optional<std::vector<Slot>> header_;
  bool ciWritten_ = false;  ///< the header names Ci
  std::string label_;
  WrittenTableau pending_;
  WrittenWork work_;
};

}  // namespace

std::variant<WrittenWork, WorkReadError> readWork(std::string_view bytes, std::size_t columnCount) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::string text = validUtf8(bytes) ? std::string(bytes) : windows1251ToUtf8(bytes);
  Reader reader(columnCount);
  std::size_t number = 0;
  // The "<=" gives a last, empty line after a final newline and one line for empty text. At the
  // end, start becomes size + 1 and the loop stops.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++number;
    if (std::optional<WorkReadError> error =
            reader.line(std::string_view(text).substr(start, end - start), number)) {
      return *std::move(error);
    }
    start = end + 1;
  }
  return reader.finish();
}

}  // namespace dsimplex
