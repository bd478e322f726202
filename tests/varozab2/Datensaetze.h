#pragma once

#include <string>
#include <vector>

namespace testhilfe {

/// The header of one data block of a made-up data set.
struct Block {
    std::string ticket;
    std::string empfaenger;
    std::string id;
};

/// A Talvek data set with these blocks; an empty recipient id leaves the attribute out.
inline std::string datensatz(const std::vector<Block>& bloecke,
                             const std::string& nachDemTeil = "") {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Talvek xmlns=\"http://talvek.example/schema/11\" version=\"11\">\n"
        "<TransferHeader version=\"11\"><Verfahren>TalvekQDM</Verfahren></TransferHeader>\n"
        "<DatenTeil>\n";
    for (const Block& block : bloecke) {
        xml += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + block.ticket +
               "</NutzdatenTicket><Empfaenger" +
               (block.id.empty() ? std::string() : " id=\"" + block.id + "\"") + ">" +
               block.empfaenger + "</Empfaenger></NutzdatenHeader><Nutzdaten/></Nutzdatenblock>\n";
    }
    return xml + nachDemTeil + "</DatenTeil>\n</Talvek>\n";
}

}  // namespace testhilfe
