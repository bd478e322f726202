#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "Regellauf.h"
#include "rules/evaluation/controller/RuntimeController.h"

namespace talvekrules_42_0::test {

/// A rule class as generated code derives it, keeping what it was told not to evaluate, and
/// opening the walks to the tests.
class Regeln : public RuntimeController {
public:
    using RuntimeController::besucheInstanzen;
    using RuntimeController::Eingrenzung;
    using RuntimeController::instanzenVon;
    using RuntimeController::RuntimeController;

    void meldeNichtAusgewertet(const std::string& grund) override { gruende.push_back(grund); }

    std::vector<std::string> gruende;
};

/// A data set of the sample checked formally, then read through a controller over the check's
/// index: filled, empty and faulty instances of text, number and date fields.
class RuntimeControllerTest : public ::testing::Test {
protected:
    RuntimeControllerTest() {
        setze(daten, id("/Verein/Name", {1, 1}), "Turnverein Musterstadt");
        setze(daten, id("/Verein/Mitglieder", {1, 1}), "12");
        setze(daten, id("/Verein/Gruendung", {1, 1}), "15.03.1990");
        setze(daten, id("/Verein/Gemeinnuetzig", {1, 1}), "Ja");  // not a yes/no value
        setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
        setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Anna Beispiel");
        setze(daten, id("/Spenden/Spender/Name", {1, 2, 1}, 1), "Bert Muster");
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 1}, 1), "ABCDE");
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 2}, 1), "\u00e4\u00f6\u00fc");
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 3}, 1), "2023");
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 1}, 1), "12A4");
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, 1), "15.03.2025");
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", {1, 1, 2, 1}, 1), "31.02.2025");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1), "10,00");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 2, 1}, 1), "12,5");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 3, 1}, 1), "5,25");
    }

    /// Runs the formal check and builds the rule class over its index.
    Regeln& pruefe() { return lauf.pruefe(muster.meta(), daten); }

    static RtInternalIdentifier feld(const char* name, std::vector<int> indizes, int usb = -2) {
        return RtInternalIdentifier(name, std::move(indizes), usb);
    }

    Musterpruefung muster;
    DatenImpl daten;
    Regellauf<Regeln> lauf;
};

}  // namespace talvekrules_42_0::test
