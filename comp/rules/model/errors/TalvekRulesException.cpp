/*
 * Builds the runtime's exceptions, whose message is held by std::runtime_error and whose three
 * texts are held as own strings.
 */
#include "rules/model/errors/TalvekRulesException.h"

#include <sstream>

namespace talvekrules_42_0 {

// Takes over the contents of the three strings, so the caller must not rely on them afterwards.
TalvekRulesException::TalvekRulesException(std::string&& text1, std::string&& text2,
                                           std::string&& text3, const std::string& message)
    : std::runtime_error(message),
      text1(std::move(text1)),
      text2(std::move(text2)),
      text3(std::move(text3)) {}

std::string TalvekRulesException::toString() const {
    std::ostringstream text;
    text << what();
    return text.str();
}

// Passes temporary copies to the moving base constructor, which leaves the caller's strings
// unchanged.
ValidatorException::ValidatorException(const std::string& text1, const std::string& text2,
                                       const std::string& text3, const std::string& message)
    : TalvekRulesException(std::string(text1), std::string(text2), std::string(text3), message) {}

void wirfValidatorException(const std::string& message, const IValidatorTexte& regel) {
    std::string text3 = regel.getText3();
    // Just one of the two second texts is requested, as istText2A decides.
    std::string text2 = regel.istText2A() ? regel.getText2A() : regel.getText2B();
    std::string text1 = regel.getText1();
    // The exception holds copies, so regel need not outlive the throw.
    throw ValidatorException(text1, text2, text3, message);
}

}  // namespace talvekrules_42_0
