#include "musterverfahren/Musterverfahren.h"

// The records of the rules that the rule class (Regeln.h) evaluates over /Spenden, as a generator
// writes them beside the rule code: names, error codes and texts, the kind ("Plausi" an error,
// "Hinweis" a hint) and the field that carries the finding.

namespace musterverfahren {
namespace {

// The donations' amounts and the sub-area's stated total.
constexpr GeneratedReferenzRecord kSummeReferenzen[] = {
    {24, "1,0,0,1", 0, nullptr, nullptr},
    {26, "1,1", 0, nullptr, nullptr},
};

constexpr GeneratedReferenzRecord kZeitraumReferenzen[] = {
    {27, "1,0", 0, nullptr, nullptr},
};

constexpr GeneratedReferenzRecord kZuwendungReferenzen[] = {
    {23, "1,0,0,1", 0, nullptr, nullptr},
    {24, "1,0,0,1", 0, nullptr, nullptr},
    {25, "1,0,0,1", 0, nullptr, nullptr},
};

// The donor chosen by the club's own name: the semantic index is the value of field 1.
constexpr GeneratedReferenzRecord kVereinsname{1, "1,1", -2, nullptr, nullptr};
constexpr GeneratedReferenzRecord kSelbstReferenzen[] = {
    {21, "1,0,1", 0, nullptr, &kVereinsname},
};

constexpr GeneratedRegelRecord kRegeln[] = {
    {"R200", "/Spenden/R200", "1200",
     "Die Summe der Zuwendungen weicht vom angegebenen Gesamtbetrag ab.", "Plausi",
     std::size(kSummeReferenzen), kSummeReferenzen, "/Spenden/Summe"},
    {"R201", "/Spenden/R201", "1201", "Die Zeiträume der Sammelbestätigungen überschneiden sich.",
     "Plausi", std::size(kZeitraumReferenzen), kZeitraumReferenzen, "/Spenden/Zeitraum"},
    {"R202", "/Spenden/R202", "1202",
     "Die Zuwendung ist mit Datum, Betrag und Art doppelt erfasst.", "Hinweis",
     std::size(kZuwendungReferenzen), kZuwendungReferenzen, "/Spenden/Spender/Zuwendung/Betrag"},
    {"R203", "/Spenden/R203", "1203", "Der Verein führt sich selbst als Spender auf.", "Plausi",
     std::size(kSelbstReferenzen), kSelbstReferenzen, "/Spenden/Spender/Name"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

}  // namespace

const GeneratedRegelRecord* regelklassenRegeln() {
    return kRegeln;
}

}  // namespace musterverfahren
