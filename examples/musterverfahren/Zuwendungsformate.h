#pragma once

#include "rules/api/formats/DatumParameter.h"
#include "rules/api/formats/ZahlParameter.h"

// The formats of a donation's date and amount. The report and the cash book share them, so that
// an amount the cash book accepts is one the report accepts when an assignment carries it over.

namespace musterverfahren {

inline constexpr DatumParameter kDatum{.Muster = "dd.MM.yyyy", .JahrPruefung = 1};

// An amount in euros with exactly two decimals, from 0,01 up to 1.000.000,00.
inline constexpr ZahlParameter kBetrag{.Vorkommastellen = 7,
                                       .Nachkommastellen = 2,
                                       .MaxNachkommastellen = -1,
                                       .MinLaenge = -1,
                                       .MinLaengeFeld = 4,
                                       .MaxLaenge = -1,
                                       .MaxLaengeFeld = 10,
                                       .Geldbetrag = 1,
                                       .MinWert = "0.01",
                                       .MaxWert = "1000000"};

}  // namespace musterverfahren
