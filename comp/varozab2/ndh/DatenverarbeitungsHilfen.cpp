#include "varozab2/ndh/DatenverarbeitungsHilfen.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "plugin2/Factories.h"
#include "plugin2/IEinstellungen.h"
#include "rules/api/metadata/keys/MetaContainerSchluessel.h"
#include "util/random/RandomGenerator.h"
#include "varozab2/Einstellungsschluessel.h"

namespace varo::zab2 {

namespace {

/// The version assumed when the host does not name one.
constexpr int kStandardSchemaVersion = 8;
constexpr std::size_t kIdentifierLaenge = 3;

}  // namespace

std::string createRandomIdentifier(const std::set<std::string>& excluded) {
    util::RandomGenerator generator;
    return generator.getRandomString(kIdentifierLaenge, excluded);
}

void collectFields(const talvekrules_42_0::IMetaContainer* container,
                   std::vector<const talvekrules_42_0::IMetaFeld*>& fields) {
    using Schluessel = talvekrules_42_0::MetaContainerSchluessel;
    if (container == nullptr) {
        throw std::invalid_argument("Kein Container zum Sammeln der Felder angegeben");
    }
    const auto& eigene = boost::any_cast<const std::vector<const talvekrules_42_0::IMetaFeld*>&>(
        container->getWert(Schluessel::KEY_FelderListe));
    fields.insert(fields.end(), eigene.begin(), eigene.end());
    const auto& kinder =
        boost::any_cast<const std::vector<const talvekrules_42_0::IMetaContainer*>&>(
            container->getWert(Schluessel::KEY_ContainerListe));
    for (const talvekrules_42_0::IMetaContainer* kind : kinder) {
        collectFields(kind, fields);
    }
}

int getSchemaVersion(plugin2::iface::IPluginContext* kontext) {
    const plugin2::EinstellungenFactory factory = plugin2::getEinstellungenFactory();
    const plugin2::iface::IEinstellungen* einstellungen =
        factory == nullptr ? nullptr : factory(kontext);
    int version = kStandardSchemaVersion;
    if (einstellungen == nullptr ||
        einstellungen->getInt(Einstellungsschluessel::kSchemaVersion, version) != 0) {
        return kStandardSchemaVersion;
    }
    return version;
}

std::string getSchemaNamespaceForVersion(plugin2::iface::IPluginContext* kontext) {
    return getSchemaVersion(kontext) == 11 ? kSchemaNamespace11 : "Nicht unterstuetzt";
}

}  // namespace varo::zab2
