#include "varoapi/FileSystemObject.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace varo::host {

FileSystemObject::~FileSystemObject() = default;

bool FileSystemObject::readFile(std::string& inhalt) const {
    std::string systemPfad = pfad;
    std::replace(systemPfad.begin(), systemPfad.end(), '\\', '/');
    std::ifstream datei(systemPfad, std::ios::binary);
    if (!datei) {
        return false;
    }
    inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    return !datei.bad();
}

}  // namespace varo::host
