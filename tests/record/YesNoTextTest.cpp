#include "record/Failure.h"
#include "record/Text.h"
#include "record/YesNoText.h"
#include "tests/support/Locales.h"
#include "tests/support/Testing.h"

namespace {

void CheckAnswers(Language language, Table<std::string, std::u16string> table) {
  const auto locale = LocaleOf(language);
  const auto answerOrMessage = [&](const std::string& text) {
    try {
      return record::FromAscii(NormalizeYesNo(text, *locale));
    } catch (const record::Failure& failure) {
      return failure.message;
    }
  };
  CheckTable(answerOrMessage, table);
}

}  // namespace

TEST_CASE("yes and no are numbers or English words, and anything else fails") {
  CheckAnswers(Language::English, {{"yes", u"-1"},
                                   {"TRUE", u"-1"},
                                   {"-1", u"-1"},
                                   {" 2 ", u"-1"},
                                   {"0.5", u"-1"},
                                   {"1e3", u"-1"},
                                   {"NO", u"0"},
                                   {"false", u"0"},
                                   {"0.0", u"0"},
                                   {"-0", u"0"},
                                   {"y", u"'y' is not a valid boolean value"},
                                   {" yes", u"' yes' is not a valid boolean value"},
                                   {"   ", u"'   ' is not a valid boolean value"}});
  CheckAnswers(Language::German, {{"0,5", u"-1"},
                                  {"0.5", u"'0.5' is not a valid boolean value"},
                                  {"ja", u"'ja' is not a valid boolean value"}});
}
