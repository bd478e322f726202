/*
 * Holds the trigger fields and the mandatory fields of one local rule together with two index
 * ranges, which are parsed from text on construction. The open positions of both path lists are
 * gathered into one shared member.
 */
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung* metadaten,
                                             const std::vector<IndexedPath>& ausloeser,
                                             const std::vector<IndexedPath>& pflichtFelder,
                                             const std::string& bereichErsterIndex,
                                             const std::string& bereichLetzterIndex)
    : ausloeser_(ausloeser),
      pflichtFelder_(pflichtFelder),
      bereichErsterIndex_(parseBereich(bereichErsterIndex)),
      bereichLetzterIndex_(parseBereich(bereichLetzterIndex)),
      metadaten_(metadaten) {
    // The loop reads the member copies, not the arguments, so it depends on the initialiser list
    // having filled them.
    for (const auto* liste : {&ausloeser_, &pflichtFelder_}) {
        for (const IndexedPath& pfad : *liste) {
            pfad.getOpenPositions(offenePositionen_);
        }
    }
}

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::parseBereich(const std::string& text) {
    // An empty text gives {0, 0}, while "2-5" gives {2, 5}.
    if (text.empty()) {
        return {0, 0};
    }
    std::vector<std::string> teile;
    StringUtil::split(text, '-', teile);
    if (teile.size() < 2) {
        throw std::invalid_argument("Bereich ohne '-': " + text);
    }
    // A part that is not a 32-bit number raises boost::bad_lexical_cast, unlike the
    // std::invalid_argument for a missing '-'.
    return {boost::lexical_cast<std::int32_t>(teile[0]),
            boost::lexical_cast<std::int32_t>(teile[1])};
}

}  // namespace talvekrules_42_0
