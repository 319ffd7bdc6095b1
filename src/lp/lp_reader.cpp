#include "lp/lp_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "messages/messages.h"

namespace dsimplex::lp {

namespace {

using messages::format;

// Names are ASCII, whatever the locale: letters, digits and GLPK's signs but ",", ";" and "/",
// which students write as a list, an end of statement or a fraction. A name starts with neither a
// digit nor ".", which start a number.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameSign(char c) {
  return std::string_view("!\"#$%&()?@_`'{}|~").find(c) != std::string_view::npos;
}
bool startsName(char c) { return isLetter(c) || isNameSign(c); }
bool continuesName(char c) { return startsName(c) || isDigit(c) || c == '.'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != word[i]) return false;
  }
  return true;
}

enum class Keyword { None, Maximize, Minimize, SubjectTo, Bounds, Integer, End };

Keyword keywordOf(std::string_view word) {
  static constexpr struct {
    std::string_view word;
    Keyword keyword;
  } kKeywords[] = {{"maximize", Keyword::Maximize},
                   {"maximise", Keyword::Maximize},
                   {"maximum", Keyword::Maximize},
                   {"max", Keyword::Maximize},
                   {"minimize", Keyword::Minimize},
                   {"minimise", Keyword::Minimize},
                   {"minimum", Keyword::Minimize},
                   {"min", Keyword::Minimize},
                   {"st", Keyword::SubjectTo},
                   {"s.t.", Keyword::SubjectTo},
                   {"st.", Keyword::SubjectTo},
                   {"bounds", Keyword::Bounds},
                   {"bound", Keyword::Bounds},
                   {"general", Keyword::Integer},
                   {"generals", Keyword::Integer},
                   {"gen", Keyword::Integer},
                   {"integer", Keyword::Integer},
                   {"integers", Keyword::Integer},
                   {"int", Keyword::Integer},
                   {"binary", Keyword::Integer},
                   {"binaries", Keyword::Integer},
                   {"bin", Keyword::Integer},
                   {"end", Keyword::End}};
  for (const auto& k : kKeywords) {
    if (sameWord(word, k.word)) return k.keyword;
  }
  return Keyword::None;
}

bool isInfinity(std::string_view word) {
  return sameWord(word, "inf") || sameWord(word, "infinity");
}

enum class Kind { End, Name, Keyword, Number, Plus, Minus, Colon, Less, Greater, Equal, Other };

struct Token {
  Kind kind = Kind::End;
  std::string_view text;
  std::size_t line = 1;
  std::size_t column = 1;
  bool atLineStart = false;
  bool colonFollows = false;  ///< a name with ":" after it on its line: the name of a row
  Keyword keyword = Keyword::None;
};

// A keyword of two words may hold a tab between them; a message shows a blank.
std::string quote(std::string_view word) {
  constexpr std::size_t kShown = 20;
  std::string shown(word.substr(0, kShown));
  for (char& c : shown) {
    if (isBlank(c)) c = ' ';
  }
  return format(word.size() > kShown ? messages::kLpQuotedCut : messages::kQuoted, shown);
}

std::string describeByte(unsigned char byte) {
  if (byte >= 0x21 && byte <= 0x7e && byte != '"') {
    return format(messages::kQuoted, std::string(1, static_cast<char>(byte)));
  }
  return messages::byteCode(byte);
}

std::string describe(const Token& token) {
  if (token.kind == Kind::End) return format(messages::kLpEndOfText);
  if (token.kind == Kind::Other) return describeByte(static_cast<unsigned char>(token.text[0]));
  return quote(token.text);
}

// A decimal as written: digits, an optional fraction and an optional exponent that the lexer has
// checked to lie within kMaxExponent.
Rational toRational(std::string_view text) {
  // Most coefficients are small whole numbers.
  if (text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    std::int64_t value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
  }
  std::string digits;
  int scale = 0;
  std::size_t i = 0;
  for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      scale = 0;
      for (std::size_t j = i + 1; j < text.size() && isDigit(text[j]); ++j) --scale;
    } else if (!digits.empty() || text[i] != '0') {
      digits += text[i];
    }
  }
  if (i < text.size()) {
    ++i;  // the "e"
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    int exponent = 0;
    for (; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
    scale += negative ? -exponent : exponent;
  }
  if (digits.empty()) return 0;
  const boost::multiprecision::cpp_int mantissa(digits);
  const boost::multiprecision::cpp_int power = boost::multiprecision::pow(
      boost::multiprecision::cpp_int(10), static_cast<unsigned>(std::abs(scale)));
  if (scale >= 0) return Rational(mantissa * power);
  return Rational(mantissa, power);
}

