#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/api/data/IErgebnis.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// One recorded result entry.
struct ErgebnisEintrag {
    std::string fehlerKey;
    /// 1 when added by addMeldung, 0 when added by addFormaleMeldung.
    std::uint32_t quelle;
    std::string kategorie;
    std::string text;
    /// The field's name, indices and usb, without semantic index or attribute.
    RtInternalIdentifier feld;
    std::uint32_t art;
};

/// A result sink that records its entries in the order they are added; the single-value check
/// of the field metadata reads the text of the first one. Ignores the three identifier sets; a
/// null field throws std::invalid_argument. One thread at a time.
class ErgebnisFacade : public IErgebnis {
public:
    void addMeldung(const std::string& kategorie, const std::string& fehlerKey,
                    const IIdentifier* feld, const std::string& text, unsigned art,
                    const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                    const FeldMenge& feldMenge3) override;
    void addFormaleMeldung(const std::string& kategorie, const std::string& fehlerKey,
                           const IIdentifier* feld, const std::string& text, unsigned art,
                           const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                           const FeldMenge& feldMenge3) override;
    unsigned getAnzahl(unsigned art) const override;
    /// The number of entries of that art; the text takes no part in the count.
    virtual unsigned getAnzahl(const std::string& text, unsigned art) const;

    /// The entries in the order of adding. Valid until the next add.
    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege; }

private:
    void fuegeHinzu(std::uint32_t quelle, const std::string& kategorie,
                    const std::string& fehlerKey, const IIdentifier* feld, const std::string& text,
                    unsigned art);

    std::vector<ErgebnisEintrag> eintraege;
};

/// A result sink in front of another one that drops the entries with the error key
/// "testIDNummer" and forwards all others unchanged. Borrows the target, which must outlive it.
class QuovErgebnisImpl : public IErgebnis {
public:
    /// Throws std::invalid_argument for a null target.
    explicit QuovErgebnisImpl(IErgebnis* ziel);

    void addMeldung(const std::string& kategorie, const std::string& fehlerKey,
                    const IIdentifier* feld, const std::string& text, unsigned art,
                    const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                    const FeldMenge& feldMenge3) override;
    void addFormaleMeldung(const std::string& kategorie, const std::string& fehlerKey,
                           const IIdentifier* feld, const std::string& text, unsigned art,
                           const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                           const FeldMenge& feldMenge3) override;
    /// The target's count.
    unsigned getAnzahl(unsigned art) const override;

private:
    IErgebnis* ziel;
};

}  // namespace talvekrules_42_0
