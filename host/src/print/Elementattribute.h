#pragma once

#include <map>
#include <string>

#include "print/Seitenbeschreibung.h"

namespace varo::host::druck {

/// The drawing element of class `klasse` from the attributes it is written with. Throws
/// Vorlagenfehler for an attribute the class does not take and for a value that is not of the
/// attribute's kind (a number, "ja"/"nein", a colour, an alignment, a page range).
Element leseElement(Elementklasse klasse, const std::string& elementname,
                    const std::map<std::string, std::string>& attribute);

}  // namespace varo::host::druck
