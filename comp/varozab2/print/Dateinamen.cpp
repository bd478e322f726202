#include <algorithm>
#include <string>

#include "util/files/FilePath.h"
#include "util/text/StringUtils.h"
#include "varozab2/print/PrintUtils.h"

namespace varo::zab2 {

namespace {

bool istUnzulaessig(unsigned char zeichen) {
    return zeichen == '/' || zeichen == '\\' || zeichen == ':' || zeichen < 0x20 || zeichen == 0x7F;
}

}  // namespace

std::string PrintUtils::alsDateinamensteil(const std::string& text) {
    const bool nurPunkte =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '.'; });
    if (nurPunkte) {
        return std::string(text.size(), '_');
    }
    std::string sicher = text;
    std::replace_if(
        sicher.begin(), sicher.end(),
        [](char c) { return istUnzulaessig(static_cast<unsigned char>(c)); }, '_');
    return sicher;
}

std::string PrintUtils::getOutputFilePath(const std::string& basisPfad, const std::string& ticket,
                                          bool multiBlock) {
    const util::FilePath basis(basisPfad);
    if (!multiBlock) {
        return basis.getPath();
    }
    const std::string sicheresTicket = alsDateinamensteil(ticket);
    if (util::contains(basis.getPath(), "%t")) {
        return util::replaceAll(basis.getPath(), "%t", sicheresTicket);
    }
    util::FilePath verzeichnis;
    util::FilePath name;
    util::FilePath endung;
    basis.split(verzeichnis, name, endung);
    return verzeichnis.append(name.getPath() + "_" + sicheresTicket + endung.getPath()).getPath();
}

std::string PrintUtils::joinWithAsterisk(const std::string& a, const std::string& b) {
    return a + "*" + b;
}

std::string PrintUtils::joinWithAsterisk(const VierTexte& texte) {
    return joinWithAsterisk(texte.vierter, texte.erster);
}

}  // namespace varo::zab2