// A number with a positive exponent, written out: "2.5e2" is "250", "1.25e1" is "12.5".
std::string withoutExponent(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::string digits(mantissa.substr(0, point));
  if (point < mantissa.size()) digits += mantissa.substr(point + 1);
  std::size_t shift = 0;
  for (const char c : text.substr(e + 1)) shift = shift * 10 + static_cast<std::size_t>(c - '0');
  const std::size_t wholeDigits = point + shift;
  if (digits.size() < wholeDigits) digits.append(wholeDigits - digits.size(), '0');
  std::string whole = digits.substr(0, wholeDigits);
  std::string fraction = digits.substr(wholeDigits);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  if (whole.empty()) whole = "0";
  return fraction.empty() ? whole : whole + "." + fraction;
}

// "3e1" is 30 by the format, but a student may have meant 3 times a variable e1: an exponent
// without a sign reads as a name. Empty for any other number.
std::string exponentNotName(std::string_view number) {
  const std::size_t e = number.find_first_of("eE");
  if (e == std::string_view::npos || !isDigit(number[e + 1])) return {};
  const std::string_view mantissa = number.substr(0, e);
  const std::string_view name = number.substr(e);
  return format(messages::kLpExponentNotName, quote(number), withoutExponent(number), mantissa,
                name, quote(std::string(mantissa) + " " + std::string(name)));
}

// One bound's value: a number, or an infinity with its sign.
struct Value {
  int infinite = 0;  ///< -1 or +1 for -inf or +inf
  Rational number;
  std::string text;  ///< as written, its sign included
};

// A term's sign and coefficient before its variable; either may be missing.
struct Coefficient {
  Token first;  ///< the term's first token
  bool hasSign = false;
  std::optional<Token> number;
  Rational value = 1;
};

enum class Side { Lower, Upper };

// Where each variable's bounds were set, for the refusals of a bounds section.
struct BoundNote {
  std::size_t lowerLine = 0;  ///< 0 when the bounds section leaves it at its default
  std::size_t upperLine = 0;
  std::string lowerText;
  std::string upperText;
  std::size_t line = 0;  ///< of the variable's last bound
  std::size_t column = 0;
};

// Reads the text front to back, one token ahead, in the order GLPK requires: the objective, the
// rows, the bounds, then "end". Stops at the first thing that it cannot read.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xef\xbb\xbf")) pos_ = lineStart_ = 3;
  }

  bool read();
  LpModel& model() { return model_; }
  const std::string& error() const { return error_; }
  std::size_t errorLine() const { return errorLine_; }
  std::size_t errorColumn() const { return errorColumn_; }

 private:
  // The lexer.
  bool next();
  void skipBlanksAndComments();
  void lexSign();
  bool lexName();
  bool lexNumber();
  bool lexKeyword();

  // The sections.
  bool readObjective();
  bool readRows();
  bool readRow();
  bool readRowName(Row& row);
  bool readRelation(RowType& type, const Token& start, const std::string& context, bool lone);
  bool readRightHandSide(Rational& rhs, const std::string& context);
  bool readBounds();
  bool readBound();
  bool readLowerFirst(std::optional<Value>& lower);
  bool readBoundRelation(const Token& name, std::optional<Value>& lower,
                         std::optional<Value>& upper);
  bool setBound(Side side, Value& value, const Token& start, const Token& name, std::size_t index);
  bool readValue(std::string_view after, Value& value);
  bool checkBoundsLeaveValues();
  bool readSectionsAfterBounds();

  // A linear form; `form` is its stamp in formOf_, `context` its words in the refusals.
  bool readTerms(std::vector<Term>& terms, std::size_t form, const std::string& context,
                 bool isObjective, bool& lone);
  bool readCoefficient(Coefficient& coefficient);
  bool failMissingVariable(const Coefficient& coefficient, const std::string& context,
                           bool isObjective, bool firstTerm);
  bool addTerm(std::vector<Term>& terms, std::size_t form, const std::string& context,
               Rational coefficient);
  bool variable(const Token& name, std::size_t& index);

  bool failAt(std::size_t line, std::size_t column, const std::string& what);
  bool fail(const std::string& what) { return failAt(token_.line, token_.column, what); }
  /// The refusal for the current token where something else belongs: a sign that a student
  /// takes from elsewhere gets its own message, anything else `generic`.
  bool failUnexpected(const std::string& generic);
  /// A byte past ASCII at the start of `rest`: the signs and letters a student types or pastes
  /// in UTF-8 get what to write instead.
  bool failNonAscii(std::string_view rest);
  /// Whether a ":" follows the current token on its line, as after a row's name.
  bool colonFollows() const;
  /// Refuses a name of several words before a ":", as in "plant 1: x <= 4", which reads as
  /// terms without a sign between them; `message` names whose name it is.
  bool failSpacedName(const messages::Template<2>& message);
  /// Whether the current token, a name, starts a name of several words before a ":".
  bool spacedNameFollows() const;

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t lineStart_ = 0;
  Token token_;
  std::size_t previousLine_ = 1;  ///< of the token before token_

  LpModel model_;
  std::unordered_map<std::string_view, std::size_t> indexOf_;  // views into text_
  std::vector<std::size_t> formOf_;  ///< per variable, the form it last stood in
  std::unordered_map<std::string, std::size_t> rowLines_;
  std::vector<BoundNote> notes_;
  std::size_t termCount_ = 0;
  std::string error_;
  std::size_t errorLine_ = 0;
  std::size_t errorColumn_ = 0;
};

