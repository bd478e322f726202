#include "varoapi/PluginModul.h"

#include <dlfcn.h>

#include "varoapi/HostException.h"
#include "varoapi/XmlPlattform.h"

namespace varo::host {

namespace {

/// A name without a folder would make the loader search the system's library folders; a module
/// file is always taken from where it is named, so such a name means the working directory.
std::string alsDatei(const std::string& pfad) {
    return pfad.find('/') == std::string::npos ? "./" + pfad : pfad;
}

}  // namespace

/// The handle of the opened module file.
struct PluginModul::Bibliothek {
    explicit Bibliothek(const std::string& pfad)
        : handle(dlopen(alsDatei(pfad).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (handle == nullptr) {
            const char* grund = dlerror();
            throw HostException("Das Modul " + pfad + " kann nicht geladen werden: " +
                                (grund == nullptr ? "unbekannter Fehler" : grund));
        }
    }
    ~Bibliothek() { dlclose(handle); }
    Bibliothek(const Bibliothek&) = delete;
    Bibliothek& operator=(const Bibliothek&) = delete;

    void* handle;
};

PluginModul::PluginModul(const std::string& pfad)
    : plattform(std::make_unique<XmlPlattform>()), bibliothek(std::make_unique<Bibliothek>(pfad)) {
    const auto initialize =
        reinterpret_cast<plugin2::InitializeFunc>(findExport(plugin2::kInitializeExport));
    const auto getTypes =
        reinterpret_cast<plugin2::GetTypesFunc>(findExport(plugin2::kGetTypesExport));
    initialize(&registry);
    getTypes(typen);
}

PluginModul::~PluginModul() {
    while (!dienste.empty()) {
        dienste.pop_back();
    }
}

void* PluginModul::findExport(const std::string& name) const {
    void* symbol = dlsym(bibliothek->handle, name.c_str());
    if (symbol == nullptr) {
        throw HostException("Dem Modul fehlt die Funktion " + name);
    }
    return symbol;
}

PluginModul::RohGetter PluginModul::findGetter(int id) const {
    const Registrierung* registrierung = registry.find(id);
    if (registrierung == nullptr) {
        throw HostException("Das Modul hat keinen Dienst " + std::to_string(id) + " registriert");
    }
    return reinterpret_cast<RohGetter>(findExport(registrierung->getterName));
}

void PluginModul::pruefeDienst(bool vorhanden, int id) {
    if (!vorhanden) {
        throw HostException("Das Modul hat den Dienst " + std::to_string(id) + " nicht erzeugt");
    }
}

}  // namespace varo::host
