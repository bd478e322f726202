#include "util/files/FileSystem.h"

#include <cerrno>

#include "util/VaroException.h"
#include "util/system/SystemCalls.h"

namespace varo::util {

namespace {

constexpr int kPfadNichtLesbar = 610001053;
constexpr int kVerzeichnisUnbekannt = 610001014;
constexpr std::size_t kLaengsterPfad = 32767;

/// errno values that mean the path names no entry, rather than that it could not be read: no
/// such file, directory, drive or network path; a component that is a file; a name the system
/// refuses; a drive without a medium.
bool bedeutetKeinEintrag(int fehler) {
    constexpr int kKeinEintrag[] = {ENOENT, ENOTDIR, ENAMETOOLONG, EINVAL, ENOMEDIUM};
    for (const int f : kKeinEintrag) {
        if (f == fehler) {
            return true;
        }
    }
    return false;
}

std::string systemfehler(int fehler) {
    return std::to_string(static_cast<unsigned>(fehler));
}

/// Resolves "." and ".." of an absolute path by their text; ".." above the root stays at the
/// root. A trailing separator is kept.
std::string loeseAuf(const std::string& absolut) {
    std::vector<std::string> teile;
    std::size_t pos = 1;
    while (pos <= absolut.size()) {
        std::size_t ende = absolut.find('\\', pos);
        if (ende == std::string::npos) {
            ende = absolut.size();
        }
        const std::string teil = absolut.substr(pos, ende - pos);
        if (teil == "..") {
            if (!teile.empty()) {
                teile.pop_back();
            }
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        pos = ende + 1;
    }
    std::string ergebnis;
    for (const std::string& teil : teile) {
        ergebnis += "\\" + teil;
    }
    if (ergebnis.empty() || (absolut.back() == '\\' && absolut.size() > 1)) {
        ergebnis += '\\';
    }
    return ergebnis;
}

}  // namespace

int getFileType(const FilePath& path) {
    bool verzeichnis = false;
    const int fehler = system::readAttributes(path.getPath(), verzeichnis);
    if (fehler == 0) {
        return verzeichnis ? kVerzeichnis : kDatei;
    }
    if (bedeutetKeinEintrag(fehler)) {
        return kKeinEintrag;
    }
    throw exception::VaroException(kPfadNichtLesbar, "Die Dateiattribute von " + path.getPath() +
                                                         " konnten nicht gelesen werden, "
                                                         "Systemfehlercode " +
                                                         systemfehler(fehler));
}

bool exists(const FilePath& path) {
    return getFileType(path) != kKeinEintrag;
}

FilePath getCanonicalPath(const FilePath& path) {
    if (path.getPath().empty()) {
        return getCurrentDirectory();
    }
    std::string absolut = path.getPath();
    if (absolut.front() != '\\') {
        absolut = getCurrentDirectory().getPath() + "\\" + absolut;
    }
    std::string ergebnis = loeseAuf(absolut);
    if (ergebnis.size() > kLaengsterPfad) {
        throw exception::VaroException(kPfadNichtLesbar, "Der Dateipfad von \"" + path.getPath() +
                                                             "\" konnte nicht kanonisiert werden");
    }
    return FilePath(ergebnis);
}

int getPathForm(const std::string& path) {
    if (path.size() < 3) {
        return 3;
    }
    if (path[0] == '\\' && path[1] == '\\') {
        return path[2] == '?' || path[2] == '.' ? 0 : 1;
    }
    return path[1] == ':' && path[2] == '\\' && isAsciiLetter(path[0]) ? 2 : 3;
}

bool isAbsolute(const std::string& path) {
    return getPathForm(path) != 3;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

FilePath getCurrentDirectory() {
    std::string verzeichnis;
    const int fehler = system::currentDirectory(verzeichnis);
    if (fehler != 0) {
        throw exception::VaroException(
            kVerzeichnisUnbekannt,
            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                systemfehler(fehler));
    }
    return FilePath(verzeichnis);
}

FilePath getTempDirectory() {
    std::string verzeichnis;
    const int fehler = system::tempDirectory(verzeichnis);
    if (fehler != 0) {
        throw exception::VaroException(kVerzeichnisUnbekannt,
                                       "Konnte das Anwenderverzeichnis fuer temporaere Dateien "
                                       "nicht ermitteln, Systemfehlercode " +
                                           systemfehler(fehler));
    }
    return FilePath(verzeichnis);
}

FilePath getExecutablePath() {
    return FilePath(system::executableFile());
}

FilePath getModulePath(const void* address) {
    return FilePath(system::moduleFile(
        address != nullptr ? address : reinterpret_cast<const void*>(&getModulePath)));
}

FilePath getModuleDirectory(const void* address) {
    return getModulePath(address).getParent();
}

}  // namespace varo::util
