/*
 * Reads four values from the transfer header of a data set with a single XPath query. One table
 * drives both the building of the query and the reading of its results, so a further field needs
 * only a new entry there.
 */
#include "varohost/TransferHeader.h"

#include <array>

#include "util/xml/XPathQuery.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

namespace varohost {

namespace {

using varo::host::SteuerfallWerte;
using varo::util::xml::XPathQuery;

struct Kopffeld {
    const char* element;
    std::string SteuerfallWerte::*wert;
};

// The position in this table is also the index of the value in the query result.
constexpr std::array<Kopffeld, 4> kKopffelder{{
    {"Datenart", &SteuerfallWerte::datenart},
    {"Testmerker", &SteuerfallWerte::testmerker},
    {"HerstellerID", &SteuerfallWerte::hersteller},
    {"Vorgang", &SteuerfallWerte::versandart},
}};

}  // namespace

SteuerfallWerte leseTransferHeader(const std::string& xml) {
    XPathQuery kopf("/Talvek[1]/TransferHeader[1]", 1);
    for (const Kopffeld& feld : kKopffelder) {
        kopf.addChild(XPathQuery(std::string(feld.element) + "[1]", 1));
    }
    const auto gelesen = varo::util::xml::parseXml(xml.data(), xml.size(),
                                                   XPathQuery::createRoot(kopf), "", nullptr, "");
    SteuerfallWerte werte;
    const auto kopfErgebnisse = gelesen.getSubResults(0);
    // Without a transfer header the values are returned as constructed.
    if (kopfErgebnisse.empty()) {
        return werte;
    }
    for (std::size_t i = 0; i < kKopffelder.size(); ++i) {
        try {
            // Index i fits because the children were added in table order; 2, for example, is
            // HerstellerID and fills hersteller.
            werte.*kKopffelder[i].wert = kopfErgebnisse.front().getValue(i);
        } catch (const varo::util::xml::XmlResultSet::ParseException&) {
            // A value with a malformed reference stays empty.
        }
    }
    return werte;
}

}  // namespace varohost
