#pragma once

namespace talvekrules_42_0 {

/// The rule validator that a check command is built for. The formal check stores it and calls
/// none of its operations; a rule check that follows the formal check drives it.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Before the rules of a data set are checked.
    virtual void beginnePruefung() = 0;
    /// Checks the rules of the data set.
    virtual void pruefeRegeln() = 0;
    /// After the rules of a data set were checked.
    virtual void beendePruefung() = 0;

protected:
    IValidatorIntern() = default;
    IValidatorIntern(const IValidatorIntern&) = default;
    IValidatorIntern& operator=(const IValidatorIntern&) = default;
};

/// The validator of checks that run no rules, such as the sorter's formal check. Stateless;
/// threads may share one.
class ValidatorInternDummy : public IValidatorIntern {
public:
    void beginnePruefung() override {}
    void pruefeRegeln() override {}
    void beendePruefung() override {}
};

}  // namespace talvekrules_42_0
