#pragma once

#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaFeld.h"

namespace talvekrules_42_0 {

/// The field a transformation reads; a null field throws std::invalid_argument.
inline const IMetaFeld& feldAus(const IMetaFeld* feld) {
    if (feld == nullptr) {
        throw std::invalid_argument("Eine Werttransformation braucht Quell- und Zielfeld.");
    }
    return *feld;
}

/// A field property read as exactly type T; another type or an unset key throws
/// boost::bad_any_cast, a null field std::invalid_argument. The reference lives as long as the
/// field.
template <class T>
const T& feldEigenschaft(const IMetaFeld* feld, const std::string& key) {
    return boost::any_cast<const T&>(feldAus(feld).getWert(key));
}

}  // namespace talvekrules_42_0