bool Reader::failAt(std::size_t line, std::size_t column, const std::string& what) {
  error_ = format(messages::kLpAt, std::to_string(line), std::to_string(column), what);
  errorLine_ = line;
  errorColumn_ = column;
  return false;
}

bool Reader::failNonAscii(std::string_view rest) {
  struct Sign {
    std::string_view bytes;
    messages::Template<0> name;
    const char* instead;
  };
  static constexpr Sign kSigns[] = {
      {"\xE2\x89\xA4", messages::kLpSignLessEqual, "<="},
      {"\xE2\x89\xA5", messages::kLpSignGreaterEqual, ">="},
      {"\xE2\x88\x92", messages::kLpSignMinus, "-"},
      {"\xE2\x80\x93", messages::kLpSignEnDash, "-"},
      {"\xC3\x97", messages::kLpSignTimes, "3 x"},
      {"\xC2\xB7", messages::kLpSignMiddleDot, "3 x"},
      {"\xE2\x8B\x85", messages::kLpSignDotOperator, "3 x"},
  };
  const std::string byte = describe(token_);
  for (const Sign& sign : kSigns) {
    if (rest.starts_with(sign.bytes)) {
      return fail(format(messages::kLpUnicodeSign, byte, format(sign.name), sign.instead));
    }
  }
  // UTF-8's Cyrillic letters lead with 0xD0 or 0xD1.
  const auto lead = static_cast<unsigned char>(rest[0]);
  if ((lead == 0xD0 || lead == 0xD1) && rest.size() > 1) {
    return fail(format(messages::kLpCyrillic, byte));
  }
  return fail(format(messages::kLpNotAscii, byte));
}

bool Reader::colonFollows() const {
  std::size_t at = pos_;
  while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
  return at < text_.size() && text_[at] == ':';
}

// Words of a name's characters, each after blanks, up to a ":" on the same line.
bool Reader::spacedNameFollows() const {
  std::size_t at = pos_;
  bool words = false;
  while (true) {
    const std::size_t blanks = at;
    while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
    if (at < text_.size() && text_[at] == ':') return words;
    if (at == blanks || at == text_.size() || !continuesName(text_[at])) return false;
    while (at < text_.size() && continuesName(text_[at])) ++at;
    words = true;
  }
}

bool Reader::failSpacedName(const messages::Template<2>& message) {
  const std::size_t start = static_cast<std::size_t>(token_.text.data() - text_.data());
  const std::size_t colon = text_.find(':', start);
  std::string_view written = text_.substr(start, colon - start);
  while (isBlank(written.back())) written.remove_suffix(1);
  std::string joined;
  bool afterBlank = false;
  for (const char c : written) {
    if (isBlank(c)) {
      afterBlank = true;
      continue;
    }
    if (afterBlank) joined += '_';
    joined += c;
    afterBlank = false;
  }
  return fail(format(message, quote(written), quote(joined)));
}

bool Reader::failUnexpected(const std::string& generic) {
  if (token_.kind == Kind::Other) {
    const char c = token_.text[0];
    const std::size_t at = static_cast<std::size_t>(token_.text.data() - text_.data());
    switch (c) {
      case '*':
        return fail(format(messages::kLpStar));
      case '/':
        return fail(format(messages::kLpSlash));
      case ';':
        return fail(format(messages::kLpSemicolon));
      case '^':
      case '[':
        return fail(format(messages::kLpQuadratic, describe(token_)));
      case ',': {
        if (at > 0 && isDigit(text_[at - 1]) && at + 1 < text_.size() && isDigit(text_[at + 1])) {
          std::size_t start = at;
          while (start > 0 && (isDigit(text_[start - 1]) || text_[start - 1] == '.')) --start;
          return fail(format(messages::kLpDecimalComma, quote(text_.substr(start, at - start))));
        }
        return fail(format(messages::kLpComma));
      }
      default:
        if (static_cast<unsigned char>(c) >= 0x80) return failNonAscii(text_.substr(at));
    }
  }
  std::string what = generic;
  if (token_.kind == Kind::Name &&
      (keywordOf(token_.text) != Keyword::None || sameWord(token_.text, "subject") ||
       sameWord(token_.text, "such"))) {
    what += format(messages::kLpIndentedKeyword, quote(token_.text));
  }
  return fail(what);
}

