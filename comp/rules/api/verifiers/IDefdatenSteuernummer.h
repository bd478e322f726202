#pragma once

#include <string>
#include <utility>
#include <vector>

namespace talvekrules_42_0 {

/// The layout of one Land's tax numbers in their display form. The definition data owns it; it
/// lives as long as the definition data. Read-only, so threads may share it. The slot order of
/// the virtual operations is a contract with the host's implementation.
class IDefdatenBundesland {
public:
    virtual ~IDefdatenBundesland() = default;

    /// Digits of the district (b).
    virtual int getBezirkLaenge() const = 0;
    /// Digits of the tax-office number shown in the display form: its last a of four.
    virtual int getFinanzamtStellen() const = 0;
    /// Holds the place of an operation of the host's interface that the runtime never calls, so
    /// that the operations after it keep their slots.
    virtual void reserviert() const {}
    /// Digits of the third group (c); b + c is 7.
    virtual int getUnterscheidungsnummerLaenge() const = 0;

    /// The texts before the tax-office digits and after each of the three groups. They are copied
    /// into display values as they stand and into a pattern unescaped, so each must match itself
    /// as pattern text.
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrennerNachFinanzamt() const = 0;
    virtual const std::string& getTrennerNachBezirk() const = 0;
    virtual const std::string& getTrennerNachUnterscheidungsnummer() const = 0;
};

/// One check-digit procedure with its factors. The definition data owns it; it lives as long as
/// the definition data. Read-only, so threads may share it. The slot order of the virtual
/// operations is a contract with the host's implementation.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW";
    /// any other name fails every check.
    virtual const std::string& getBezeichnung() const = 0;
    /// Exactly twelve factors, one per digit before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// At most twelve summands; read by "2er-Verfahren" only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// The host's definition data of German tax numbers: layouts per Land, the known tax offices,
/// the check-digit procedures and the negative patterns. The rules runtime only reads it and
/// hands the pointer on unchanged; every object it returns lives as long as the definition data
/// and belongs to it. Implementations must allow concurrent reads. The slot order of the virtual
/// operations is a contract with the host's implementation.
class IDefdatenSteuernummer {
public:
    using Negativmuster = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    /// The layout of the Land with this number (the first two digits of a tax number).
    /// Never null, also for a Land number that has no definition of its own.
    virtual const IDefdatenBundesland* getDefdatenBundesland(int landNummer) const = 0;

    /// Whether the four-digit tax-office number names a known office.
    virtual bool isBundesfinanzamtsnummerBekannt(int bundesfinanzamtsnummer) const = 0;

    /// The procedure for a tax number of this Land, office and district. Never null.
    virtual const IPruefziffernverfahren* getPruefziffernverfahren(int landNummer,
                                                                   int finanzamtsnummer,
                                                                   int bezirk) const = 0;

    /// Holds the place of an operation of the host's interface that the runtime never calls, so
    /// that the operations after it keep their slots.
    virtual void reserviert() const {}

    /// Patterns that no valid tax number of the Land may match in full: the first text of each
    /// entry is the pattern; the second is a description that the runtime does not read.
    virtual const Negativmuster& getNegativmuster(int landNummer) const = 0;

    /// Whether the Land abbreviation ("BY", "NW", ...) is accepted.
    virtual bool isLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
};

}  // namespace talvekrules_42_0
