#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/evaluation/Musterpruefung.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"

// The row primitives over N donor rows of the sample procedure, checked formally once per size.
// Every tenth row repeats an earlier one, so the duplicate search has groups to build.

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

/// A data set of `zeilen` donor rows, checked formally, with a rule class over its index.
struct Pruefung {
    explicit Pruefung(int zeilen) {
        for (int zeile = 1; zeile <= zeilen; ++zeile) {
            const int nummer = zeile % 10 == 0 ? zeile - 1 : zeile;
            test::setze(daten, test::id("/Spenden/Spender/Name", {1, zeile, 1}, 1), name(nummer));
        }
        pruefung = std::make_unique<CheckCommand>(&validator, muster().meta(), nullptr, &daten);
        pruefung->execute(nullptr, &ergebnis);
        regeln = std::make_unique<Regeln>(nullptr, &pruefung->getFeldInstanzIndex(), &logger,
                                          &pruefung->getModus(), muster().meta());
    }

    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidatorInternDummy validator;
    LoggerImpl stillerLogger;
    ValidationLogger logger{&stillerLogger};
    std::unique_ptr<CheckCommand> pruefung;
    std::unique_ptr<Regeln> regeln;
};

/// One rule run: the first row's call compares all rows, every later one looks up its verdict.
void RuleZeileDoppelt(benchmark::State& lauf) {
    const int zeilen = static_cast<int>(lauf.range(0));
    const Pruefung pruefung(zeilen);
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

}  // namespace
