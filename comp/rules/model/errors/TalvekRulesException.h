#pragma once

#include <stdexcept>
#include <string>

namespace talvekrules_42_0 {

/// An error of the rules runtime that carries, besides its message, three texts of the rule or
/// check that raised it (as generated rule code fills them). A value; copies share nothing.
class TalvekRulesException : public std::runtime_error {
public:
    TalvekRulesException(std::string&& text1, std::string&& text2, std::string&& text3,
                         const std::string& message);

    /// The message, the same text as what().
    virtual std::string toString() const;

    const std::string& getText1() const { return text1; }
    const std::string& getText2() const { return text2; }
    const std::string& getText3() const { return text3; }

private:
    std::string text1;
    std::string text2;
    std::string text3;
};

/// Raised by generated rule code for a rule that cannot be evaluated.
class ValidatorException : public TalvekRulesException {
public:
    ValidatorException(const std::string& text1, const std::string& text2, const std::string& text3,
                       const std::string& message);
};

/// The texts that generated rule code offers for a ValidatorException, in this slot order.
class IValidatorTexte {
public:
    virtual ~IValidatorTexte() = default;
    virtual std::string getText1() const = 0;
    virtual std::string getText3() const = 0;
    /// Chooses which of the two second texts applies.
    virtual bool istText2A() const = 0;
    virtual std::string getText2A() const = 0;
    virtual std::string getText2B() const = 0;
};

/// Throws a ValidatorException with the rule's texts (read third, second, first) and message.
[[noreturn]] void wirfValidatorException(const std::string& message, const IValidatorTexte& regel);

}  // namespace talvekrules_42_0