void Reader::skipBlanksAndComments() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (isBlank(c)) {
      ++pos_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
      lineStart_ = pos_;
    } else if (c == '\\') {
      const std::size_t end = text_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end;
    } else {
      break;
    }
  }
}

bool Reader::next() {
  previousLine_ = token_.line;
  skipBlanksAndComments();
  token_ = Token{};
  token_.line = line_;
  token_.column = pos_ - lineStart_ + 1;
  token_.atLineStart = pos_ == lineStart_;
  if (pos_ == text_.size()) {
    token_.kind = Kind::End;
    return true;
  }
  const char c = text_[pos_];
  if (startsName(c)) return lexName();
  if (isDigit(c) || (c == '.' && pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1]))) {
    return lexNumber();
  }
  lexSign();
  return true;
}

// A sign, or a relation of one or two characters ("<=" and "=<" alike); any other byte is Other.
void Reader::lexSign() {
  const char c = text_[pos_];
  const std::size_t start = pos_++;
  const char after = pos_ < text_.size() ? text_[pos_] : '\0';
  switch (c) {
    case '+':
      token_.kind = Kind::Plus;
      break;
    case '-':
      token_.kind = Kind::Minus;
      break;
    case ':':
      token_.kind = Kind::Colon;
      break;
    case '<':
    case '>':
      token_.kind = c == '<' ? Kind::Less : Kind::Greater;
      if (after == '=') ++pos_;
      break;
    case '=':
      token_.kind = Kind::Equal;
      if (after == '<' || after == '>') {
        token_.kind = after == '<' ? Kind::Less : Kind::Greater;
        ++pos_;
      }
      break;
    default:
      token_.kind = Kind::Other;
  }
  token_.text = text_.substr(start, pos_ - start);
}

bool Reader::lexName() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && continuesName(text_[pos_])) ++pos_;
  token_.kind = Kind::Name;
  token_.text = text_.substr(start, pos_ - start);
  if (token_.text.size() > kMaxTokenLength) {
    return fail(
        format(messages::kLpNameTooLong, quote(token_.text), std::to_string(kMaxTokenLength)));
  }
  if (token_.atLineStart && !lexKeyword()) return false;
  std::size_t after = pos_;
  while (after < text_.size() && isBlank(text_[after])) ++after;
  token_.colonFollows = after < text_.size() && text_[after] == ':';
  return true;
}

// A word at the start of a line may be a keyword; "subject to" and "such that" are two words
// on one line.
bool Reader::lexKeyword() {
  const std::string_view word = token_.text;
  token_.keyword = keywordOf(word);
  const std::string_view second = sameWord(word, "subject") ? "to"
                                  : sameWord(word, "such")  ? "that"
                                                            : "";
  if (second.empty()) {
    if (token_.keyword != Keyword::None) token_.kind = Kind::Keyword;
    return true;
  }
  std::size_t at = pos_;
  while (at < text_.size() && isBlank(text_[at])) ++at;
  if (at == pos_ || !sameWord(text_.substr(at, second.size()), second) ||
      (at + second.size() < text_.size() && continuesName(text_[at + second.size()]))) {
    return true;
  }
  pos_ = at + second.size();
  token_.kind = Kind::Keyword;
  token_.keyword = Keyword::SubjectTo;
  token_.text = text_.substr(static_cast<std::size_t>(word.data() - text_.data()),
                             pos_ - static_cast<std::size_t>(word.data() - text_.data()));
  return true;
}

bool Reader::lexNumber() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  }
  token_.kind = Kind::Number;
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (pos_ == text_.size() || !isDigit(text_[pos_])) {
      return fail(format(messages::kLpNoExponentDigits, quote(text_.substr(start, pos_ - start))));
    }
    // Counted without overflow: any exponent past the limit is refused alike.
    int exponent = 0;
    for (; pos_ < text_.size() && isDigit(text_[pos_]); ++pos_) {
      if (exponent <= kMaxExponent) exponent = exponent * 10 + (text_[pos_] - '0');
    }
    if (exponent > kMaxExponent) {
      token_.text = text_.substr(start, pos_ - start);
      const std::string limit = std::to_string(kMaxExponent);
      return fail(format(messages::kLpExponentOutside, quote(token_.text), limit, limit));
    }
  }
  token_.text = text_.substr(start, pos_ - start);
  if (token_.text.size() > kMaxTokenLength) {
    return fail(
        format(messages::kLpNumberTooLong, quote(token_.text), std::to_string(kMaxTokenLength)));
  }
  return true;
}

