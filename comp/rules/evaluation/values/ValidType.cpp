/*
 * Combines two condition results by three-valued logic, branching on the second operand after
 * checking it.
 */
#include "rules/evaluation/values/ValidType.h"

#include <stdexcept>

namespace talvekrules_42_0 {

namespace {

void pruefeOperand(const ValidType& b) {
    if (b != ValidWahr && b != ValidUnbestimmt && b != ValidFalsch) {
        throw std::invalid_argument("Invalid validation result type.");
    }
}

}  // namespace

const ValidType& verknuepfeUnd(const ValidType& a, const ValidType& b) {
    pruefeOperand(b);
    if (b == ValidWahr) {
        return a;
    }
    if (b == ValidUnbestimmt) {
        // An unchecked number in a, such as 7, counts here as not false and gives undetermined.
        return a == ValidFalsch ? VALID_FALSCH : VALID_UNBESTIMMT;
    }
    return VALID_FALSCH;
}

const ValidType& verknuepfeOder(const ValidType& a, const ValidType& b) {
    pruefeOperand(b);
    if (b == ValidWahr) {
        return VALID_WAHR;
    }
    if (b == ValidUnbestimmt) {
        return a == ValidWahr ? VALID_WAHR : VALID_UNBESTIMMT;
    }
    // False is neutral for OR, so a itself is returned, even when it holds a number outside 0 to
    // 2.
    return a;
}

}  // namespace talvekrules_42_0
