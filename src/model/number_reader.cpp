#include "model/number_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace dsimplex {

namespace {

constexpr unsigned char kEndOfText = 26;
constexpr std::size_t kBlockSize = 1 << 16;

bool isWhitespace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) { return c >= '0' && c <= '9'; }

int digitValue(int c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The decimal exponent of the leading non-zero digit of an unsigned decimal such as "0.05e3"
// (here 1). A value that from_chars finds out of range overflowed when this is 0 or more, and
// underflowed otherwise.
long long leadingExponent(std::string_view digits) {
  const std::size_t exponentAt = std::min(digits.find_first_of("eE"), digits.size());
  const std::string_view mantissa = digits.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t leading = mantissa.find_first_of("123456789");
  long long exponent = leading < point ? static_cast<long long>(point - leading) - 1
                                       : -static_cast<long long>(leading - point);
  long long written = 0;
  std::size_t i = exponentAt + 1;
  const bool negative = i < digits.size() && digits[i] == '-';
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) ++i;
  for (; i < digits.size(); ++i) {
    if (written < 1'000'000'000) written = written * 10 + (digits[i] - '0');
  }
  return exponent + (negative ? -written : written);
}

// Whether digits * 10^exponent (digits not 0) is exactly `magnitude`, shown only where that is
// cheap: digits and their multiples below 2^53, which doubles hold exactly. A negative exponent
// needs 5^-exponent to divide the digits, and 5^23 is past 2^53 already.
bool isExactly(std::uint64_t digits, std::int64_t exponent, double magnitude) {
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  constexpr int kMaxFives = 22;
  if (digits >= kExactLimit) return false;
  if (exponent >= 0) {
    for (; exponent > 0; --exponent) {
      if (digits >= kExactLimit / 10) return false;
      digits *= 10;
    }
    return static_cast<double>(digits) == magnitude;
  }
  if (exponent < -kMaxFives) return false;
  static constexpr auto kFives = [] {
    std::array<std::uint64_t, kMaxFives + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
    return powers;
  }();
  const auto shift = static_cast<unsigned>(-exponent);
  const std::uint64_t fives = kFives[shift];
  if (digits % fives != 0) return false;
  // Scaling by a power of two is exact in a double: the float times 2^shift against the quotient.
  const std::uint64_t quotient = digits / fives;
  return static_cast<double>(quotient) ==
         magnitude * static_cast<double>(std::uint64_t{1} << shift);
}

// What readDecimal learns of a decimal on its way through the digits: the mantissa's digits as
// an integer (kMantissaLimit or more where they do not fit), how many stand after the point, and
// the exponent written (saturated at kExponentLimit, so far out that no shift by a mantissa held
// in memory brings it back within kWrittenExponentLimit).
struct DecimalScan {
  static constexpr std::uint64_t kMantissaLimit = 1'000'000'000'000'000'000;
  static constexpr std::uint64_t kExponentLimit = 100'000'000'000'000'000;
  std::uint64_t mantissa = 0;
  std::size_t fractionDigits = 0;
  std::uint64_t exponent = 0;
  bool negativeExponent = false;
};

// Fills `written` with the decimal of `token` (as readDecimal gathered it: "-", digits, "." and
// digits, "e", a sign and digits) unless `parsed` is exactly its value.
void describeWritten(std::string_view token, const DecimalScan& scan, float parsed,
                     WrittenDecimal& written) {
  written.negative = token.front() == '-';
  written.digits.clear();
  written.exponent = 0;
  const auto shown = static_cast<std::int64_t>(scan.exponent);
  std::int64_t exponent =
      (scan.negativeExponent ? -shown : shown) - static_cast<std::int64_t>(scan.fractionDigits);
  std::uint64_t mantissa = scan.mantissa;
  // Zeros, and the integers up to 2^24 that most files hold, are floats: nothing to compare.
  constexpr std::uint64_t kFloatIntegers = std::uint64_t{1} << 24;
  if (mantissa == 0 || (exponent == 0 && mantissa <= kFloatIntegers)) return;
  const double magnitude = std::fabs(static_cast<double>(parsed));
  if (mantissa < DecimalScan::kMantissaLimit) {
    for (; mantissa % 10 == 0; mantissa /= 10) ++exponent;
    if (isExactly(mantissa, exponent, magnitude)) return;
    std::array<char, 20> text{};
    written.digits.assign(text.data(),
                          std::to_chars(text.data(), text.data() + text.size(), mantissa).ptr);
  } else {
    const std::string_view text = token.substr(0, token.find('e'));
    for (const char c : text.substr(written.negative ? 1 : 0)) {
      if (c != '.' && (c != '0' || !written.digits.empty())) written.digits.push_back(c);
    }
    const std::size_t kept = written.digits.find_last_not_of('0') + 1;
    exponent += static_cast<std::int64_t>(written.digits.size() - kept);
    written.digits.resize(kept);
    // Zeros at the end can make the digits short again ("1.5000...").
    const char* end = written.digits.data() + written.digits.size();
    const auto [ptr, ec] = std::from_chars(written.digits.data(), end, mantissa);
    if (ec == std::errc() && ptr == end && isExactly(mantissa, exponent, magnitude)) {
      written.digits.clear();
      return;
    }
  }
  written.exponent = std::clamp(exponent, -kWrittenExponentLimit, kWrittenExponentLimit);
}

}  // namespace

