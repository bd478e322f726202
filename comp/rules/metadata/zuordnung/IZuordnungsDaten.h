#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/api/logging/ILogger.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/metadata/zuordnung/ZuordnungsRegel.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// The check that a source data type runs on a data set before its assignments are asked for:
/// generated code brings it with the assignment data. The slot order of the virtual operations
/// is a contract with generated code.
class IZuordnungsPruefer {
public:
    virtual ~IZuordnungsPruefer() = default;

    /// Checks daten and reports every error to ergebnis; formal errors with art 1. auswahl names
    /// the field instances to check by field name; empty: every value. Borrows all arguments for
    /// the call only; logger may be null.
    virtual void pruefe(IDaten* daten, const IdentifierFilter& auswahl, IErgebnis* ergebnis,
                        const ValidierungsModus& modus, ILogger* logger) = 0;

protected:
    IZuordnungsPruefer() = default;
    IZuordnungsPruefer(const IZuordnungsPruefer&) = default;
    IZuordnungsPruefer& operator=(const IZuordnungsPruefer&) = default;
};

/// The assignment data of a source data type: its assignment rules, how their indices are
/// chosen for given values, and its check. Generated code owns it and keeps it alive as long as
/// the source root that borrows it; the root only reads it, so threads may share it when its
/// implementation allows. The slot order of the virtual operations is a contract with
/// generated code.
///
/// Value maps hold the values of one data set by internal identifier, whose name is the field's
/// path.
class IZuordnungsDaten {
public:
    virtual ~IZuordnungsDaten() = default;

    /// Fills out with the index lists per target variant and the target index of the rule
    /// regelId for these values. Leaving the lists empty means the rule makes nothing.
    virtual void bestimmeIndizes(
        IndexAuswahl& out, std::int32_t regelId,
        const std::map<RtInternalIdentifier, std::string>& quellwerte,
        const std::map<RtInternalIdentifier, std::string>& zielwerte) const = 0;
    /// Appends the rules, in the order in which they are asked; they live as long as this
    /// object.
    virtual void getRegeln(std::vector<const ZuordnungsRegel*>& out) const = 0;
    /// The source root; lives as long as this object.
    virtual const IMetaDatenartVZApp* getQuellDatenart() const = 0;
    /// The check of source data sets, not owned by the caller; null when there is none.
    virtual IZuordnungsPruefer* getPruefer() const = 0;

protected:
    IZuordnungsDaten() = default;
    IZuordnungsDaten(const IZuordnungsDaten&) = default;
    IZuordnungsDaten& operator=(const IZuordnungsDaten&) = default;
};

}  // namespace talvekrules_42_0
