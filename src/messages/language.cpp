#include "messages/language.h"

namespace dsimplex::language {

namespace {

// One run at a time writes, so one setting serves the whole process.
Language messagesLanguage = Language::English;
Language reportLanguage = Language::Russian;

}  // namespace

Language ofMessages() { return messagesLanguage; }
Language ofReport() { return reportLanguage; }

RunLanguage::RunLanguage(std::optional<Language> chosen)
    : messages_(messagesLanguage), report_(reportLanguage) {
  messagesLanguage = chosen.value_or(Language::English);
  reportLanguage = chosen.value_or(Language::Russian);
}

RunLanguage::~RunLanguage() {
  messagesLanguage = messages_;
  reportLanguage = report_;
}

}  // namespace dsimplex::language
