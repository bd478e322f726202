/*
 * Builds a field's table from index lists to SbKz entries and answers queries against it.
 * berechneIndexDaten has to run first: it derives one maximum per level from the groups above the
 * field and turns the generated records into table keys. A query then passes its indices through
 * pruefeSbKzIndizes, has baueSbKzSchluessel rewrite them into a key and looks that key up. Both
 * sides must normalise levels the same way, or keys and queries no longer meet. A query that fails
 * the check or finds nothing gets a shared empty entry instead of an exception.
 */
#include <algorithm>

#include "rules/api/metadata/keys/MetaContainerSchluessel.h"
#include "rules/formats/RecordLesen.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/model/identifiers/Pfade.h"

namespace talvekrules_42_0 {
namespace {

// The entry is static so that queries can return a reference to it that stays valid after the
// call.
const IMetaFeld::SbKzEintrag& leererEintrag() {
    static const IMetaFeld::SbKzEintrag leer;
    return leer;
}

// Levels that do not repeat take 1; the others take the record's index values in order.
std::vector<long> sbKzSchluessel(const GeneratedSbKzRecord& record,
                                 const std::vector<long>& maxIndices, const std::string& feld) {
    // With maxima {1, 5, 3} and record indices {2, 1} the key becomes {1, 2, 1}: the first level
    // uses up no record index. Surplus record indices are ignored, while a shortage is refused.
    std::vector<long> schluessel;
    std::size_t genommen = 0;
    for (const long maximum : maxIndices) {
        if (maximum <= 1) {
            schluessel.push_back(1);
        } else if (genommen < std::size(record.indizes)) {
            schluessel.push_back(record.indizes[genommen++]);
        } else {
            verwirfRecord("Feld '" + feld + "'", "ein SbKz-Eintrag hat zu wenige Indizes.");
        }
    }
    return schluessel;
}

}  // namespace

void MetaFeld::berechneIndexDaten(const MetaDatenartVZApp* root) {
    std::vector<long> maxIndices;
    // The search starts at 1 to skip a leading slash, so "/A/B/C" yields the group prefixes "/A"
    // and "/A/B" but not the field itself.
    for (std::size_t ende = pfadName_.find('/', 1); ende != std::string::npos;
         ende = pfadName_.find('/', ende + 1)) {
        const auto* container = boost::any_cast<const IMetaContainer*>(root->getWertParams(
            MetaDatenartVZApp::KEY_MetaContainer, {boost::any(pfadName_.substr(0, ende))}));
        if (container == nullptr) {
            verwirfRecord("Feld '" + pfadName_ + "'",
                          "die Gruppe '" + pfadName_.substr(0, ende) + "' ist unbekannt.");
        }
        // The pointer form of any_cast yields null instead of throwing when the value is not a
        // long. Such a group adds no level, so an index list can be shorter than the path is deep.
        if (const auto* maxIndex =
                boost::any_cast<long>(&container->getWert(MetaContainerSchluessel::KEY_MaxIndex))) {
            maxIndices.push_back(*maxIndex);
        }
    }
    // The field's own maximum comes last, which also means that a completed list has at least one
    // entry.
    maxIndices.push_back(boost::any_cast<long>(entity_.getWert(KEY_MaxZeile)));

    SbKzTabelle tabelle;
    for (std::uint64_t i = 0; i < anzahlSbKz_; ++i) {
        const GeneratedSbKzRecord& record = sbKz_[i];
        // When two records produce the same key, the later one replaces the earlier.
        tabelle.insert_or_assign(
            sbKzSchluessel(record, maxIndices, pfadName_),
            SbKzEintrag(textAus(record.ersterText), textAus(record.zweiterText)));
    }
    // Nothing is stored before every record has been converted, so a refused record leaves the
    // index data as it was. The list must reach the entity before the move below takes its
    // contents.
    entity_.setWert(KEY_MaxIndices, maxIndices);
    maxIndices_ = std::move(maxIndices);
    indexDatenBerechnet_ = true;
    entity_.setWert(KEY_SbKz, tabelle);
}

const std::vector<long>& MetaFeld::getMaxIndices() const {
    if (!indexDatenBerechnet_) {
        throw boost::bad_any_cast();
    }
    return maxIndices_;
}

const std::string& MetaFeld::getSbKz(const std::vector<long>& indices,
                                     const std::string& value) const {
    return sucheSbKzEintrag(indices, value).second;
}

const IMetaFeld::SbKzEintrag& MetaFeld::getSbKzEintrag(const std::vector<long>& indices,
                                                       const std::string& value) const {
    return sucheSbKzEintrag(indices, value);
}

const IMetaFeld::SbKzEintrag& MetaFeld::sucheSbKzEintrag(const std::vector<long>& indices,
                                                         const std::string& value) const {
    const auto* indexFeld =
        boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    // This check has to come before the key is built, because baueSbKzSchluessel relies on the
    // value being in the index field's enumeration.
    if (!pruefeSbKzIndizes(indices, value, indexFeld)) {
        return leererEintrag();
    }
    const auto* tabelle = boost::any_cast<SbKzTabelle>(&entity_.getWert(KEY_SbKz));
    if (tabelle == nullptr || tabelle->empty()) {
        return leererEintrag();
    }
    const auto eintrag = tabelle->find(baueSbKzSchluessel(indices, value, indexFeld));
    return eintrag == tabelle->end() ? leererEintrag() : eintrag->second;
}

bool MetaFeld::pruefeSbKzIndizes(const std::vector<long>& indices, const std::string& value,
                                 const IMetaFeld* indexFeld) const {
    const auto* maxIndices = boost::any_cast<std::vector<long>>(&entity_.getWert(KEY_MaxIndices));
    if (maxIndices == nullptr || indices.size() != maxIndices->size()) {
        return false;
    }
    // Indices count from 1: maxima {1, 5, 3} admit {1, 5, 1} but neither {1, 6, 1} nor {0, 5, 1}.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 1 || indices[i] > (*maxIndices)[i]) {
            return false;
        }
    }
    // Without an index field a value has nothing to select, so a non-empty one fails the query.
    if (indexFeld == nullptr) {
        return value.empty();
    }
    const auto& werte =
        boost::any_cast<const std::vector<std::string>&>(indexFeld->getWert(KEY_EnumerationWerte));
    return std::find(werte.begin(), werte.end(), value) != werte.end();
}

