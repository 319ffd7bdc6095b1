// JSON text, one value at a time: objects and arrays with their commas, strings escaped into
// valid UTF-8 whatever bytes they hold, and floats as the shortest text that reads back as the
// same float.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dsimplex::json {

class Writer {
 public:
  /// Appends to `text`.
  explicit Writer(std::string& text) : text_(&text) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  /// The name of the object's next member; its value follows.
  void key(std::string_view name);

  /// UTF-8 text; a byte that is no part of a valid UTF-8 sequence becomes U+FFFD, and the
  /// characters that some readers take for line ends (U+0085, U+2028, U+2029) are escaped.
  void string(std::string_view utf8);
  /// The shortest decimal that reads back, as a double rounded to a float, as `value`; "-0" kept;
  /// the infinities and not-a-number as the strings "inf", "-inf" and "nan".
  void number(float value);
  /// A double's shortest text that reads back as the same double, the same strings otherwise.
  void number(double value);
  void integer(long long value);
  void boolean(bool value);
  void null();

 private:
  /// The comma before a value that is not the first of its array or object.
  void separate();

  std::string* text_;
  /// For each open array or object: whether it holds a value yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace dsimplex::json
