#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// The host's case object: what the host knows of one transmission besides the data set, and
/// where a module leaves the recipient of the transfer header. Belongs to the host and lives as
/// long as its transaction. Returned references are valid while the case object lives unchanged.
/// One thread at a time.
class VARO_HOST_API ISteuerfall {
public:
    virtual ~ISteuerfall();

    virtual const std::string& getDatenart() const = 0;
    /// Written as yyyymmddhhmmss; empty when unknown.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    virtual const std::string& getHersteller() const = 0;
    /// Empty for a real case, else the test marker of the transfer header.
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    virtual const std::string& getVersandart() const = 0;
    virtual bool istSigniert() const = 0;
    virtual void setTransferHeaderEmpfaengerId(const std::string& id) = 0;
    virtual void setTransferHeaderEmpfaenger(const std::string& empfaenger) = 0;
    /// The four flags that decide which parts the result document holds.
    virtual bool mitFehlerRegelpruefung() const = 0;
    virtual bool mitErfolgsangabenA() const = 0;
    virtual bool mitErfolgsangabenB() const = 0;
    virtual bool mitHinweisen() const = 0;
    virtual bool istVorschau() const = 0;
    virtual bool istErsteSeiteDruck() const = 0;
    /// The PDF file that a print writes.
    virtual const std::string& getAusgabeDatei() const = 0;
    virtual const std::string& getFusstext() const = 0;
};

}  // namespace varo::plugin2::iface
