/*
 * Holds the target side of an assignment rule and converts a source value for it. A value passes
 * the empty test, then the condition, and only then needs target and source fields, which are
 * looked up in the metadata of their data types. A joined value is merely shortened; any other
 * goes through the source field's own transformation. A target group is copied from an array that
 * its first invalid entry ends.
 */
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/model/checks/Eingabepruefung.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: in C3 BC the second byte gives BC & C0 = 80.
bool istFolgebyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

const IMetaFeld& zuordnungsFeld(const IMetaDatenartVZApp* root, const std::string& pfad) {
    const IMetaFeld* feld = nullptr;
    // A null root falls through to the same error as an unknown path.
    if (root != nullptr) {
        feld = boost::any_cast<const IMetaFeld*>(
            root->getWertParams(MetaDatenartVZAppSchluessel::KEY_MetaFeld, {pfad}));
    }
    if (feld == nullptr) {
        throw std::runtime_error("Das Feld '" + pfad + "' ist in der Datenart nicht definiert.");
    }
    return *feld;
}

std::string kuerzeAufZeichen(const std::string& text, int maxZeichen) {
    if (maxZeichen < 0) {
        return text;
    }
    int zeichen = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // The count rises only where a character starts. "Größe" with a maximum of 3 stops at byte
        // 4, the start of the fourth character, and keeps "Grö"; a maximum of 0 stops at once.
        if ((pos == 0 || !istFolgebyte(text[pos])) && zeichen++ == maxZeichen) {
            return text.substr(0, pos);
        }
    }
    return text;
}

RegelPruefEintrag::RegelPruefEintrag()
    : konvertierung_(Konvertierungsart::NONE),
      gueltig_(false),
      transformationsFlag_(false),
      flag3_(false),
      nurBeiAenderung_(false) {}

RegelPruefEintrag::RegelPruefEintrag(const std::string& zielFelder, Konvertierung&& konvertierung,
                                     bool transformationsFlag, bool flag3,
                                     const IfCondition& bedingung, bool nurBeiAenderung)
    : konvertierung_(std::move(konvertierung)),
      gueltig_(true),
      transformationsFlag_(transformationsFlag),
      flag3_(flag3),
      bedingung_(bedingung),
      nurBeiAenderung_(nurBeiAenderung) {
    parseInterneIdentifierListe(zielFelder, zielFelder_);
}

void RegelPruefEintrag::transformiereWert(std::string& out,
                                          const std::vector<const IIdentifier*>& quellen,
                                          const IMetaDatenartVZApp* quellDatenart,
                                          const IMetaDatenartVZApp* zielDatenart,
                                          const std::string& wert, bool verketteterWert) const {
    // Must stay first: an empty value may come without sources, which the tests below would
    // reject.
    if (StringUtil::isNullOrEmpty(wert)) {
        out = wert;
        return;
    }
    if (!bedingung_.evaluate(wert)) {
        out.clear();
        return;
    }
    if (zielFelder_.empty()) {
        throw std::invalid_argument("Ein Pruefeintrag ohne Zielfeld kann keinen Wert erhalten.");
    }
    // The first target field alone decides length and conversion; the entry's other target fields
    // receive the same text.
    const IMetaFeld& ziel = zuordnungsFeld(zielDatenart, zielFelder_.front().getName());
    if (verketteterWert) {
        out = kuerzeAufZeichen(
            wert, boost::any_cast<int>(ziel.getWert(MetaFeldSchluessel::KEY_MaxLaenge)));
        return;
    }
    if (quellen.empty() || quellen.front() == nullptr) {
        throw std::invalid_argument("Ein Wert ohne Quellfeld kann nicht transformiert werden.");
    }
    const IMetaFeld& quelle = zuordnungsFeld(quellDatenart, quellen.front()->getName());
    out = boost::any_cast<std::string>(
        quelle.getWertParams(MetaFeldSchluessel::KEY_WertTransformation,
                             {wert, &ziel, konvertierungsartToString(konvertierung_.getArt()),
                              konvertierung_.getKonstante(), transformationsFlag_}));
}

ZielGruppe::ZielGruppe(const RegelPruefEintrag* eintraege, bool benutzerEntscheidet)
    : benutzerEntscheidet_(benutzerEntscheidet) {
    // The array carries no length, so it must end with an entry whose gueltig is false.
    for (const RegelPruefEintrag* e = eintraege; e != nullptr && e->istGueltig(); ++e) {
        eintraege_.push_back(*e);
    }
}

}  // namespace talvekrules_42_0
