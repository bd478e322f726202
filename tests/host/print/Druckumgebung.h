#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/ObjectFactory.h"
#include "print2/PrintContext.h"
#include "print2/PrintException.h"
#include "varoapi/DruckEngine.h"
#include "varoapi/Vorgang.h"

namespace testhilfe {

/// A print-preparation class that exports fixed values and notes what the engine handed it.
class FesteVorbereitung final : public varo::print2::FormatFixationExternalClass {
public:
    struct Mitschrift {
        std::list<std::string> liste;
        std::map<std::string, std::string> parameter;
        int druckmodus = -1;
        std::string betriebsmodus;
    };

    FesteVorbereitung(std::map<std::string, std::string> werte, Mitschrift* mitschrift,
                      bool scheitert)
        : werte(std::move(werte)), mitschrift(mitschrift), scheitert(scheitert) {}

    void evaluate(varo::print2::FormatState* state, std::list<std::string> liste,
                  varo::print2::SimplyTypedMap* parameter,
                  varo::print2::SimplyTypedMap* exports) override {
        if (scheitert) {
            throw varo::print2::PrintException("Keine Steuerfalldaten", "FesteVorbereitung", 7);
        }
        varo::print2::BaseIntrusivePtr<varo::print2::FormatStateVariables> globale;
        if (mitschrift != nullptr && getVariables(state, 1, globale)) {
            mitschrift->liste = liste;
            mitschrift->parameter = parameter->getVariables();
            globale->getIntVariable(varo::print2::getVAROPRINT2_CONTEXT_PRINT_MODE(),
                                    mitschrift->druckmodus);
            globale->getStringVariable("varo.betriebsmodus", mitschrift->betriebsmodus);
        }
        for (const auto& [name, wert] : werte) {
            exports->setStringVariable(name, wert);
        }
    }
    void finalize() override {}

private:
    std::map<std::string, std::string> werte;
    Mitschrift* mitschrift;
    bool scheitert;
};

/// A module's condition: holds when its parameter "soll" is "ja".
class ParameterBedingung final
    : public varo::print2::formatting::finder::FormatConditionalAssignmentPredicate {
public:
    ParameterBedingung() : FormatConditionalAssignmentPredicate({}) {}
    bool evaluate(varo::print2::FormatState* /*state*/) override {
        std::string soll;
        return getParameter("soll", soll) && soll == "ja";
    }
};

template <class Erzeuger>
class Allokator final : public varo::print2::ObjectAllocatorBase {
public:
    explicit Allokator(Erzeuger erzeuger) : erzeuger(std::move(erzeuger)) {}
    varo::print2::BaseObject* create() const override { return erzeuger(); }

private:
    Erzeuger erzeuger;
};

template <class Erzeuger>
void registriere(varo::print2::ObjectFactory& factory, const std::string& name, Erzeuger erzeuger) {
    factory.registerClass(name, new Allokator<Erzeuger>(std::move(erzeuger)));
}

/// The head of a page description: the element classes it draws with, and its preparation.
inline std::string vorlagenKopf(const std::string& konstanten) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<varoprint template="T">
  <registrierklasse klassenname="XMLHaruDruckText" elementname="HaruDruckText"/>
  <registrierklasse klassenname="XMLHaruDruckTextFrei" elementname="HaruDruckTextFrei"/>
  <registrierklasse klassenname="XMLHaruDruckZeile" elementname="HaruDruckZeile"/>
  <registrierklasse klassenname="XMLHaruDruckRechteck" elementname="HaruDruckRechteck"/>
  <registrierklasse klassenname="XMLHaruLaufdatenbereich" elementname="HaruLaufdatenbereich"/>
  <registrierklasse klassenname="XMLHaruDruckLinie" elementname="HaruDruckLinie"/>
  <fixierungen typ="PDF">
    <fixierungsklasse klassenname="Vorbereitung" exportvariablen="a,b">
      <variable varname="prefix.x" varstringwert="P"/>
    </fixierungsklasse>
    <globalevariablen>)" +
           konstanten + R"(</globalevariablen>
)";
}

}  // namespace testhilfe