NumberReader::NumberReader(std::FILE* file) : file_(file), buffer_(kBlockSize) {
  pos_ = end_ = buffer_.data();
}

NumberReader::NumberReader(std::string_view bytes, std::int64_t firstLine)
    : pos_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      line_(firstLine),
      numberLine_(firstLine) {}

bool NumberReader::fill(std::size_t needed) {
  if (file_ == nullptr || readFailed_) return false;
  const std::size_t kept = static_cast<std::size_t>(end_ - pos_);
  std::memmove(buffer_.data(), pos_, kept);
  std::size_t size = kept;
  while (size < needed) {
    errno = 0;
    const std::size_t got = std::fread(buffer_.data() + size, 1, buffer_.size() - size, file_);
    const int readErrno = errno;
    size += got;
    if (got == 0) {
      if (std::ferror(file_)) {
        readFailed_ = true;
        readErrno_ = readErrno;
      }
      break;
    }
  }
  pos_ = buffer_.data();
  end_ = pos_ + size;
  return size >= needed;
}

int NumberReader::peek(std::size_t ahead) {
  if (static_cast<std::size_t>(end_ - pos_) <= ahead && !fill(ahead + 1)) return kEnd;
  const auto c = static_cast<unsigned char>(pos_[ahead]);
  return c == kEndOfText ? kEnd : c;
}

void NumberReader::advance() {
  const char c = *pos_++;
  if (c == '\n') {
    if (!afterCarriageReturn_) ++line_;
    afterCarriageReturn_ = false;
  } else {
    afterCarriageReturn_ = c == '\r';
    if (afterCarriageReturn_) ++line_;
  }
}

void NumberReader::skipWhitespace() {
  // Runs over the buffered block directly: a file may hold megabytes of blanks.
  do {
    while (pos_ != end_ && isWhitespace(static_cast<unsigned char>(*pos_))) advance();
  } while (pos_ == end_ && fill(1));
}

void NumberReader::skipByteOrderMark() {
  if (peek(0) == 0xEF && peek(1) == 0xBB && peek(2) == 0xBF) pos_ += 3;
}

std::string NumberReader::wordAhead(std::size_t limit) {
  std::string word;
  for (int c = peek(); word.size() < limit && c != kEnd && !isWhitespace(c);
       c = peek(word.size())) {
    word.push_back(static_cast<char>(c));
  }
  return word;
}

void NumberReader::skipWord() {
  for (int c = peek(); c != kEnd && !isWhitespace(c); c = peek()) advance();
}

bool NumberReader::startItem() {
  skipWhitespace();
  // At the end, the line of the last item read: trailing line breaks are not a line of text.
  if (peek() == kEnd) return false;
  numberLine_ = line_;
  return true;
}

