/*
 * Checks the predicates that print conditions inherit from Basic_Bedingung, and two small helpers:
 * a scope object that logs entry and exit, and the registration of a class with the object
 * factory. The predicates read the current field and the global variables of a print state; when
 * something they need is missing they answer false instead of throwing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print2/PrintContext.h"
#include "support/host/LogMitschnitt.h"
#include "varozab2/fixations/Druckzustand.h"
#include "varozab2/print/fixations/Basic_Bedingung.h"
#include "varozab2/print/fixations/ObjectAllocator.h"
#include "varozab2/print/fixations/TraceScope.h"

namespace {

using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using varo::print2::BaseIntrusivePtr;
using varo::print2::DataField;
using Zeilen = std::vector<LogMitschnitt::Zeile>;

/// The predicates of the base, with a trivial evaluate.
class Bedingung final : public varo::print2::Basic_Bedingung {
public:
    bool evaluate(varo::print2::FormatState* /*state*/) override { return true; }
};

BaseIntrusivePtr<DataField> feld() {
    return BaseIntrusivePtr<DataField>(new DataField("1"));
}

TEST(Basic_Bedingung, LogsAMissingServiceOrStoreAndAnswersFalse) {
    LogMitschnitt log;
    Druckzustand z;
    z.ohneService();
    z.ohneGlobaleVariablen();
    const Bedingung bedingung;
    // Both pointers start empty and are handed over as targets for the lookup; here the calls
    // return false.
    BaseIntrusivePtr<varo::print2::DataSetServiceVARODataImpl> service;
    BaseIntrusivePtr<varo::print2::FormatStateVariables> global;
    EXPECT_FALSE(bedingung.getDataSetService(&z.state, service));
    EXPECT_FALSE(bedingung.getVariables(&z.state, 1, global));
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{4,
                       "Kann Service VAROData zum Zugriff auf VAROData nicht auffinden - Bedingung "
                       "wird ignoriert"},
                      {4,
                       "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen "
                       "- Bedingung wird ignoriert!"}}));
}

TEST(Basic_Bedingung, TellsKeyNumberRepetitionAndSubArea) {
    const Bedingung bedingung;
    Druckzustand z;
    // A new field has no key number, no sub-area and a repetition other than one, so all three
    // answers start as false.
    auto f = feld();
    EXPECT_FALSE(bedingung.hatKennzahl(f));
    EXPECT_FALSE(bedingung.istMziEins(f));
    EXPECT_FALSE(bedingung.hatUsb(f, &z.state));
    f->setKennzahl(true);
    f->setMzi(2);
    f->setUsb(true);
    EXPECT_TRUE(bedingung.hatKennzahl(f));
    EXPECT_FALSE(bedingung.istMziEins(f));
    EXPECT_TRUE(bedingung.hatUsb(f, &z.state));
    f->setMzi(1);
    EXPECT_TRUE(bedingung.istMziEins(f));
    // These three document types suppress the sub-area although the field still has its flag. With
    // "KE" below the same field answers true again.
    for (const char* typ : {"FZD", "FZDoMStB", "KEeU"}) {
        z.global->setStringVariable("export.dokument.typ", typ);
        EXPECT_FALSE(bedingung.hatUsb(f, &z.state)) << typ;
    }
    z.global->setStringVariable("export.dokument.typ", "KE");
    EXPECT_TRUE(bedingung.hatUsb(f, &z.state));

    LogMitschnitt log;
    // An empty field pointer gives false and one line of level 1 for each predicate, three in all.
    EXPECT_FALSE(bedingung.hatKennzahl({}));
    EXPECT_FALSE(bedingung.istMziEins({}));
    EXPECT_FALSE(bedingung.hatUsb({}, &z.state));
    EXPECT_EQ(log.getZeilen(), Zeilen(3, {1, "keine Daten vorhanden"}));
}

TEST(Basic_Bedingung, SeesANewSubjectAreaWhenItDiffersFromTheLastOne) {
    const Bedingung bedingung;
    Druckzustand z;
    // Without a current field there is nothing to compare, and a field without a subject area
    // gives false as well.
    EXPECT_FALSE(bedingung.istNeuerSachbereich(&z.state));
    auto f = feld();
    z.service->setCurrentField(f);
    EXPECT_FALSE(bedingung.istNeuerSachbereich(&z.state));
    f->setSachbereich("A");
    // No last area is recorded yet, so the first one, "A", counts as new.
    EXPECT_TRUE(bedingung.istNeuerSachbereich(&z.state));
    // The last area is kept in the global variables. The predicate compares with it, so "A"
    // against "A" is not new and "A" against "B" is.
    z.global->setStringVariable(varo::print2::getContext_KEY_LETZTER_SB(), "A");
    EXPECT_FALSE(bedingung.istNeuerSachbereich(&z.state));
    z.global->setStringVariable(varo::print2::getContext_KEY_LETZTER_SB(), "B");
    EXPECT_TRUE(bedingung.istNeuerSachbereich(&z.state));
}

TEST(TraceScope, LogsEntryAndExitAlsoWhenLeftByAnException) {
    LogMitschnitt log;
    try {
        // The object needs a name to live until the end of the block; an unnamed one would log its
        // exit at once. The exception destroys it on the way to the handler, so the exit line is
        // already there when the log is checked.
        const varo::zab2::TraceScope trace(0, "f");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log.getZeilen(), (Zeilen{{0, "{{ Einstieg >>f<<"}, {0, "}} Ausstieg >>f<<"}}));
}

TEST(ObjectAllocator, LetsTheFactoryCreateTheRegisteredClassByName) {
    varo::print2::ObjectFactory factory;
    // The class has to be registered under its name before the factory can create it.
    varo::zab2::registerObjectAllocator<Bedingung>(factory, "Bedingung");
    EXPECT_TRUE(factory.hasClass("Bedingung"));
    auto objekt = factory.create("Bedingung");
    // The cast shows that the object really is the registered class and not just some object of
    // the base type.
    EXPECT_NE(dynamic_cast<Bedingung*>(objekt.get()), nullptr);
    std::string wert;
    // No parameter was set on the new object, so asking for one gives false.
    EXPECT_FALSE(dynamic_cast<Bedingung&>(*objekt).getParameter("a", wert));
}

}  // namespace
