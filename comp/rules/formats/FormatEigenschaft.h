#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <boost/any.hpp>

namespace talvekrules_42_0 {

/// One row of a format's property table: the metadata key and the member that answers it.
template <class Format>
using Eigenschaft = std::pair<const std::string*, boost::any Format::*>;

/// The member of `format` that the table names for `key`; null when no row has that key.
template <class Format, std::size_t N>
const boost::any* findeEigenschaft(const Format& format, const std::string& key,
                                   const Eigenschaft<Format> (&tabelle)[N]) {
    for (const auto& [name, member] : tabelle) {
        if (key == *name) {
            return &(format.*member);
        }
    }
    return nullptr;
}

}  // namespace talvekrules_42_0