bool Reader::variable(const Token& name, std::size_t& index) {
  const auto [found, isNew] = indexOf_.try_emplace(name.text, model_.variables.size());
  index = found->second;
  if (!isNew) return true;
  if (model_.variables.size() == kMaxLpVariables) {
    return failAt(name.line, name.column,
                  format(messages::kLpTooManyVariables, std::to_string(kMaxLpVariables)));
  }
  model_.variables.emplace_back(name.text);
  model_.bounds.emplace_back();
  formOf_.push_back(0);
  return true;
}

bool Reader::readCoefficient(Coefficient& coefficient) {
  coefficient.first = token_;
  if (token_.kind == Kind::Plus || token_.kind == Kind::Minus) {
    coefficient.hasSign = true;
    if (token_.kind == Kind::Minus) coefficient.value = -1;
    if (!next()) return false;
  }
  if (token_.kind == Kind::Number) {
    coefficient.number = token_;
    const bool negative = coefficient.value < 0;
    coefficient.value = toRational(token_.text);
    if (negative) coefficient.value = -coefficient.value;
    if (!next()) return false;
  }
  return true;
}

// Where a term's variable belongs. A constant there, in the objective or before a relation, is
// a constant term, which the format has no place for; a stray byte after it is named as itself.
bool Reader::failMissingVariable(const Coefficient& coefficient, const std::string& context,
                                 bool isObjective, bool firstTerm) {
  const Token& first = coefficient.first;
  if (!coefficient.number) {
    if (coefficient.hasSign) {
      return failUnexpected(
          format(messages::kLpExpectedTermAfterSign, quote(first.text), context, describe(token_)));
    }
    return failUnexpected(format(messages::kLpExpectedTerms, context, describe(token_)));
  }
  const std::string_view number = coefficient.number->text;
  // A stray byte after the number is named as itself, and the number is no constant.
  std::string hint;
  if (token_.kind != Kind::Other) {
    // The constant with its sign, if any, as one word.
    const std::string shown =
        quote(std::string(coefficient.hasSign ? first.text : "") + std::string(number));
    hint = exponentNotName(number);
    if (isObjective) {
      return failAt(first.line, first.column, format(messages::kLpObjectiveConstant, shown) + hint);
    }
    if (token_.kind == Kind::Less || token_.kind == Kind::Greater || token_.kind == Kind::Equal) {
      return failAt(first.line, first.column,
                    (firstTerm ? format(messages::kLpRowStartsWithConstant, context, shown)
                               : format(messages::kLpConstantOnLeft, shown, context)) +
                        hint);
    }
  }
  return failUnexpected(
      format(messages::kLpExpectedVariable, quote(number), context, describe(token_)) + hint);
}

bool Reader::addTerm(std::vector<Term>& terms, std::size_t form, const std::string& context,
                     Rational coefficient) {
  std::size_t index = 0;
  if (!variable(token_, index)) return false;
  if (formOf_[index] == form) {
    return fail(format(messages::kLpVariableTwice, context, quote(token_.text)));
  }
  formOf_[index] = form;
  if (++termCount_ > kMaxTerms) {
    return fail(format(messages::kLpTooManyTerms, std::to_string(kMaxTerms)));
  }
  terms.push_back({.variable = index, .coefficient = std::move(coefficient)});
  return true;
}

// Terms: an optional sign, an optional coefficient, a variable; each after the first with its
// sign. Ends at the first token after a term that is not a sign. `lone` tells whether the form
// was one bare name at the start of a line with the next token on a later line, which a
// misspelt section looks like.
bool Reader::readTerms(std::vector<Term>& terms, std::size_t form, const std::string& context,
                       bool isObjective, bool& lone) {
  lone = false;
  while (true) {
    Coefficient coefficient;
    if (!readCoefficient(coefficient)) return false;
    if (token_.kind != Kind::Name) {
      return failMissingVariable(coefficient, context, isObjective, terms.empty());
    }
    const bool bare =
        !coefficient.hasSign && !coefficient.number && token_.atLineStart && terms.empty();
    if (!addTerm(terms, form, context, std::move(coefficient.value)) || !next()) return false;
    if (token_.kind != Kind::Plus && token_.kind != Kind::Minus) {
      lone = bare && token_.line > previousLine_;
      // No spare capacity: many short rows would otherwise hold up to twice their terms.
      terms.shrink_to_fit();
      return true;
    }
  }
}

