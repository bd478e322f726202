#pragma once

#include <memory>
#include <vector>

#include "musterverfahren/Feldaufbau.h"
#include "musterverfahren/Musterverfahren.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/ZahlParameter.h"
#include "varozab2/print/IMetaDatenQuelle.h"

namespace testhilfe {

/// Real metadata for the print data: the sample procedure's, or that of a small data type built
/// from field and group records of the same form (whose format parameters it borrows). Owns the
/// root and the records the root reads.
class MusterMetadaten : public varo::zab2::IMetaDatenQuelle {
public:
    using Feld = talvekrules_42_0::GeneratedFeldRecord;
    using Gruppe = talvekrules_42_0::GeneratedContainerRecord;

    /// The sample procedure as it stands.
    MusterMetadaten()
        : cache(musterverfahren::tabellen()), root(musterverfahren::erzeugeMetadaten(cache)) {}

    /// The sample's data-type record without sort keys over these fields and groups (each list
    /// without its end record), with no rules.
    MusterMetadaten(std::vector<Feld> felder, std::vector<Gruppe> gruppen, bool feldnamenEindeutig)
        : datenart(musterverfahren::datenart()),
          felder(std::move(felder)),
          gruppen(std::move(gruppen)),
          cache(musterverfahren::tabellen()) {
        datenart.sortInfo = nullptr;
        datenart.feldnamenEindeutig = feldnamenEindeutig ? 1 : 0;
        this->felder.push_back(musterverfahren::kEndeDerFelder);
        this->gruppen.push_back({nullptr, 0, nullptr, 0, nullptr});
        felderListe = {this->felder.data(), nullptr};
        root = std::make_unique<talvekrules_42_0::MetaDatenartVZApp>(
            datenart, felderListe.data(), keineRegeln, this->gruppen.data(), &cache);
    }

    // The root points into the records and the cache.
    MusterMetadaten(const MusterMetadaten&) = delete;
    MusterMetadaten& operator=(const MusterMetadaten&) = delete;

    const talvekrules_42_0::IMetaDatenartVZApp& getMetaDatenart() const override { return *root; }

private:
    static constexpr const talvekrules_42_0::GeneratedRegelRecord* keineRegeln[] = {nullptr};

    talvekrules_42_0::GeneratedDatenartRecord datenart{};
    std::vector<Feld> felder;
    std::vector<const Feld*> felderListe;
    std::vector<Gruppe> gruppen;
    talvekrules_42_0::ITableCache cache;
    std::unique_ptr<talvekrules_42_0::MetaDatenartVZApp> root;
};

/// Whole numbers of up to three digits.
inline constexpr talvekrules_42_0::ZahlParameter kGanzeZahl{.Vorkommastellen = 3,
                                                            .Nachkommastellen = 0,
                                                            .MaxNachkommastellen = -1,
                                                            .MinLaenge = -1,
                                                            .MinLaengeFeld = 1,
                                                            .MaxLaenge = -1,
                                                            .MaxLaengeFeld = 3,
                                                            .MinWert = "",
                                                            .MaxWert = ""};

inline constexpr const char* kArtenXyz[] = {"X", "Y", "Z", nullptr};
/// The closed list X, Y, Z without default.
inline constexpr talvekrules_42_0::EnumerationParameter kArtXyz{
    .fehlertext = "", .werte = kArtenXyz, .sValue = ""};

}  // namespace testhilfe
