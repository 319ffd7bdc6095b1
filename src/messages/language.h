// The language a run writes in: its messages (English unless the command line chose one) and the
// report's own texts (Russian unless it chose one), set once per run by the command line.
#pragma once

#include <optional>
#include <string_view>

namespace dsimplex {

enum class Language { Russian, English };

namespace language {

/// The messages' language for this run.
Language ofMessages();
/// The language of the report's own texts for this run.
Language ofReport();

/// Sets the run's language for its lifetime: `chosen` for both when given, else the defaults, and
/// puts back what stood before (a test or a fuzzer runs many runs in one process).
class RunLanguage {
 public:
  explicit RunLanguage(std::optional<Language> chosen);
  ~RunLanguage();
  RunLanguage(const RunLanguage&) = delete;
  RunLanguage& operator=(const RunLanguage&) = delete;

 private:
  Language messages_;
  Language report_;
};

}  // namespace language

/// One of the report's own texts in both languages, as the run's bytes: the Russian in
/// Windows-1251, the English in ASCII. It reads as the run's (language::ofReport).
struct Wording {
  std::string_view russian;
  std::string_view english;
  // Implicit, so that a wording stands wherever its text does.
  operator std::string_view() const {
    return language::ofReport() == Language::English ? english : russian;
  }
};

}  // namespace dsimplex
