#pragma once

#include <string>

#include "plugin2/ISteuerfall.h"

namespace varo::host {

/// What the host knows of a case before a module sees it.
struct SteuerfallWerte {
    std::string datenart;
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;
    bool mitFehlerRegelpruefung = true;
    bool mitErfolgsangabenA = false;
    bool mitErfolgsangabenB = false;
    bool mitHinweisen = true;
    bool vorschau = false;
    bool ersteSeiteDruck = false;
    std::string ausgabeDatei;
    std::string fusstext;
};

/// The host's case object: fixed values, and the transfer-header recipient that a module sets.
/// One thread at a time.
class VARO_HOST_API Steuerfall final : public plugin2::iface::ISteuerfall {
public:
    explicit Steuerfall(SteuerfallWerte werte);
    ~Steuerfall() override;

    const std::string& getDatenart() const override { return werte.datenart; }
    const std::string& getUebermittlungszeitpunkt() const override {
        return werte.uebermittlungszeitpunkt;
    }
    const std::string& getHersteller() const override { return werte.hersteller; }
    const std::string& getTestmerker() const override { return werte.testmerker; }
    const std::string& getHashcode() const override { return werte.hashcode; }
    const std::string& getVersandart() const override { return werte.versandart; }
    bool istSigniert() const override { return werte.signiert; }
    void setTransferHeaderEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    void setTransferHeaderEmpfaenger(const std::string& empfaengerText) override {
        empfaenger = empfaengerText;
    }
    bool mitFehlerRegelpruefung() const override { return werte.mitFehlerRegelpruefung; }
    bool mitErfolgsangabenA() const override { return werte.mitErfolgsangabenA; }
    bool mitErfolgsangabenB() const override { return werte.mitErfolgsangabenB; }
    bool mitHinweisen() const override { return werte.mitHinweisen; }
    bool istVorschau() const override { return werte.vorschau; }
    bool istErsteSeiteDruck() const override { return werte.ersteSeiteDruck; }
    const std::string& getAusgabeDatei() const override { return werte.ausgabeDatei; }
    const std::string& getFusstext() const override { return werte.fusstext; }

    /// The transfer header as a module left it; empty until set.
    const std::string& getTransferHeaderEmpfaenger() const { return empfaenger; }
    const std::string& getTransferHeaderEmpfaengerId() const { return empfaengerId; }

private:
    SteuerfallWerte werte;
    std::string empfaenger;
    std::string empfaengerId;
};

}  // namespace varo::host