ReadStatus NumberReader::readInteger(int& value) {
  if (!startItem()) return ReadStatus::End;
  const int first = peek();
  const std::size_t signLength = (first == '+' || first == '-') ? 1 : 0;
  if (!isDigit(peek(signLength))) {
    return ReadStatus::NotANumber;
  }
  int base = 10;
  std::size_t prefixLength = signLength;
  if (peek(signLength) == '0') {
    const int x = peek(signLength + 1);
    base = 8;
    if ((x == 'x' || x == 'X') && digitValue(peek(signLength + 2), 16) >= 0) {
      base = 16;
      prefixLength += 2;
    }
  }
  for (std::size_t i = 0; i < prefixLength; ++i) advance();

  // Saturates just past the range, so that a number of any length still reads in one pass.
  constexpr std::uint64_t kSaturated = std::uint64_t{1} << 32;
  std::uint64_t magnitude = 0;
  for (int digit = digitValue(peek(), base); digit >= 0; digit = digitValue(peek(), base)) {
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > kSaturated) magnitude = kSaturated;
    advance();
  }
  const bool negative = first == '-';
  const std::uint64_t limit = std::uint64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  if (magnitude > limit) return ReadStatus::OutOfRange;
  const auto wide = static_cast<std::int64_t>(magnitude);
  value = static_cast<int>(negative ? -wide : wide);
  return ReadStatus::Read;
}

ReadStatus NumberReader::readDecimal(float& value, WrittenDecimal* written) {
  if (!startItem()) return ReadStatus::End;
  const int first = peek();
  const std::size_t signLength = (first == '+' || first == '-') ? 1 : 0;
  const int lead = peek(signLength);
  if (!isDigit(lead) && !(lead == '.' && isDigit(peek(signLength + 1)))) {
    return ReadStatus::NotANumber;
  }
  token_.clear();
  if (first == '-') token_.push_back('-');
  if (signLength != 0) advance();
  DecimalScan scan;
  // Takes the digits ahead into the token and into `number`, which saturates at `limit`.
  const auto takeDigits = [this](std::uint64_t& number, std::uint64_t limit) {
    std::uint64_t saturated = number;  // a local, which the token's bytes cannot alias
    std::size_t count = 0;
    for (int c = peek(); isDigit(c); c = peek()) {
      token_.push_back(static_cast<char>(c));
      advance();
      saturated = saturated < limit ? saturated * 10 + static_cast<unsigned>(c - '0') : limit;
      ++count;
    }
    number = saturated;
    return count;
  };
  takeDigits(scan.mantissa, DecimalScan::kMantissaLimit);
  if (peek() == '.') {
    token_.push_back('.');
    advance();
    scan.fractionDigits = takeDigits(scan.mantissa, DecimalScan::kMantissaLimit);
  }
  const int e = peek();
  if (e == 'e' || e == 'E') {
    const int afterE = peek(1);
    const bool signedExponent = afterE == '+' || afterE == '-';
    if (isDigit(signedExponent ? peek(2) : afterE)) {
      token_.push_back('e');
      advance();
      if (signedExponent) {
        token_.push_back(static_cast<char>(afterE));
        advance();
      }
      scan.negativeExponent = afterE == '-';
      takeDigits(scan.exponent, DecimalScan::kExponentLimit);
    }
  }

  const char* begin = token_.data();
  const char* finish = begin + token_.size();
  float parsed = 0.0f;
  const auto result = std::from_chars(begin, finish, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view digits = std::string_view(token_).substr(first == '-' ? 1 : 0);
    const bool overflow = leadingExponent(digits) >= 0;
    parsed = overflow ? std::numeric_limits<float>::infinity() : 0.0f;
    if (first == '-') parsed = -parsed;
  }
  value = parsed;
  if (written != nullptr) describeWritten(token_, scan, parsed, *written);
  return ReadStatus::Read;
}

}  // namespace dsimplex
