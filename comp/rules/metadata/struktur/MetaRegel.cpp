/*
 * Turns a generated rule record into a filled key store. The required texts are checked first,
 * then the references are resolved through the root's fields into identifiers that the rule owns,
 * and last the error field is looked up by its path. A reference may carry a semantic index that
 * is itself a reference, which baueIdentifier resolves by calling itself.
 */
#include "rules/metadata/struktur/MetaRegel.h"

#include <boost/lexical_cast.hpp>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* kSchluessel[] = {
    "Container",  "Name",         "PfadName",  "Fehlercode",    "Fehlertext",
    "Regelart",   "RefVordrucke", "RefFelder", "RefIdentifier", "ReferenzierteFeldIdentifierIntern",
    "Fehlerfeld", nullptr};

// Parts that are no number are dropped: "1,x,3" reads as {1, 3}.
std::vector<int> leseIndizes(const char* text) {
    std::vector<int> indizes;
    if (text == nullptr) {
        return indizes;
    }
    std::vector<std::string> teile;
    StringUtil::split(text, ',', teile);
    for (const std::string& teil : teile) {
        int index = 0;
        // Reports failure by its result instead of throwing, and the whole part must convert, so
        // "3a" is dropped too. A dropped part moves the later indices one position forward.
        if (boost::conversion::try_lexical_convert(teil, index)) {
            indizes.push_back(index);
        }
    }
    return indizes;
}

// Labels the rule in error messages. It runs before pfadName has been checked, hence the null
// test: a std::string must not be built from a null pointer.
std::string regelName(const GeneratedRegelRecord& record) {
    return "Regel '" + std::string(record.pfadName != nullptr ? record.pfadName : "") + "'";
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp* root, const GeneratedRegelRecord& record)
    : entity_(MetaEntity::geteilteSchluessel<kSchluessel>()) {
    const std::string name = regelName(record);
    entity_.setWert(KEY_Name, pflichtText(record.name, name, "Name"));
    entity_.setWert(KEY_PfadName, pflichtText(record.pfadName, name, "PfadName"));
    entity_.setWert(KEY_Fehlercode, pflichtText(record.fehlercode, name, "Fehlercode"));
    entity_.setWert(KEY_Fehlertext, pflichtText(record.fehlertext, name, "Fehlertext"));
    entity_.setWert(KEY_Regelart, pflichtText(record.regelart, name, "Regelart"));
    const std::string fehlerfeld = pflichtText(record.fehlerfeld, name, "Fehlerfeld");
    // Must come before the loop, which reads the array. A count of 0 with no array is valid and
    // leaves the reference lists empty.
    if (record.anzahlReferenzen != 0 && record.referenzen == nullptr) {
        verwirfRecord(name, "die Referenzen fehlen.");
    }

    std::vector<const IMetaFeld*> felder;
    std::set<const RtInternalIdentifier*> identifier;
    for (std::uint64_t i = 0; i < record.anzahlReferenzen; ++i) {
        const GeneratedReferenzRecord& referenz = record.referenzen[i];
        const IMetaFeld* feld = root->getFeldNachValidierung(referenz.feldNummer);
        // Skipping before either list is touched keeps fields and identifiers in step.
        if (feld == nullptr) {
            continue;
        }
        // The identifier lives on the heap, so its address survives growth of the vector; the raw
        // pointers in the set depend on that. If a later step throws, the member vector frees what
        // has been built so far.
        identifier_.push_back(
            std::make_unique<RtInternalIdentifier>(baueIdentifier(*root, *feld, referenz)));
        // The set compares addresses, not contents, so two references with equal contents both
        // stay. The field list likewise names a field once per reference to it.
        identifier.insert(identifier_.back().get());
        felder.push_back(feld);
    }
    entity_.setWert(KEY_RefFelder, RefFelder{{std::string(), felder}});
    entity_.setWert(KEY_ReferenzierteFeldIdentifierIntern, identifier);
    // The path goes in as a std::string inside a boost::any. The result must hold exactly const
    // IMetaFeld*, or the cast throws boost::bad_any_cast.
    entity_.setWert(KEY_Fehlerfeld,
                    boost::any_cast<const IMetaFeld*>(root->getWertParams(
                        MetaDatenartVZApp::KEY_MetaFeld, {boost::any(fehlerfeld)})));
}

MetaRegel::~MetaRegel() = default;

const std::string& MetaRegel::getName() const {
    // Dereferencing is valid because the constructor stores this text and no other method writes
    // to the store.
    return *boost::any_cast<std::string>(&entity_.getWert(KEY_Name));
}

// Chooses the semantic index in a fixed order: a key text wins over a nested reference, and with
// neither the default one is used. Nested references must not form a cycle, as the recursion ends
// only at a reference without one.
RtInternalIdentifier MetaRegel::baueIdentifier(const MetaDatenartVZApp& root,
                                               const IMetaFeld& field,
                                               const GeneratedReferenzRecord& reference) {
    SemanticIndexSpec semantischerIndex;
    // An empty key text counts as absent, so a nested reference is still considered.
    if (reference.semantischerSchluessel != nullptr && *reference.semantischerSchluessel != '\0') {
        semantischerIndex = SemanticIndexSpec(std::string(reference.semantischerSchluessel));
    } else if (reference.semantischeReferenz != nullptr) {
        const GeneratedReferenzRecord& verschachtelt = *reference.semantischeReferenz;
        const IMetaFeld* schluesselFeld = root.getFeldNachValidierung(verschachtelt.feldNummer);
        // Skipping is no option here, since the outer identifier would silently lose its semantic
        // index.
        if (schluesselFeld == nullptr) {
            verwirfRecord("Referenz auf Feld " + std::to_string(reference.feldNummer),
                          "der semantische Index nennt das unbekannte Feld " +
                              std::to_string(verschachtelt.feldNummer) + ".");
        }
        semantischerIndex = SemanticIndexSpec(baueIdentifier(root, *schluesselFeld, verschachtelt));
    }
    return RtInternalIdentifier(
        boost::any_cast<std::string>(field.getWert(MetaFeldSchluessel::KEY_UniqueName)),
        leseIndizes(reference.indizes), reference.usb, std::string(), semantischerIndex);
}

}  // namespace talvekrules_42_0
