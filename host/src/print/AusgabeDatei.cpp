#include "print/AusgabeDatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

/// Readable by all, as a document written by hand would be.
constexpr mode_t kRechte = 0644;

[[noreturn]] void gescheitert(const std::string& pfad, int fehlernummer) {
    throw Vorlagenfehler(Druckfehler::kAusgabeGescheitert,
                         "Die PDF-Datei \"" + pfad +
                             "\" kann nicht geschrieben werden: " + std::strerror(fehlernummer) +
                             ", Systemfehlercode " + std::to_string(fehlernummer));
}

bool schreibeAlles(int datei, const std::string& inhalt) {
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t stueck =
            ::write(datei, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (stueck < 0 && errno == EINTR) {
            continue;
        }
        if (stueck <= 0) {
            if (stueck == 0) {
                errno = EIO;
            }
            return false;
        }
        geschrieben += static_cast<std::size_t>(stueck);
    }
    return true;
}

}  // namespace

void schreibeAtomar(const std::string& pfad, const std::string& inhalt) {
    std::string ziel = pfad;
    std::replace(ziel.begin(), ziel.end(), '\\', '/');
    if (ziel.empty() || ziel.back() == '/') {
        gescheitert(pfad, EISDIR);
    }
    const std::string vorlage = ziel + ".XXXXXX";
    std::vector<char> name(vorlage.begin(), vorlage.end());
    name.push_back('\0');
    const int datei = ::mkstemp(name.data());
    if (datei < 0) {
        gescheitert(pfad, errno);
    }
    int fehlernummer = 0;
    if (::fchmod(datei, kRechte) != 0 || !schreibeAlles(datei, inhalt) || ::fsync(datei) != 0) {
        fehlernummer = errno;
    }
    if (::close(datei) != 0 && fehlernummer == 0) {
        fehlernummer = errno;
    }
    if (fehlernummer == 0 && ::rename(name.data(), ziel.c_str()) != 0) {
        fehlernummer = errno;
    }
    if (fehlernummer != 0) {
        ::unlink(name.data());
        gescheitert(pfad, fehlernummer);
    }
}

}  // namespace varo::host::druck
