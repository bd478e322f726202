/*
 * Turns the command line into an Aufruf, or into the exit status with which the program ends at
 * once. The parser checks each setting while it reads, and the settings are split into key and
 * value only after the whole parse has succeeded. The path of the default module is worked out
 * separately, from the location of the running program.
 */
#include "varohost/Aufruf.h"

#include <array>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <unistd.h>

namespace varohost {

namespace {

constexpr int kFalscherAufruf = 2;

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". The text must contain a '=', which
// pruefeEinstellung has ensured during the parse.
std::pair<std::string, std::string> trenneEinstellung(const std::string& text) {
    const std::size_t gleich = text.find('=');
    return {text.substr(0, gleich), text.substr(gleich + 1)};
}

std::string pruefeEinstellung(const std::string& text) {
    const std::size_t gleich = text.find('=');
    // An empty key is refused, but an empty value as in "a=" passes.
    if (gleich == std::string::npos || gleich == 0) {
        return "Einstellung als SCHLUESSEL=WERT erwartet: " + text;
    }
    // CLI11 takes an empty text as acceptance and anything else as the error message.
    return {};
}

}  // namespace

std::pair<std::optional<Aufruf>, int> leseAufruf(int argc, char** argv) {
    CLI::App app(
        "Bereitet einen Talvek-Datensatz mit dem Modul des Verfahrens fuer die "
        "Uebermittlung vor. Das Ergebnisdokument geht auf die Standardausgabe, "
        "Empfaenger und Protokoll auf die Standardfehlerausgabe.",
        "varohost");
    Aufruf aufruf;
    std::vector<std::string> einstellungen;
    app.add_option("--plugin", aufruf.plugin, "Das Modul (Vorgabe: das neben varohost)")
        ->type_name("DATEI");
    app.add_option("--set", einstellungen,
                   "Eine Einstellung des Hosts, etwa ergebnis.maxHinweise=5")
        ->type_name("SCHLUESSEL=WERT")
        ->check(pruefeEinstellung);
    auto* pdf = app.add_option("--pdf", aufruf.pdf,
                               "Druckt danach das Uebertragungsprotokoll in diese PDF-Datei")
                    ->type_name("DATEI");
    // A preview without --pdf is a usage error, because there would be nothing to print.
    app.add_flag("--preview", aufruf.vorschau, "Druckt das Protokoll als Entwurf")->needs(pdf);
    app.add_flag("-v,--verbose", aufruf.ausfuehrlich, "Das ganze Protokoll ausgeben");
    app.add_option("DATENSATZ", aufruf.datensatz, "Der Talvek-XML-Datensatz")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& fehler) {
        // Prints the help or the error message, and gives 0 for a request for help.
        const int status = app.exit(fehler);
        // CLI11 has a different status for each kind of error; callers see only 2.
        return {std::nullopt, status == 0 ? 0 : kFalscherAufruf};
    }
    for (const std::string& einstellung : einstellungen) {
        aufruf.einstellungen.push_back(trenneEinstellung(einstellung));
    }
    return {std::move(aufruf), 0};
}

std::string standardModulPfad() {
    std::array<char, 4096> programm{};
    // readlink appends no terminator, so the path is built from the returned length.
    const ssize_t laenge = readlink("/proc/self/exe", programm.data(), programm.size() - 1);
    const std::filesystem::path ordner =
        laenge > 0
            ? std::filesystem::path(std::string(programm.data(), static_cast<std::size_t>(laenge)))
                  .parent_path()
            : std::filesystem::current_path();
    // For /opt/x/bin/varohost this gives /opt/x/lib/libcheckTalvekQDM.so. If the link can't be
    // read, the working directory stands in for the bin folder.
    return (ordner.parent_path() / "lib" / "libcheckTalvekQDM.so").string();
}

}  // namespace varohost
