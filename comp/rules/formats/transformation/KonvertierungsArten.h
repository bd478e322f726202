#pragma once

#include <initializer_list>
#include <set>

#include "rules/model/conversion/Konvertierung.h"

namespace talvekrules_42_0 {

/// The numbers of the kinds, as the allowed sets of the transformations hold them.
inline std::set<int> arten(std::initializer_list<Konvertierungsart> liste) {
    std::set<int> nummern;
    for (const Konvertierungsart art : liste) {
        nummern.insert(static_cast<int>(art));
    }
    return nummern;
}

}  // namespace talvekrules_42_0
