/*
 * Stores the description of a source data type and turns the text list of source fields into
 * identifier objects. The constructor does all the work; afterwards the getters only hand out what
 * it stored. Ownership of the identifiers and the set of pointers that callers see are kept in two
 * separate members.
 */
#include "rules/metadata/datenart/DatenartDescriptor.h"

#include <memory>
#include <utility>

#include "rules/model/checks/Eingabepruefung.h"

namespace talvekrules_42_0 {

DatenartDescriptor::DatenartDescriptor(std::string datenart, std::string langName, unsigned vz,
                                       std::string appVersion, std::string version,
                                       std::string branchUrsprung, bool vzBasiert, bool withFkCheck,
                                       bool eXMLRootGroupLevelAsRoot,
                                       std::string eXMLRootElementName,
                                       std::string eXMLSchemaSpecificationVersion,
                                       std::string dvlNamespace, std::string anhaengeVersion,
                                       std::string anhaengeNamespace, std::uint64_t,
                                       char dezimaltrenner, const std::string& quellfelder)
    : datenart_(std::move(datenart)),
      langName_(std::move(langName)),
      vz_(vz),
      appVersion_(std::move(appVersion)),
      version_(std::move(version)),
      branchUrsprung_(std::move(branchUrsprung)),
      vzBasiert_(vzBasiert),
      withFkCheck_(withFkCheck),
      dezimaltrenner_(dezimaltrenner),
      eXMLRootGroupLevelAsRoot_(eXMLRootGroupLevelAsRoot),
      eXMLRootElementName_(std::move(eXMLRootElementName)),
      eXMLSchemaSpecificationVersion_(std::move(eXMLSchemaSpecificationVersion)),
      dvlNamespace_(std::move(dvlNamespace)),
      anhaengeVersion_(std::move(anhaengeVersion)),
      anhaengeNamespace_(std::move(anhaengeNamespace)) {
    for (auto& id : parseExterneIdentifierListe(quellfelder)) {
        // Ownership goes to besitz_ first, then the set takes the plain pointer. When the vector
        // grows it moves only the unique_ptrs, not the identifiers, so addresses already in the
        // set stay valid.
        besitz_.push_back(std::move(id));
        quellfelder_.insert(besitz_.back().get());
    }
}

// besitz_ frees the identifiers; the set only points to them, so pointers obtained through the
// getter end with the descriptor.
DatenartDescriptor::~DatenartDescriptor() = default;

}  // namespace talvekrules_42_0
