#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// A property that must hold of every input did not: says which, and aborts, so that libFuzzer
/// keeps the input and the seed replay fails.
[[noreturn]] inline void verstoss(const char* was) {
    std::fprintf(stderr, "%s\n", was);
    std::abort();
}

}  // namespace fuzz
