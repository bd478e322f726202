/*
 * Checks the values and identifier texts that callers hand in and turns such texts into identifier
 * objects. A value check runs from the map loop into pruefeFeldwert, which finds the field in the
 * metadata, compares the index count and then passes the text to the field's own validation; the
 * first failure ends the run by exception. The parsers share one path: split at ';', take the item
 * apart at its brackets, convert the index list, build the identifier. No state survives a call.
 */
#include "rules/model/checks/Eingabepruefung.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaFeld.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

struct IdentifierText {
    std::string name;
    std::vector<int> indizes;
};

IdentifierText zerlege(const std::string& item) {
    const auto klammer = item.find('[');
    if (klammer == std::string::npos || item.empty() || item.back() != ']') {
        throw std::invalid_argument("Ungueltiger Identifier '" + item +
                                    "' (erwartet: Name[Index,Index,...])");
    }
    // The length leaves out both brackets: "a/b[1,2]" has 8 characters and '[' at 3, so 8 - 3 - 2
    // = 3 characters, "1,2", remain. The test above puts ']' behind '[', so the subtraction cannot
    // wrap below zero.
    const std::string indizes = item.substr(klammer + 1, item.size() - klammer - 2);
    return {item.substr(0, klammer), parseIndexListe(indizes)};
}

// The empty text yields no items at all; an empty item would make zerlege throw.
std::vector<std::string> teile(const std::string& text) {
    std::vector<std::string> teile;
    if (!text.empty()) {
        StringUtil::split(text, ';', teile);
    }
    return teile;
}

// The pointer form of any_cast does not throw, so an answer of another type and a stored null
// pointer both come back as null, which pruefeFeldwert reports as an unknown field.
const IMetaFeld* feldZu(const RtInternalIdentifier& id, const IMetaDatenartVZApp& metadaten) {
    const boost::any feld = metadaten.getWertParams("MetaFeld", {boost::any(id.getName())});
    const IMetaFeld* const* zeiger = boost::any_cast<const IMetaFeld*>(&feld);
    return zeiger == nullptr ? nullptr : *zeiger;
}

}  // namespace

void pruefeUebergebeneWerte(const std::map<RtInternalIdentifier, std::string>& werte,
                            const IMetaDatenartVZApp& metadaten) {
    for (const auto& [id, wert] : werte) {
        if (StringUtil::isBlank(wert)) {
            throw std::runtime_error("Fuer das Feld " + id.getName() +
                                     " wurde ein ungueltiger Wert uebergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte "
                                     "sind nicht erlaubt.");
        }
        pruefeFeldwert(id, metadaten, wert);
    }
}

void pruefeFeldwert(const RtInternalIdentifier& id, const IMetaDatenartVZApp& metadaten,
                    const std::string& wert) {
    const IMetaFeld* feld = feldZu(id, metadaten);
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + id.getName() + " unbekannt.");
    }
    pruefeIndexAnzahl(id, boost::any_cast<bool>(metadaten.getWert("Feldnamen_Eindeutig")));
    // The result is dropped: a refusal by the field reaches the caller only as an exception.
    feld->getWertParams("Validierung", {boost::any(wert)});
}

void pruefeIndexAnzahl(const RtInternalIdentifier& id, bool feldnamenEindeutig) {
    // Without unique names "/A/B/C" needs 3 indices; with them the same name needs 2.
    const int erwartet = feldnamenEindeutig ? 2 : StringUtil::countChar(id.getName(), '/');
    if (static_cast<int>(id.getIndizes().size()) != erwartet) {
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + id.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
    }
}

// Items are appended one at a time, so when a later item throws, the identifiers before it stay in
// out.
void parseInterneIdentifierListe(const std::string& text, std::vector<RtInternalIdentifier>& out) {
    for (const std::string& item : teile(text)) {
        IdentifierText teil = zerlege(item);
        out.emplace_back(std::move(teil.name), std::move(teil.indizes), USB_KEINE);
    }
}

std::unique_ptr<RtExternalIdentifier> parseExterneIdentifier(const std::string& item) {
    IdentifierText teil = zerlege(item);
    return std::make_unique<RtExternalIdentifier>(std::move(teil.name), std::move(teil.indizes),
                                                  USB_KEINE);
}

// The list is local until the end: a faulty item throws and the identifiers already built are
// freed.
std::vector<std::unique_ptr<IIdentifier>> parseExterneIdentifierListe(const std::string& text) {
    const std::vector<std::string> items = teile(text);
    std::vector<std::unique_ptr<IIdentifier>> ids;
    ids.reserve(items.size());
    for (const std::string& item : items) {
        ids.push_back(parseExterneIdentifier(item));
    }
    return ids;
}

void erzeugeIdentifierMitIndex(const std::vector<RtInternalIdentifier>& vorlagen, int wert,
                               std::size_t position,
                               std::vector<std::unique_ptr<IIdentifier>>& out) {
    for (const RtInternalIdentifier& vorlage : vorlagen) {
        std::vector<int> indizes = vorlage.getIndizes();
        // Positions count from 0: indices {1,1} with position 1 and wert 3 become {1,3}. The
        // template itself is untouched, since getIndizes was copied.
        indizes.at(position) = wert;
        std::string name = vorlage.getName();
        out.push_back(std::make_unique<RtExternalIdentifier>(std::move(name), std::move(indizes),
                                                             vorlage.getUsb()));
    }
}

void sammleErsteIndizes(const std::map<RtInternalIdentifier, std::string>& werte,
                        std::set<int>& out) {
    for (const auto& [id, wert] : werte) {
        // Entries without indices are skipped because front() on an empty vector is undefined.
        if (!StringUtil::isNullOrEmpty(wert) && !id.getIndizes().empty()) {
            out.insert(id.getIndizes().front());
        }
    }
}

}  // namespace talvekrules_42_0
