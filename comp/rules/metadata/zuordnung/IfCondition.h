#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace talvekrules_42_0 {

/// The condition under which a rule-check record fills its target: a comparison of the value
/// with a constant, both read as numbers. Note that its operator codes differ from those of the
/// rule comparisons (here 0 '>', 1 '>=', 2 '<', 3 '<=', 4 '==', 5 '!=', 6 and any other: always).
///
/// A value type; threads may share a const one.
class IfCondition {
public:
    /// Always holds.
    IfCondition() = default;
    IfCondition(std::int32_t operatorCode, std::string konstante)
        : operatorCode_(operatorCode), konstante_(std::move(konstante)) {}
    virtual ~IfCondition() = default;
    IfCondition(const IfCondition&) = default;
    IfCondition& operator=(const IfCondition&) = default;

    /// Digits accumulate, ',' or '.' starts the decimals, '-' anywhere makes the number negative,
    /// other characters are skipped: a text without digits reads as 0.
    bool evaluate(const std::string& wert) const;

    std::int32_t getOperatorCode() const { return operatorCode_; }
    const std::string& getKonstante() const { return konstante_; }

    static constexpr std::int32_t IMMER = 6;

private:
    std::int32_t operatorCode_ = IMMER;
    std::string konstante_;
};

}  // namespace talvekrules_42_0