bool Reader::readObjective() {
  if (token_.kind != Kind::Keyword ||
      (token_.keyword != Keyword::Maximize && token_.keyword != Keyword::Minimize)) {
    return failUnexpected(format(messages::kLpNoSense, describe(token_)));
  }
  model_.sense = token_.keyword == Keyword::Maximize ? Sense::Maximize : Sense::Minimize;
  const Token sense = token_;
  if (!next()) return false;
  if (token_.kind == Kind::Colon)
    return fail(format(messages::kLpColonAfterSense, quote(sense.text)));
  model_.objectiveName = "obj";
  if (token_.kind == Kind::Name && !token_.colonFollows && spacedNameFollows()) {
    return failSpacedName(messages::kLpObjectiveNameWithSpace);
  }
  if (token_.kind == Kind::Name && token_.colonFollows) {
    model_.objectiveName = token_.text;
    if (!next() || !next()) return false;
  }
  bool lone = false;
  if (!readTerms(model_.objective, 1, format(messages::kLpObjective), true, lone)) return false;
  if (token_.kind == Kind::Keyword && token_.keyword == Keyword::SubjectTo) return next();
  if (token_.kind == Kind::End ||
      (token_.kind == Kind::Keyword && token_.keyword != Keyword::Maximize &&
       token_.keyword != Keyword::Minimize)) {
    return fail(format(messages::kLpNoSubjectTo, describe(token_)));
  }
  return failUnexpected(format(messages::kLpExpectedSubjectTo, describe(token_)));
}

bool startsStatement(const Token& token) {
  return token.kind == Kind::Plus || token.kind == Kind::Minus || token.kind == Kind::Number ||
         token.kind == Kind::Name;
}

bool Reader::readRows() {
  if (token_.kind == Kind::Colon) return fail(format(messages::kLpColonAfterSubjectTo));
  if (!startsStatement(token_))
    return failUnexpected(format(messages::kLpNoRows, describe(token_)));
  while (startsStatement(token_)) {
    if (!readRow()) return false;
  }
  return true;
}

// Each name names one row, GLPK's default names ("r." and the line) included.
bool Reader::readRowName(Row& row) {
  const Token start = token_;
  row.line = start.line;
  if (start.kind == Kind::Name && start.colonFollows) {
    row.name = start.text;
    if (!next() || !next()) return false;
  } else {
    row.name = "r." + std::to_string(row.line);
  }
  const auto [taken, isNew] = rowLines_.try_emplace(row.name, row.line);
  if (isNew) return true;
  const std::string line = std::to_string(taken->second);
  return failAt(start.line, start.column,
                start.colonFollows ? format(messages::kLpRowNameTwice, quote(row.name), line)
                                   : format(messages::kLpDefaultNameTaken, quote(row.name), line));
}

// Where the relation is missing, a lone name on its line (`lone`, see readTerms) is most likely a
// misspelt section, and "free" a bound written among the rows.
bool Reader::readRelation(RowType& type, const Token& start, const std::string& context,
                          bool lone) {
  switch (token_.kind) {
    case Kind::Less:
      type = RowType::LessEqual;
      return next();
    case Kind::Greater:
      type = RowType::GreaterEqual;
      return next();
    case Kind::Equal:
      type = RowType::Equal;
      return next();
    default:
      break;
  }
  if (lone) {
    return failAt(start.line, start.column, format(messages::kLpUnknownSection, quote(start.text)));
  }
  std::string what = format(messages::kLpExpectedRelation, context, describe(token_));
  if (token_.kind == Kind::Name && sameWord(token_.text, "free"))
    what += format(messages::kLpFreeUnderRows);
  return failUnexpected(what);
}

// A number with an optional sign, and nothing after it on its line.
bool Reader::readRightHandSide(Rational& rhs, const std::string& context) {
  bool negative = false;
  if (token_.kind == Kind::Plus || token_.kind == Kind::Minus) {
    negative = token_.kind == Kind::Minus;
    if (!next()) return false;
  }
  if (token_.kind == Kind::Name && !isInfinity(token_.text)) {
    return fail(format(messages::kLpVariableOnRight, context, quote(token_.text)));
  }
  if (token_.kind != Kind::Number) {
    return failUnexpected(format(messages::kLpExpectedRightHandSide, context, describe(token_)));
  }
  rhs = toRational(token_.text);
  if (negative) rhs = -rhs;
  if (!next()) return false;
  if (token_.kind == Kind::End || token_.line > previousLine_) return true;
  if (token_.kind == Kind::Name && colonFollows()) {
    return fail(format(messages::kLpTwoRowsOnALine, context, quote(token_.text)));
  }
  if (token_.kind == Kind::Name) {
    return fail(format(messages::kLpVariableOnRight, context, quote(token_.text)));
  }
  return failUnexpected(format(messages::kLpAfterRightHandSide, context, describe(token_)));
}

