#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

// The checks and conversions that the validation interface applies to the values and
// identifiers a caller hands in. Failures are std::runtime_error with German texts; errors of
// the metadata pass unchanged. Stateless; any thread may call them on metadata nobody changes.
namespace talvekrules_42_0 {

/// Every value must not be blank, its field must be known, its index count must fit and the
/// field's single-value check must accept it; checked in map order.
void pruefeUebergebeneWerte(const std::map<RtInternalIdentifier, std::string>& werte,
                            const IMetaDatenartVZApp& metadaten);
void pruefeFeldwert(const RtInternalIdentifier& id, const IMetaDatenartVZApp& metadaten,
                    const std::string& wert);
/// Two indices when unique names are unique across the data type, else one per '/' of the name.
void pruefeIndexAnzahl(const RtInternalIdentifier& id, bool feldnamenEindeutig);

/// Items "name[i,j,...]" separated by ';', each appended with usb -2; the empty text adds
/// nothing. An item without '[' or without the closing ']' throws std::invalid_argument; an
/// index that is no int throws boost::bad_lexical_cast.
void parseInterneIdentifierListe(const std::string& text, std::vector<RtInternalIdentifier>& out);
std::unique_ptr<RtExternalIdentifier> parseExterneIdentifier(const std::string& item);
std::vector<std::unique_ptr<IIdentifier>> parseExterneIdentifierListe(const std::string& text);
/// For each template a copy whose index at position is wert. Throws std::out_of_range when a
/// template has no index at that position.
void erzeugeIdentifierMitIndex(const std::vector<RtInternalIdentifier>& vorlagen, int wert,
                               std::size_t position,
                               std::vector<std::unique_ptr<IIdentifier>>& out);
/// The first index of every entry whose value is neither empty nor "null".
void sammleErsteIndizes(const std::map<RtInternalIdentifier, std::string>& werte,
                        std::set<int>& out);

}  // namespace talvekrules_42_0
