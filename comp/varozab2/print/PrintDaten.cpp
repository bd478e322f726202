#include "varozab2/print/PrintDaten.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "plugin2/IHostLogger.h"
#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "util/text/StringUtils.h"
#include "varozab2/daten/ZABDatenIterator.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/IndexFeldInfo.h"
#include "varozab2/print/MetaWerte.h"

namespace varo::zab2 {

using talvekrules_42_0::IIdentifier;
using talvekrules_42_0::IMetaFeld;
using Schluessel = talvekrules_42_0::MetaFeldSchluessel;
using Stufe = plugin2::iface::IHostLogger::Stufe;

namespace {

const IIdentifier* alsIdentifier(const print2::IPrintIdentifier* feld) {
    return dynamic_cast<const IIdentifier*>(feld);
}

/// Names whose second character is '_' are the print's own helpers and have no metadata.
void meldeFehlendeMetaDaten(const std::string& name) {
    if (name.size() < 2) {
        throw std::out_of_range("Feldname ohne Meta-Informationen zu kurz: " + name);
    }
    if (name[1] != '_') {
        hostLog(Stufe::kWarnung, "Meta-Informationen zum Feld " + name + " nicht gefunden");
    }
}

std::vector<long> alsLong(const std::vector<int>& indizes) {
    return std::vector<long>(indizes.begin(), indizes.end());
}

}  // namespace

PrintDaten::PrintDaten(ZABDaten* block, std::uint32_t index, std::uint32_t anzahl,
                       const IMetaDatenQuelle* metaQuelle, plugin2::iface::ISteuerfall* steuerfall,
                       std::string ausgabeDatei, print2::Druckparameter* druckparameter)
    : block(block),
      index(index),
      anzahl(anzahl),
      metaQuelle(metaQuelle),
      steuerfall(steuerfall),
      druckparameter(druckparameter),
      ausgabeDatei(std::move(ausgabeDatei)) {
    if (block == nullptr) {
        throw std::invalid_argument("Kein Nutzdatenblock fuer die Druckdaten angegeben");
    }
    darstellung.setWert("KonvertiereEnumerationen", "j");
    if (metaQuelle != nullptr) {
        bereiteIndexFelderVor(*block, *metaQuelle);
    }
}

PrintDaten::~PrintDaten() = default;

std::string PrintDaten::getWert(const print2::IPrintIdentifier* feld) const {
    const IIdentifier* id = alsIdentifier(feld);
    return id == nullptr ? std::string() : block->getWert(id);
}

print2::IPrintDatenIterator* PrintDaten::getIterator() const {
    return block->getPrintIterator();
}

std::string PrintDaten::getPfadText(const print2::IPrintIdentifier* feld) const {
    const IIdentifier* id = alsIdentifier(feld);
    return id == nullptr ? std::string() : block->getPfadText(id);
}

std::string PrintDaten::getSbKz(const print2::IPrintIdentifier* feld) const {
    if (ohneSbKz) {
        return std::string();
    }
    const IMetaFeld* meta = metaFeldFuer(getIdentifierName(feld));
    return meta == nullptr
               ? std::string()
               : meta->getSbKz(alsLong(feld->getIndizes()), sbKzIndexWert(*meta, *feld));
}

std::string PrintDaten::getSbKzEintrag(const print2::IPrintIdentifier* feld) const {
    if (ohneSbKz) {
        return std::string();
    }
    const IMetaFeld* meta = metaFeldFuer(getIdentifierName(feld));
    return meta == nullptr
               ? std::string()
               : meta->getSbKzEintrag(alsLong(feld->getIndizes()), sbKzIndexWert(*meta, *feld))
                     .first;
}

std::string PrintDaten::getFeldtyp(const print2::IPrintIdentifier* feld) const {
    return feldEigenschaft<std::string>(feld, Schluessel::KEY_Feldtyp);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname,
                                            const std::string& wert) const {
    const IMetaFeld* meta = metaFeldFuer(feldname);
    if (meta == nullptr) {
        return wert;
    }
    if (boost::any_cast<std::string>(meta->getWert(Schluessel::KEY_Feldtyp)) == "Enumeration") {
        return meta->convert(wert, &darstellung, true, nullptr);
    }
    hostLog(Stufe::kFortschritt,
            "Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + feldname);
    return wert;
}

std::string PrintDaten::getSonderdruck(const print2::IPrintIdentifier* feld) const {
    return feldEigenschaft<std::string>(feld, Schluessel::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const print2::IPrintIdentifier* feld) const {
    return feldEigenschaft<std::string>(feld, Schluessel::KEY_Format);
}

int PrintDaten::getNachkommastellen(const print2::IPrintIdentifier* feld) const {
    return feldEigenschaft<int>(feld, Schluessel::KEY_Nachkommastellen);
}

bool PrintDaten::isErsteSeiteFeld(const print2::IPrintIdentifier* feld) const {
    return feldEigenschaft<bool>(feld, Schluessel::KEY_ErsteSeiteFeld);
}

bool PrintDaten::isFeldnamenEindeutig() const {
    return metaQuelle != nullptr &&
           boost::any_cast<bool>(metaQuelle->getMetaDatenart().getWert(
               talvekrules_42_0::MetaDatenartVZAppSchluessel::KEY_Feldnamen_Eindeutig));
}

bool PrintDaten::findeFelder(const std::string& pfad,
                             std::shared_ptr<print2::IPrintDatenIterator>& treffer) const {
    const ZABDaten::Felder& felder = block->getFelder();
    const auto position = felder.find(suchschluessel(pfad));
    if (position == felder.end()) {
        return false;
    }
    treffer = std::make_shared<ZABDatenIterator>(position, felder.end());
    return true;
}

bool PrintDaten::hatFeld(const std::string& pfad) const {
    const ZABIdentifier schluessel = suchschluessel(pfad);
    return block->hatWert(&schluessel);
}

bool PrintDaten::getFeldMetaInfo(const std::string& feldname, std::string& pfadName) const {
    if (!isFeldnamenEindeutig()) {
        return false;
    }
    try {
        pfadName = ZABIdentifier::loadMetaInfo(feldname, metaQuelle->getMetaDatenart());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

const std::string& PrintDaten::getIdentifierName(const print2::IPrintIdentifier* feld) const {
    if (feld == nullptr) {
        throw std::invalid_argument("Kein Feld fuer den Zugriff auf die Druckdaten angegeben");
    }
    return feld->getName();
}

const IMetaFeld* PrintDaten::sucheMetaFeld(const std::string& name) const {
    return metaQuelle == nullptr ? nullptr : metaFeldMitPfad(metaQuelle->getMetaDatenart(), name);
}

const IMetaFeld* PrintDaten::metaFeldFuer(const std::string& name) const {
    if (metaQuelle == nullptr) {
        return nullptr;
    }
    const IMetaFeld* meta = sucheMetaFeld(name);
    if (meta == nullptr) {
        meldeFehlendeMetaDaten(name);
    }
    return meta;
}

template <class T>
T PrintDaten::feldEigenschaft(const print2::IPrintIdentifier* feld,
                              const std::string& schluessel) const {
    const IMetaFeld* meta = metaFeldFuer(getIdentifierName(feld));
    return meta == nullptr ? T{} : boost::any_cast<T>(meta->getWert(schluessel));
}

std::string PrintDaten::sbKzIndexWert(const IMetaFeld& meta,
                                      const print2::IPrintIdentifier& feld) const {
    const IMetaFeld* indexFeld =
        gesetzterMetaFeldZeiger(meta, Schluessel::KEY_IndexFieldRequired4SbKzQuery);
    if (indexFeld == nullptr) {
        return std::string();
    }
    const auto pfad = boost::any_cast<std::string>(indexFeld->getWert(Schluessel::KEY_PfadName));
    const auto tiefe = static_cast<std::uint32_t>(util::countChar(pfad, '/'));
    const ZABIdentifier id = indexFeldIdentifier(pfad, tiefe, tiefe == 0 ? 0 : tiefe - 1,
                                                 feld.getIndizes(), feld.getUsb());
    return block->getWert(&id);
}

ZABIdentifier PrintDaten::suchschluessel(const std::string& pfad) const {
    return ZABIdentifier(pfad, isFeldnamenEindeutig() ? ZABIdentifier::IndexBildung::ZweiMalEins
                                                      : ZABIdentifier::IndexBildung::EinsJeEbene);
}

}  // namespace varo::zab2
