#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plugin2/INutzdaten.h"
#include "print2/IPrintDaten.h"
#include "rules/api/data/IDaten.h"
#include "varozab2/daten/ZABIdentifier.h"

namespace varo::zab2 {

/// One data block ("Nutzdatenblock") of a data set: its field values by identifier for the rules
/// runtime, and its ticket and header texts for the host. Fields are only added, never removed,
/// so iterators and references handed out stay valid while the block lives. Readers may share a
/// block that nobody changes; changes need it to themselves.
class ZABDaten : public talvekrules_42_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    using Felder = std::map<ZABIdentifier, std::string, ZABIdentifierLess>;

    /// The header texts of the block's data header that the block carries.
    enum class Kopfwert : std::size_t {
        Verfahren,
        Datenart,
        Version,
        EmpfaengerId,
        Empfaenger,
        Hersteller,
        Datenlieferant,
        Transferticket,
    };

    explicit ZABDaten(std::string name);
    ~ZABDaten() override;

    /// The value under the identifier; empty for null or a value not stored. Identifiers are
    /// compared as `ZABIdentifier`s, so an empty index list throws std::invalid_argument (as in
    /// every operation here that takes an identifier).
    std::string getWert(const talvekrules_42_0::IIdentifier* feld) const override;
    /// The block's name and `ZABIdentifier::toPfadText`; empty for null.
    std::string getPfadText(const talvekrules_42_0::IIdentifier* feld) const override;
    /// A new iterator from the first value in key order, owned by the caller.
    talvekrules_42_0::IDatenIterator* getIterator() const override;
    /// Stores the value, replacing one stored before. Null throws std::invalid_argument.
    void setWert(const talvekrules_42_0::IIdentifier* feld, std::string wert) override;

    /// As `getIterator`, for the print engine.
    virtual print2::IPrintDatenIterator* getPrintIterator() const;
    /// Writes the block's identifiers (not its values) to the host log.
    virtual void dump() const;
    /// Valid while the block lives; later `addText` calls may move the texts.
    virtual const std::vector<std::string>& getTextListe() const;
    virtual void addText(const std::string& text);

    /// Valid while the block lives.
    const std::string& getNutzdatenTicket() const override { return ticket; }

    /// Stores the value only when none is stored under the identifier; true when it did.
    /// Null throws std::invalid_argument.
    bool fuegeWertEin(const talvekrules_42_0::IIdentifier* feld, std::string wert);
    /// Null throws std::invalid_argument.
    bool hatWert(const talvekrules_42_0::IIdentifier* feld) const;
    /// True when some identifier of `daten` has the group `gruppe` (`ZABIdentifier::getGruppe`).
    static bool hatGruppe(const talvekrules_42_0::IDaten& daten, const std::string& gruppe);

    /// Same fields and values, name, ticket and header texts; the text list and the additional
    /// text are not compared.
    bool operator==(const ZABDaten& anderer) const;

    const std::string& getName() const { return name; }
    /// Valid while the block lives unchanged.
    const std::string& getKopfwert(Kopfwert welcher) const;
    void setKopfwert(Kopfwert welcher, std::string wert);
    void setNutzdatenTicket(std::string neu) { ticket = std::move(neu); }
    const std::string& getZusatztext() const { return zusatztext; }

    /// The field map in key order; valid while the block lives.
    const Felder& getFelder() const { return felder; }
    /// Replaces all fields at once (the print data's renumbering). Invalidates every iterator
    /// and reference into the old fields.
    void ersetzeFelder(Felder neu) { felder = std::move(neu); }

private:
    static constexpr std::size_t kKopfwerte = 8;

    std::string name;
    std::string ticket;
    std::array<std::string, kKopfwerte> kopf;
    std::vector<std::string> textListe;
    std::string zusatztext;
    Felder felder;
};

}  // namespace varo::zab2
