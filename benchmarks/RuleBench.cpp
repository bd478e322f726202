#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/evaluation/Musterpruefung.h"
#include "rules/evaluation/controller/Regellauf.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/identifiers/templates/TemplateParser.h"

// The row primitives and aggregations over N donor rows of the sample procedure, checked
// formally once per size. For the duplicate search every tenth row repeats an earlier one, so
// that it has groups to build.

namespace {

using namespace talvekrules_42_0;
using talvekrules_42_0::test::Musterpruefung;

class Regeln : public RuntimeController {
public:
    using RuntimeController::RuntimeController;
    void meldeNichtAusgewertet(const std::string&) override {}
};

const Musterpruefung& muster() {
    static const Musterpruefung muster(test::nummerierteFormulare(100000));
    return muster;
}

/// A donor's name of letters only; rows that share `nummer` share their name.
std::string name(int nummer) {
    std::string text = "Spender ";
    for (int rest = nummer; rest > 0; rest /= 26) {
        text += static_cast<char>('a' + rest % 26);
    }
    return text;
}

/// A data set filled by `fuelle`, checked formally, with a rule class over its index.
struct Pruefung {
    template <typename Fuelle>
    Pruefung(const Musterpruefung& muster, Fuelle&& fuelle) {
        fuelle(daten);
        regeln = &regellauf.pruefe(muster.meta(), daten);
    }

    DatenImpl daten;
    test::Regellauf<Regeln> regellauf;
    const Regeln* regeln;
};

/// One rule run: the first row's call compares all rows, every later one looks up its verdict.
void RuleZeileDoppelt(benchmark::State& lauf) {
    const int zeilen = static_cast<int>(lauf.range(0));
    const Pruefung pruefung(muster(), [zeilen](IDaten& daten) {
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            const int nummer = zeile % 10 == 0 ? zeile - 1 : zeile;
            test::setze(daten, test::id("/Spenden/Spender/Name", {1, zeile, 1}, 1), name(nummer));
        }
    });
    const std::vector<IdentifierTemplate> vorlagen{parseIdentifierTemplate("SpenderName@e@e@e@e")};
    for (auto _ : lauf) {
        RuntimeController::Zeilenmenge gleiche;
        RuntimeController::Zeilenmenge unbestimmte;
        int berechnet = 0;
        int doppelt = 0;
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            doppelt +=
                pruefung.regeln->zeileDoppelt(IterationState({1, 1, zeile, 1}, ""), vorlagen, {2},
                                              gleiche, unbestimmte, berechnet, -1) == ValidWahr;
        }
        benchmark::DoNotOptimize(doppelt);
        if (doppelt != zeilen / 10 * 2) {
            lauf.SkipWithError("falsche Anzahl doppelter Zeilen");
        }
    }
    lauf.SetItemsProcessed(lauf.iterations() * zeilen);
}

BENCHMARK(RuleZeileDoppelt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// A field template by the field's unique name, as generated code writes it.
std::vector<IdentifierTemplate> feldVorlage(const std::string& text) {
    return {IdentifierTemplateBuilder()
                .fromTemplate(parseIdentifierTemplate(text))
                .setRelativ(true)
                .build()};
}

/// An amount of 1,00 to 9,99 euros for a row.
std::string betrag(int zeile) {
    return std::to_string(1 + zeile % 9) + ",00";
}

/// The sum of one donation amount per donor row, each row filled. Ten rows are what the sparse
/// sum below should cost about.
void RuleSumme(benchmark::State& lauf) {
    const int zeilen = static_cast<int>(lauf.range(0));
    long long erwartet = 0;
    const Pruefung pruefung(muster(), [&](IDaten& daten) {
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            test::setze(daten, test::id("/Spenden/Spender/Zuwendung/Betrag", {1, zeile, 1, 1}, 1),
                        betrag(zeile));
            erwartet += 1 + zeile % 9;
        }
    });
    const std::vector<IdentifierTemplate> vorlagen =
        feldVorlage("Betrag@1@1@1-" + std::to_string(zeilen) + "@1@1");
    for (auto _ : lauf) {
        const ZABRationalNumber summe = pruefung.regeln->summe(IterationState(), vorlagen);
        benchmark::DoNotOptimize(summe);
        if (summe.getWert() != RationalNumber(erwartet) || !RuntimeController::istSicher(summe)) {
            lauf.SkipWithError("falsche Summe");
        }
    }
    lauf.SetItemsProcessed(lauf.iterations() * zeilen);
}

BENCHMARK(RuleSumme)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(RuleSumme)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// Donors and donations up to 9,999 each.
const Musterpruefung& weiteMuster() {
    constexpr std::uint32_t keinUsb = GeneratedContainerRecord::MAX_USB_KEINE;
    static const std::vector<GeneratedContainerRecord> gruppen{
        {"/Verein", 1, nullptr, keinUsb, nullptr},
        {"/Spenden", 2, nullptr, 3, nullptr},
        {"/Spenden/Spender", 9999, "Name", keinUsb, nullptr},
        {"/Spenden/Spender/Zuwendung", 9999, nullptr, keinUsb, nullptr},
        {nullptr, 0, nullptr, 0, nullptr},
    };
    static const Musterpruefung muster(gruppen);
    return muster;
}

/// The sum over 9,999 donors by 9,999 donations when donors 1 to 10 each gave once. A donor
/// 9,999 and a donation in row 9,999 keep the registered maxima from narrowing the range, so the
/// walk has to skip the absent rows by their index tuples.
void RuleSummeSparse(benchmark::State& lauf) {
    long long erwartet = 0;
    const Pruefung pruefung(weiteMuster(), [&](IDaten& daten) {
        for (int zeile = 1; zeile <= 10; ++zeile) {
            test::setze(daten, test::id("/Spenden/Spender/Zuwendung/Betrag", {1, zeile, 1, 1}, 1),
                        betrag(zeile));
            erwartet += 1 + zeile % 9;
        }
        test::setze(daten, test::id("/Spenden/Spender/Name", {1, 9999, 1}, 1), "Spender z");
        test::setze(daten, test::id("/Spenden/Spender/Zuwendung/Datum", {1, 1, 9999, 1}, 1),
                    "01.02.2025");
    });
    const std::vector<IdentifierTemplate> vorlagen = feldVorlage("Betrag@1@1@1-9999@1-9999@1");
    for (auto _ : lauf) {
        const ZABRationalNumber summe = pruefung.regeln->summe(IterationState(), vorlagen);
        benchmark::DoNotOptimize(summe);
        if (summe.getWert() != RationalNumber(erwartet) || !summe.mayBeLarger()) {
            lauf.SkipWithError("falsche Summe");
        }
    }
}

BENCHMARK(RuleSummeSparse)->Unit(benchmark::kMicrosecond);

}  // namespace
