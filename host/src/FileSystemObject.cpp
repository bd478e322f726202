#include "varoapi/FileSystemObject.h"

#include <algorithm>
#include <fstream>
#include <ios>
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
    try {
        inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // What the stream buffer throws when the path cannot be read, a folder for instance.
        return false;
    }
    return !datei.bad();
}

}  // namespace varo::host
