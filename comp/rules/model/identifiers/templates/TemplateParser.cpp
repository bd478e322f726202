/*
 * Turns the text form of templates into template objects by cutting a text from its end towards
 * its front. The semantic part comes off first, then the table column, and what remains is split
 * into name, usb and indices. parseIdentifierTemplate and parseSemanticIndexTemplate call each
 * other, so a semantic part may carry a semantic part of its own.
 */
#include "rules/model/identifiers/templates/TemplateParser.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

struct Sonderwert {
    std::string_view text;
    int wert;
};

constexpr Sonderwert kSonderwerte[] = {
    {"e", INDEX_AUS_ITERATION},
    {INDEX_SEMANTISCH_TEXT, INDEX_SEMANTISCH},
    {INDEX_ALLE_TEXT, INDEX_ALLE},
    {USB_KEINE_TEXT, USB_KEINE},
};

}  // namespace

std::pair<int, int> parseLayerSpecText(const std::string& text) {
    // The special values must be matched before the split: a text such as "-2" would otherwise be
    // cut at its own minus sign.
    for (const Sonderwert& s : kSonderwerte) {
        if (text == s.text) {
            return {s.wert, s.wert};
        }
    }
    std::vector<std::string> teile;
    StringUtil::split(text, '-', teile);
    // A single number is both first and last part, so "5" gives (5, 5) while "3-7" gives (3, 7).
    return {boost::lexical_cast<int>(teile.front()), boost::lexical_cast<int>(teile.back())};
}

SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text) {
    if (text.empty()) {
        return semanticTemplateForKey(std::string());
    }
    if (text.front() == '"') {
        return semanticTemplateForKey(StringUtil::stripOuter(text));
    }
    return semanticTemplateForTemplate(parseIdentifierTemplate(text));
}

IdentifierTemplate parseIdentifierTemplate(const std::string& text) {
    IdentifierTemplateBuilder builder;
    std::string rest = text;
    // The first '#' has to be cut before "->" is searched, since the nested text may contain both.
    // "a@1@e->x#b@1->y" leaves "a@1@e->x" here and hands "b@1->y" on; then "x" is the column and
    // a, 1 and e are the parts.
    if (const auto raute = rest.find('#'); raute != std::string::npos) {
        builder.setSemanticIndexTemplate(parseSemanticIndexTemplate(rest.substr(raute + 1)));
        rest.erase(raute);
    }
    if (const auto pfeil = rest.find(ATTRIBUT_TRENNER); pfeil != std::string::npos) {
        builder.setAttribut(rest.substr(pfeil + ATTRIBUT_TRENNER.size()));
        rest.erase(pfeil);
    }
    std::vector<std::string> teile;
    StringUtil::split(StringUtil::trim(rest, " "), '@', teile);
    if (teile.size() < 2) {
        throw std::invalid_argument("Identifier-Template ohne USB: '" + text + "'");
    }
    builder.setName(teile[0]);
    const auto [usbStart, usbEnde] = parseLayerSpecText(teile[1]);
    builder.setUsbRange(usbStart, usbEnde);
    for (std::size_t i = 2; i < teile.size(); ++i) {
        const auto [start, ende] = parseLayerSpecText(teile[i]);
        builder.addIndexRange(start, ende);
    }
    return builder.build();
}

std::vector<IdentifierTemplate> parseIdentifierTemplates(std::initializer_list<const char*> texte) {
    std::vector<IdentifierTemplate> vorlagen;
    vorlagen.reserve(texte.size());
    for (const char* text : texte) {
        vorlagen.push_back(parseIdentifierTemplate(text));
    }
    return vorlagen;
}

}  // namespace talvekrules_42_0
