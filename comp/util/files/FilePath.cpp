#include "util/files/FilePath.h"

#include <ostream>
#include <stdexcept>

#include "util/files/FileSystem.h"

namespace varo::util {

namespace {

constexpr char kTrenner = '\\';

std::string normalisiert(std::string text) {
    return normalizeSeparators(text);
}

std::string textOderLeer(const char* text) {
    return text == nullptr ? std::string() : text;
}

const char* nichtNull(const char* text) {
    if (text == nullptr) {
        throw std::invalid_argument("FilePath: Vergleich mit einem Nullzeiger");
    }
    return text;
}

/// The start of the name: one past the last ':' or '\'.
std::size_t nameAnfang(const std::string& pfad) {
    const std::size_t letzter = pfad.find_last_of(":\\");
    return letzter == std::string::npos ? 0 : letzter + 1;
}

/// The extension's dot at or after the name's start, or npos.
std::size_t endungsPunkt(const std::string& pfad, std::size_t name) {
    const std::string_view namensteil = std::string_view(pfad).substr(name);
    if (namensteil == "." || namensteil == "..") {
        return std::string::npos;
    }
    const std::size_t punkt = namensteil.rfind('.');
    return punkt == std::string_view::npos ? punkt : name + punkt;
}

/// The end of the directory part when the name starts at n > 0. d is the last character of a
/// drive root ("C:" or "C:\"), or 0; when the separator before the name lies within it (or is a
/// single leading backslash), the directory keeps that separator.
std::size_t verzeichnisEnde(const std::string& pfad, std::size_t n) {
    std::size_t d = pfad.find(':');
    if (d == std::string::npos) {
        d = 0;
    } else if (d + 1 < pfad.size() && pfad[d + 1] == kTrenner) {
        ++d;
    }
    return d >= n - 1 ? n : n - 1;
}

}  // namespace

FilePath::FilePath() = default;
FilePath::FilePath(const FilePath& other) = default;
FilePath::FilePath(const std::string& path) : path(normalisiert(path)) {}
FilePath::FilePath(const char* path) : path(normalisiert(textOderLeer(path))) {}

FilePath::FilePath(SpecialDirectory directory) {
    if (directory == TEMP_DIR) {
        *this = getTempDirectory();
    } else if (directory == CURRENT_DIR) {
        *this = getCurrentDirectory();
    }
}

FilePath::~FilePath() = default;

FilePath& FilePath::operator=(const FilePath& other) = default;
FilePath& FilePath::operator=(const std::string& path) {
    setPath(path);
    return *this;
}
FilePath& FilePath::operator=(const char* path) {
    setPath(textOderLeer(path));
    return *this;
}
void FilePath::setPath(const std::string& path) {
    this->path = normalisiert(path);
}

bool FilePath::operator==(const FilePath& other) const {
    return path == other.path;
}
bool FilePath::operator==(const std::string& other) const {
    return path == other;
}
bool FilePath::operator==(const char* other) const {
    return path == nichtNull(other);
}
bool FilePath::operator!=(const FilePath& other) const {
    return !(*this == other);
}
bool FilePath::operator!=(const std::string& other) const {
    return !(*this == other);
}
bool FilePath::operator!=(const char* other) const {
    return !(*this == other);
}

FilePath& FilePath::operator+=(const FilePath& other) {
    path += other.path;
    return *this;
}
FilePath& FilePath::operator+=(const std::string& text) {
    path += normalisiert(text);
    return *this;
}
FilePath& FilePath::operator+=(const char* text) {
    return *this += textOderLeer(text);
}
FilePath& FilePath::operator+=(char c) {
    return *this += std::string(1, c);
}

FilePath& FilePath::append(const FilePath& other) {
    if (!path.empty() && !other.path.empty() && path.back() != kTrenner &&
        other.path.front() != kTrenner) {
        path += kTrenner;
    }
    path += other.path;
    return *this;
}
FilePath& FilePath::append(const std::string& text) {
    return append(FilePath(text));
}
FilePath& FilePath::append(const char* text) {
    return append(FilePath(text));
}

FilePath FilePath::operator+(const FilePath& other) const {
    return FilePath(*this) += other;
}
FilePath FilePath::operator+(const std::string& text) const {
    return FilePath(*this) += text;
}
FilePath FilePath::operator+(const char* text) const {
    return FilePath(*this) += text;
}
FilePath FilePath::operator+(char c) const {
    return FilePath(*this) += c;
}
FilePath FilePath::operator/(const FilePath& other) const {
    return FilePath(*this).append(other);
}
FilePath FilePath::operator/(const std::string& text) const {
    return FilePath(*this).append(text);
}
FilePath FilePath::operator/(const char* text) const {
    return FilePath(*this).append(text);
}

void FilePath::split(FilePath& directory, FilePath& name, FilePath& extension) const {
    directory.path.clear();
    name.path.clear();
    extension.path.clear();
    if (path.empty()) {
        return;
    }
    const std::size_t n = nameAnfang(path);
    const std::size_t punkt = endungsPunkt(path, n);
    name.path = path.substr(n, punkt == std::string::npos ? std::string::npos : punkt - n);
    if (punkt != std::string::npos) {
        extension.path = path.substr(punkt);
    }
    if (n > 0) {
        directory.path = path.substr(0, verzeichnisEnde(path, n));
    }
    if (path.back() == kTrenner && (directory.path.empty() || directory.path.back() != kTrenner)) {
        name.path = ".";
    }
}

FilePath FilePath::getFileName() const {
    FilePath directory, name, extension;
    split(directory, name, extension);
    return name += extension;
}

FilePath FilePath::getBaseName() const {
    FilePath directory, name, extension;
    split(directory, name, extension);
    return name;
}

FilePath FilePath::getExtension() const {
    FilePath directory, name, extension;
    split(directory, name, extension);
    return extension;
}

void FilePath::setExtension(const std::string& extension) {
    std::string endung = extension;
    if (!endung.empty() && endung.front() != '.') {
        endung.insert(0, ".");
    }
    normalizeSeparators(endung);
    const std::size_t punkt = endungsPunkt(path, nameAnfang(path));
    if (punkt != std::string::npos) {
        path.resize(punkt);
    }
    path += endung;
}

std::size_t FilePath::getRootEnd() const {
    if (path.size() > 4 && path[0] == kTrenner && path[1] == kTrenner) {
        const std::size_t server = path.find(kTrenner, 2);
        if (server == std::string::npos) {
            return std::string::npos;
        }
        const std::size_t freigabe = path.find(kTrenner, server + 1);
        return freigabe == std::string::npos ? path.size() - 1 : freigabe;
    }
    if (path.size() > 2 && path[1] == ':' && path[2] == kTrenner) {
        return 2;
    }
    return !path.empty() && path[0] == kTrenner ? 0 : std::string::npos;
}

void FilePath::toParent() {
    if (!path.empty() && path.back() == kTrenner) {
        path += '.';
    }
    const std::size_t trenner = path.find_last_of(":\\");
    if (trenner == std::string::npos) {
        path.clear();
        return;
    }
    const std::size_t wurzel = getRootEnd();
    path.resize(wurzel == std::string::npos || wurzel < trenner ? trenner : wurzel + 1);
}

FilePath FilePath::getParent() const {
    FilePath eltern(*this);
    eltern.toParent();
    return eltern;
}

std::ostream& operator<<(std::ostream& out, const FilePath& path) {
    return out << path.getPath();
}

std::string& normalizeSeparators(std::string& text) {
    for (char& c : text) {
        if (c == '/') {
            c = kTrenner;
        }
    }
    return text;
}

}  // namespace varo::util