bool Reader::readRow() {
  if (model_.rows.size() == kMaxLpRows) {
    return fail(format(messages::kLpTooManyRows, std::to_string(kMaxLpRows)));
  }
  if (token_.kind == Kind::Name && !token_.colonFollows && spacedNameFollows()) {
    return failSpacedName(messages::kLpRowNameWithSpace);
  }
  Row& row = model_.rows.emplace_back();
  const Token start = token_;
  if (!readRowName(row)) return false;
  const std::string context = format(messages::kLpRow, row.name);
  bool lone = false;
  // Form 1 is the objective's.
  return readTerms(row.terms, model_.rows.size() + 1, context, false, lone) &&
         readRelation(row.type, start, context, lone) && readRightHandSide(row.rhs, context);
}

bool Reader::readValue(std::string_view after, Value& value) {
  value = Value{};
  if (token_.kind == Kind::Plus || token_.kind == Kind::Minus) {
    after = token_.text;
    value.text = token_.text;
    value.infinite = token_.kind == Kind::Minus ? -1 : 1;
    if (!next()) return false;
  }
  if (token_.kind == Kind::Name && isInfinity(token_.text)) {
    if (value.infinite == 0) value.infinite = 1;
    value.text += token_.text;
    return next();
  }
  if (token_.kind != Kind::Number) {
    return failUnexpected(format(messages::kLpExpectedBoundValue, quote(after), describe(token_)));
  }
  value.number = toRational(token_.text);
  if (value.infinite < 0) value.number = -value.number;
  value.infinite = 0;
  value.text += token_.text;
  return next();
}

bool Reader::readBounds() {
  while (startsStatement(token_)) {
    if (!readBound()) return false;
  }
  return checkBoundsLeaveValues();
}

// "l <=" before the variable.
bool Reader::readLowerFirst(std::optional<Value>& lower) {
  lower.emplace();
  if (!readValue("", *lower)) return false;
  if (token_.kind != Kind::Less) {
    return failUnexpected(
        format(messages::kLpExpectedLessAfterLower, quote(lower->text), describe(token_)));
  }
  return next();
}

// What follows the variable: "<= u", ">= l", "= v" or "free"; after "l <=", "<= u" or nothing.
bool Reader::readBoundRelation(const Token& name, std::optional<Value>& lower,
                               std::optional<Value>& upper) {
  const Token relation = token_;
  const bool afterLower = lower.has_value();
  const auto notAfterLower = [&] {
    return fail(format(messages::kLpAfterLowerBound, describe(relation), quote(name.text)));
  };
  if (token_.kind == Kind::Less || token_.kind == Kind::Greater) {
    if (token_.kind == Kind::Greater && afterLower) return notAfterLower();
    if (!next()) return false;
    Value value;
    if (!readValue(relation.text, value)) return false;
    (relation.kind == Kind::Less ? upper : lower) = std::move(value);
    return true;
  }
  if (token_.kind == Kind::Equal) {
    if (afterLower) return notAfterLower();
    if (!next()) return false;
    const Token at = token_;
    Value value;
    if (!readValue(relation.text, value)) return false;
    if (value.infinite != 0) {
      return failAt(at.line, at.column, format(messages::kLpExpectedFixedValue, quote(value.text)));
    }
    lower = value;
    upper = std::move(value);
    return true;
  }
  if (token_.kind == Kind::Name && sameWord(token_.text, "free")) {
    if (afterLower) return notAfterLower();
    lower = Value{.infinite = -1, .number = 0, .text = "-inf"};
    upper = Value{.infinite = 1, .number = 0, .text = "+inf"};
    return next();
  }
  if (afterLower) return true;
  // A lone name on its line is a misspelt section rather than a bound.
  if (name.atLineStart && token_.line > name.line) {
    return failAt(name.line, name.column, format(messages::kLpUnknownSection, quote(name.text)));
  }
  return failUnexpected(
      format(messages::kLpExpectedBoundRelation, quote(name.text), describe(token_)));
}

