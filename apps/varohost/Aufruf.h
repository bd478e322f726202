#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varohost {

/// What the runner was asked to do.
struct Aufruf {
    /// The module file; empty for the one beside the runner.
    std::string plugin;
    /// Host settings as (key, value).
    std::vector<std::pair<std::string, std::string>> einstellungen;
    /// Log everything, not only warnings and errors.
    bool ausfuehrlich = false;
    std::string datensatz;
    /// Where the transmission protocol is printed after processing; empty for no print.
    std::string pdf;
    /// Print the protocol as a preview (a draft) instead of live.
    bool vorschau = false;
};

/// The call read from the command line, or the exit status when the runner is to end at once:
/// 0 after the help text, 2 after a usage error (both already printed).
std::pair<std::optional<Aufruf>, int> leseAufruf(int argc, char** argv);

/// The module installed beside the runner: the library folder next to its program folder.
std::string standardModulPfad();

}  // namespace varohost
