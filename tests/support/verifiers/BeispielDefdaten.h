#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/api/verifiers/IDefdatenSteuernummer.h"

// A small, made-up stand-in for the host's tax-number definition data. Its offices, layouts,
// factors and negative patterns are invented for tests and examples; they are no official data.
//
//   Land 28: ff/BBB/UUUUZ    "2er-Verfahren"
//   Land 92: fff/BBB/UUUUZ   "11er-Verfahren", district 999 barred by a negative pattern
//   Land 51: fff/BBBB/UUUZ   "11er-Verfahren-NRW" (the 4+3 layout)
//   Land 11: ff BBB UUUUZ    "modifiziertes 11er-Verfahren"
//   Land 91: federal numbers "11er-Verfahren"
//   any other Land: ff/BBB/UUUUZ "11er-Verfahren"

namespace talvekrules_42_0::beispiel {

class Bundesland : public IDefdatenBundesland {
public:
    Bundesland(int finanzamt, int bezirk, int unterscheidung, std::string praefix,
               std::string nachFinanzamt, std::string nachBezirk, std::string nachUnterscheidung)
        : a(finanzamt),
          b(bezirk),
          c(unterscheidung),
          p(std::move(praefix)),
          s1(std::move(nachFinanzamt)),
          s2(std::move(nachBezirk)),
          s3(std::move(nachUnterscheidung)) {}

    int getBezirkLaenge() const override { return b; }
    int getFinanzamtStellen() const override { return a; }
    int getUnterscheidungsnummerLaenge() const override { return c; }
    const std::string& getPraefix() const override { return p; }
    const std::string& getTrennerNachFinanzamt() const override { return s1; }
    const std::string& getTrennerNachBezirk() const override { return s2; }
    const std::string& getTrennerNachUnterscheidungsnummer() const override { return s3; }

    int a, b, c;
    std::string p, s1, s2, s3;
};

class Verfahren : public IPruefziffernverfahren {
public:
    Verfahren(std::string name, std::vector<int> faktoren, std::vector<int> summanden = {})
        : bezeichnung(std::move(name)),
          faktoren(std::move(faktoren)),
          summanden(std::move(summanden)) {}

    const std::string& getBezeichnung() const override { return bezeichnung; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string bezeichnung;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// Public members, so that a test can change one piece of data and show its effect.
class DefdatenSteuernummer : public IDefdatenSteuernummer {
public:
    const IDefdatenBundesland* getDefdatenBundesland(int landNummer) const override {
        const auto it = laender.find(landNummer);
        return it == laender.end() ? &standardLand : &it->second;
    }
    bool isBundesfinanzamtsnummerBekannt(int nummer) const override {
        return aemter.count(nummer) == 1;
    }
    const IPruefziffernverfahren* getPruefziffernverfahren(int landNummer, int,
                                                           int) const override {
        const auto it = verfahren.find(landNummer);
        return it == verfahren.end() ? &standardVerfahren : &it->second;
    }
    const Negativmuster& getNegativmuster(int landNummer) const override {
        static const Negativmuster keine;
        const auto it = negativmuster.find(landNummer);
        return it == negativmuster.end() ? keine : it->second;
    }
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override {
        return kuerzelListe.count(kuerzel) == 1;
    }

    Bundesland standardLand{2, 3, 4, "", "/", "/", ""};
    std::map<int, Bundesland> laender{
        {28, {2, 3, 4, "", "/", "/", ""}},
        {92, {3, 3, 4, "", "/", "/", ""}},
        {51, {3, 4, 3, "", "/", "/", ""}},
        {11, {2, 3, 4, "", " ", " ", ""}},
    };
    std::set<int> aemter{1121, 2171, 2216, 2457, 2801, 2855, 5101, 5133, 9201, 9216};
    Verfahren standardVerfahren{"11er-Verfahren", {0, 0, 0, 0, 0, 5, 4, 3, 2, 7, 6, 5}};
    std::map<int, Verfahren> verfahren{
        {28,
         {"2er-Verfahren",
          {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2},
          {0, 0, 0, 0, 0, 3, 5, 7, 9, 1, 3, 5}}},
        {92, {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}}},
        {51, {"11er-Verfahren-NRW", {0, 0, 0, 0, 0, 3, 2, 1, 7, 6, 5, 4}}},
        {11, {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 1, 2, 4, 8, 5, 3, 6}}},
        {91, {"11er-Verfahren", {0, 0, 0, 0, 0, 3, 2, 7, 6, 5, 4, 3}}},
    };
    std::map<int, Negativmuster> negativmuster{
        {92, {{"92[0-9]{2}0999[0-9]{5}", "Bezirk 999 wird nicht vergeben"}}},
    };
    std::set<std::string> kuerzelListe{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                       "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
};

}  // namespace talvekrules_42_0::beispiel