// Positions outside the index list are left alone: the records name none such.
std::vector<long> MetaFeld::baueSbKzSchluessel(const std::vector<long>& indices,
                                               const std::string& value,
                                               const IMetaFeld* indexFeld) const {
    std::vector<long> schluessel = indices;
    if (indexFeld != nullptr) {
        const auto& werte = boost::any_cast<const std::vector<std::string>&>(
            indexFeld->getWert(KEY_EnumerationWerte));
        const auto& pfad = boost::any_cast<const std::string&>(indexFeld->getWert(KEY_PfadName));
        const int position = getPfadTiefe(pfad) - 1;
        if (position >= 0 && static_cast<std::size_t>(position) < schluessel.size()) {
            // The value's 1-based place in the enumeration replaces the caller's index. For
            // indices {1, 4, 1}, position 1 and the third enumeration value, the key becomes {1,
            // 3, 1}.
            schluessel[position] =
                1 + static_cast<long>(std::find(werte.begin(), werte.end(), value) - werte.begin());
        }
    }
    // These positions count from 0 and are applied last, so 1 wins even where the index field has
    // just set a number.
    if (const auto* wiederholung =
            boost::any_cast<std::vector<long>>(&entity_.getWert(KEY_SbKzRepetition1))) {
        for (const long position : *wiederholung) {
            if (position >= 0 && static_cast<std::size_t>(position) < schluessel.size()) {
                schluessel[position] = 1;
            }
        }
    }
    return schluessel;
}

}  // namespace talvekrules_42_0