// Each side of a variable's bounds is set once at most, and never to the infinity beyond it.
bool Reader::setBound(Side side, Value& value, const Token& start, const Token& name,
                      std::size_t index) {
  const bool isLower = side == Side::Lower;
  if (isLower ? value.infinite > 0 : value.infinite < 0) {
    return failAt(start.line, start.column,
                  format(isLower ? messages::kLpInfiniteLower : messages::kLpInfiniteUpper,
                         quote(name.text), quote(value.text)));
  }
  BoundNote& note = notes_[index];
  std::size_t& line = isLower ? note.lowerLine : note.upperLine;
  if (line != 0) {
    return failAt(start.line, start.column,
                  format(isLower ? messages::kLpLowerBoundTwice : messages::kLpUpperBoundTwice,
                         quote(name.text), std::to_string(line)));
  }
  line = start.line;
  (isLower ? note.lowerText : note.upperText) = value.text;
  Bounds& bounds = model_.bounds[index];
  std::optional<Rational>& bound = isLower ? bounds.lower : bounds.upper;
  bound.reset();
  if (value.infinite == 0) bound = std::move(value.number);
  return true;
}

// One bound, in GLPK's forms: "x <= u", "x >= l", "l <= x", "l <= x <= u", "x = v" and
// "x free".
bool Reader::readBound() {
  const Token start = token_;
  std::optional<Value> lower;
  std::optional<Value> upper;
  if (token_.kind != Kind::Name && !readLowerFirst(lower)) return false;
  if (token_.kind != Kind::Name) {
    return failUnexpected(format(messages::kLpExpectedBoundVariable, describe(token_)));
  }
  const Token name = token_;
  std::size_t index = 0;
  if (!variable(name, index)) return false;
  if (notes_.size() < model_.variables.size()) notes_.resize(model_.variables.size());
  if (!next() || !readBoundRelation(name, lower, upper)) return false;
  if (lower && !setBound(Side::Lower, *lower, start, name, index)) return false;
  if (upper && !setBound(Side::Upper, *upper, start, name, index)) return false;
  BoundNote& note = notes_[index];
  note.line = start.line;
  note.column = start.column;
  return true;
}

// Checked once the section is read, so that "x <= -1" may come before "x >= -5".
bool Reader::checkBoundsLeaveValues() {
  for (std::size_t j = 0; j < notes_.size(); ++j) {
    const Bounds& bounds = model_.bounds[j];
    if (!bounds.lower || !bounds.upper || *bounds.lower <= *bounds.upper) continue;
    const BoundNote& note = notes_[j];
    const std::string name = quote(model_.variables[j]);
    return failAt(
        note.line, note.column,
        note.lowerLine == 0
            ? format(messages::kLpNoValueBelowZero, name, quote(note.upperText))
            : format(messages::kLpNoValue, name, quote(note.lowerText), quote(note.upperText)));
  }
  return true;
}

bool Reader::readSectionsAfterBounds() {
  if (token_.kind == Kind::Keyword && token_.keyword == Keyword::Integer) {
    return fail(format(messages::kLpIntegerSection, quote(token_.text)));
  }
  if (token_.kind == Kind::Keyword && token_.keyword == Keyword::End) {
    if (!next()) return false;
    return token_.kind == Kind::End || fail(format(messages::kLpAfterEnd, describe(token_)));
  }
  if (token_.kind == Kind::End) return true;
  return fail(format(messages::kLpOutOfPlace, describe(token_)));
}

bool Reader::read() {
  if (!next() || !readObjective() || !readRows()) return false;
  if (token_.kind == Kind::Keyword && token_.keyword == Keyword::Bounds) {
    if (!next() || !readBounds()) return false;
    if (token_.kind != Kind::Keyword && token_.kind != Kind::End) {
      return failUnexpected(format(messages::kLpExpectedBoundOrEnd, describe(token_)));
    }
  } else if (token_.kind != Kind::Keyword && token_.kind != Kind::End) {
    return failUnexpected(format(messages::kLpExpectedRowOrSection, describe(token_)));
  }
  return readSectionsAfterBounds();
}

}  // namespace

bool looksLikeLpStart(std::string_view word) {
  if (word.starts_with('\\')) return true;
  std::size_t letters = 0;
  while (letters < word.size() && isLetter(word[letters])) ++letters;
  if (letters < word.size() && continuesName(word[letters])) return false;
  const Keyword keyword = keywordOf(word.substr(0, letters));
  return keyword == Keyword::Maximize || keyword == Keyword::Minimize;
}

LpReadResult readLp(std::string_view text) {
  Reader reader(text);
  LpReadResult result;
  if (reader.read()) {
    result.model = std::move(reader.model());
  } else {
    result.error = reader.error();
    result.line = reader.errorLine();
    result.column = reader.errorColumn();
  }
  return result;
}

}  // namespace dsimplex::lp
