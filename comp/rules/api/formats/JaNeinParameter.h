#pragma once

#include <cstddef>

namespace talvekrules_42_0 {

// The parameter records of the marker formats, as generated code lays them out. Read in place;
// texts are zero-terminated and live as long as the generated code.

/// Yes (format code 4).
struct JaParameter {
    const char* WertWahr;  ///< the internal true value
};

static_assert(sizeof(JaParameter) == 8);
static_assert(offsetof(JaParameter, WertWahr) == 0);

/// Yes/no (format code 5).
struct JaNeinParameter {
    const char* WertWahr;    ///< the internal true value
    const char* WertFalsch;  ///< the internal false value
};

static_assert(sizeof(JaNeinParameter) == 16);
static_assert(offsetof(JaNeinParameter, WertWahr) == 0);
static_assert(offsetof(JaNeinParameter, WertFalsch) == 8);

}  // namespace talvekrules_42_0
