/*
 * Checks the module from the outside: what it registers with the host, how long it and its
 * contexts live, and what its binary exports and imports. The first group of tests loads it
 * through PluginModul and, where a raw export is needed, fetches the symbol from the copy already
 * in memory. The second group never loads the module but reads the output of nm and readelf line
 * by line. Function pointers and service references taken from the module are usable only while
 * its PluginModul exists.
 */
#include <cstdio>
#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "plugin2/IProcessingInfoService.h"
#include "plugin2/ISchemaResolverService.h"
#include "plugin2/ISelectListService.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugin2/PluginExports.h"
#include "plugins/Modul.h"
#include "support/TempOrdner.h"
#include "varoapi/HostException.h"
#include "varoapi/PluginModul.h"

namespace {

using testhilfe::kModul;
using testhilfe::ZaehlenderKontext;
using varo::host::PluginModul;
namespace iface = varo::plugin2::iface;

// RTLD_NOLOAD yields a handle only if the module is already in memory, so asking doesn't load it.
// A successful call still adds a reference, which has to be given back or the module would stay
// loaded and later answers would be wrong.
bool istGeladen() {
    void* handle = dlopen(kModul.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

TEST(Registrierung, AnnouncesTheVersionsThenRegistersFourServicesInOrder) {
    PluginModul modul(kModul);
    const auto& registry = modul.getRegistry();
    // The versions are compared as plain text, so the blanks after the commas in the first two
    // count.
    EXPECT_EQ(registry.getVersionen(),
              (std::vector<std::string>{"35, 4, 6, 0", "2022, 2, 20, 1", "34.0.0.0"}));
    // The ids don't ascend: the expected sequence is 4, 7, 2, 1, and each entry is compared at its
    // own index.
    const std::vector<std::pair<int, std::string>> erwartet{
        {4, "varo_plugin_get_processing_info_service_qdm"},
        {7, "varo_plugin_get_schema_resolver_service_qdm"},
        {2, "varo_plugin_get_talvekdataprocessing_service"},
        {1, "varo_plugin_get_select_listservice_qdm"},
    };
    // The size is asserted first because the loop indexes the registrations up to the expected
    // count.
    ASSERT_EQ(registry.getRegistrierungen().size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const auto& registrierung = registry.getRegistrierungen()[i];
        EXPECT_EQ(registrierung.id, erwartet[i].first);
        EXPECT_EQ(registrierung.getterName, erwartet[i].second);
        EXPECT_EQ(registrierung.verfahren, "TalvekQDM");
        EXPECT_TRUE(registrierung.optionen.empty());
    }
    EXPECT_EQ(modul.getTypen(), std::list<int>{2});
}

/// The export `name` of the module, which a PluginModul keeps loaded; null when it is missing.
template <class Funktion>
Funktion exportDesModuls(const char* name) {
    void* handle = dlopen(kModul.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    void* symbol = dlsym(handle, name);
    // Closing drops only the reference taken here. The symbol stays valid because the caller's
    // PluginModul still holds its own.
    dlclose(handle);
    return reinterpret_cast<Funktion>(symbol);
}

TEST(Registrierung, TheTypesAreAppendedToTheHostsList) {
    PluginModul modul(kModul);
    const auto getTypes =
        exportDesModuls<varo::plugin2::GetTypesFunc>(varo::plugin2::kGetTypesExport);
    ASSERT_NE(getTypes, nullptr);
    // The list starts with foreign values and the export is called twice. The result 5, 9, 2, 2
    // shows that it neither clears the list nor checks for a type that is already there.
    std::list<int> typen{5, 9};
    getTypes(typen);
    getTypes(typen);
    EXPECT_EQ(typen, (std::list<int>{5, 9, 2, 2}));
}

TEST(Registrierung, EachServiceDeletesItsContextOnceAndTheModuleUnloadsTwice) {
    // The second pass shows that the module can be loaded and used again after a complete unload.
    for (int durchlauf = 0; durchlauf < 2; ++durchlauf) {
        // The counter lives outside the inner block because each context holds a reference to it
        // and increments it in its destructor, which runs when `modul` goes away.
        int geloescht = 0;
        {
            PluginModul modul(kModul);
            EXPECT_TRUE(istGeladen());
            modul.createService<iface::IProcessingInfoService>(
                std::make_unique<ZaehlenderKontext>(geloescht));
            modul.createService<iface::ISchemaResolverService>(
                std::make_unique<ZaehlenderKontext>(geloescht));
            auto& daten = modul.createService<iface::ITalvekDataProcessingService>(
                std::make_unique<ZaehlenderKontext>(geloescht));
            auto& listen = modul.createService<iface::ISelectListService>(
                std::make_unique<ZaehlenderKontext>(geloescht));
            EXPECT_NE(daten.getPluginContext(), nullptr);
            EXPECT_NE(listen.getPluginContext(), nullptr);
            // No context may be deleted while the services are still in use.
            EXPECT_EQ(geloescht, 0);
        }
        // Four services with one context each give exactly 4: a lower count would mean a leaked
        // context, a higher one a double deletion.
        EXPECT_EQ(geloescht, 4) << durchlauf;
        // This fails if anything still holds a reference to the module after its PluginModul is
        // gone.
        EXPECT_FALSE(istGeladen()) << durchlauf;
    }
}

TEST(Registrierung, ANullRegistryIsRefusedWithAnException) {
    PluginModul modul(kModul);
    const auto initialize =
        exportDesModuls<varo::plugin2::InitializeFunc>(varo::plugin2::kInitializeExport);
    ASSERT_NE(initialize, nullptr);
    // The exception is thrown inside the module and caught here by type, while `modul` keeps the
    // throwing code in memory.
    EXPECT_THROW(initialize(nullptr), std::invalid_argument);
}

TEST(Registrierung, AServiceWithoutContextIsAllowed) {
    PluginModul modul(kModul);
    auto& dienst = modul.createService<iface::ISelectListService>(nullptr);
    EXPECT_EQ(dienst.getPluginContext(), nullptr);
}

TEST(Registrierung, AMissingModuleIsAHostException) {
    EXPECT_THROW(PluginModul(kModul + ".fehlt"), varo::host::HostException);
    // This path names a text file, not a shared library, so the loader's refusal has to surface as
    // the same exception as a missing file.
    EXPECT_THROW(PluginModul("/etc/hostname"), varo::host::HostException);
}

// dlopen searches the system's library folders for a name without a slash. The test shows that
// PluginModul doesn't pass such a name on unchanged: the copy in the working directory loads,
// while libc.so.6, which that search would find, is refused.
TEST(Registrierung, AModuleNamedWithoutAFolderIsAFileOfTheWorkingDirectory) {
    const testhilfe::TempOrdner ordner;
    const std::string name = "kopie.so";
    std::filesystem::copy_file(kModul, ordner.get() / name);
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(ordner.get());
    EXPECT_NO_THROW(PluginModul{name});
    try {
        PluginModul systemBibliothek("libc.so.6");
        ADD_FAILURE() << "a system library was loaded";
    } catch (const varo::host::HostException& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("kann nicht geladen werden"), std::string::npos)
            << fehler.what();
    }
    // The working directory belongs to the whole process, so it is set back for the tests that
    // follow, and before `ordner` is destroyed. The checks above are non-fatal, so a failed one
    // still gets here.
    std::filesystem::current_path(vorher);
}

/// The lines of a command's standard output.
std::vector<std::string> ausgabe(const std::string& befehl) {
    std::vector<std::string> zeilen;
    // The deleter is pclose, which closes the pipe and waits for the command on every way out of
    // the function.
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), &pclose);
    if (!rohr) {
        ADD_FAILURE() << befehl;
        return zeilen;
    }
    char zeile[4096];
    while (fgets(zeile, sizeof zeile, rohr.get()) != nullptr) {
        std::string text(zeile);
        // fgets keeps the line break. A last line without one is taken as it is.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        zeilen.push_back(text);
    }
    return zeilen;
}

TEST(Modulgrenze, ExportsExactlyTheSixFunctions) {
    std::set<std::string> namen;
    for (const std::string& zeile : ausgabe("nm -D --defined-only --format=posix " + kModul)) {
        // The posix format starts each line with the symbol's name followed by a blank, so
        // everything before the first blank is the name.
        namen.insert(zeile.substr(0, zeile.find(' ')));
    }
    EXPECT_EQ(namen, (std::set<std::string>{"varo_plugin2_initialize", "varo_plugin_get_types",
                                            "varo_plugin_get_talvekdataprocessing_service",
                                            "varo_plugin_get_processing_info_service_qdm",
                                            "varo_plugin_get_schema_resolver_service_qdm",
                                            "varo_plugin_get_select_listservice_qdm"}));
}

// A thread-local object with a destructor makes the C library keep the module mapped after the
// host unloads it, with its constants alive, until every thread that touched it has ended.
TEST(Modulgrenze, RegistersNoDestructorForTheEndOfAThread) {
    for (const std::string& zeile : ausgabe("nm -D --undefined-only --format=posix " + kModul)) {
        // rfind with position 0 tests only the start of the line, so the name also matches with a
        // suffix such as _impl or a symbol version behind it.
        EXPECT_EQ(zeile.rfind("__cxa_thread_atexit", 0), std::string::npos) << zeile;
    }
}

TEST(Modulgrenze, ImportsOnlyTheHostLibraryOfOurs) {
    // These are prefixes, because the real names go on with a version: libz.so.1 is accepted
    // through libz.so. The last two belong to sanitizer builds.
    const std::vector<std::string> system{"libxerces-c", "libz.so",  "libpcre2-8", "libstdc++",
                                          "libm.so",     "libgcc_s", "libc.so",    "ld-linux",
                                          "libasan",     "libubsan"};
    bool hostBibliothek = false;
    for (const std::string& zeile : ausgabe("readelf -d " + kModul)) {
        const auto anfang = zeile.find("Shared library: [");
        if (anfang == std::string::npos) {
            continue;
        }
        // The searched text is 17 characters long, so the name starts at `anfang` + 17 and ends
        // before the closing bracket. From "Shared library: [libz.so.1]" this takes libz.so.1.
        const std::string name = zeile.substr(anfang + 17, zeile.find(']') - anfang - 17);
        // The host library has to match in full and must be present; the system libraries may be
        // absent.
        if (name == "libvaroapi.so") {
            hostBibliothek = true;
            continue;
        }
        bool bekannt = false;
        for (const std::string& praefix : system) {
            bekannt = bekannt || name.rfind(praefix, 0) == 0;
        }
        EXPECT_TRUE(bekannt) << name;
    }
    EXPECT_TRUE(hostBibliothek);
}

}  // namespace
