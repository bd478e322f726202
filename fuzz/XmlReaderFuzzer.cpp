#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "Verstoss.h"
#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlReader.h"

// The selective reader over any bytes. The input is a head of request lines, an empty line and
// the document:
//
//   1<path>   a request recording its first match      *<path>   one recording every match
//   ><path>   a child request of the request above     =<path>   the stop path
//   ~<path>   a transformation that replaces the content of the elements path matches
//   %<flags>  E: read the bytes as UTF-8; C: parse again with the same context; V: the shortcuts
//
// Every range of every result, its sub-results included, must lie inside the document: an
// element's range runs from the '<' of its start tag to the '>' of its end tag and holds its
// content, an attribute's value stands between two equal quotes. A request has no more result
// groups than matches and one. Every replacement must lie inside the transformed text, and a
// transformation that replaced nothing must copy the document whole.

namespace {

using namespace varo::util::xml;

struct Lauf {
    XPathQuery root = XPathQuery::createRoot();
    std::string stopPath;
    std::vector<std::string> transformationen;
    bool utf8 = false;
    bool fortsetzen = false;
    bool kurzformen = false;
    std::string_view dokument;
};

void pruefeInnen(const XmlRange& r, std::string_view dokument, const char* was) {
    const char* anfang = dokument.data();
    if (r.data < anfang || r.length > dokument.size() ||
        r.data - anfang > static_cast<std::ptrdiff_t>(dokument.size() - r.length)) {
        fuzz::verstoss(was);
    }
}

// The request lines form a tree of two levels: a '>' line is a child of the request above it.
void liesKopf(std::string_view kopf, Lauf& lauf) {
    std::vector<XPathQuery> anfragen;
    while (!kopf.empty()) {
        const std::size_t ende = std::min(kopf.find('\n'), kopf.size());
        const std::string_view zeile = kopf.substr(0, ende);
        kopf.remove_prefix(std::min(ende + 1, kopf.size()));
        if (zeile.empty()) {
            continue;
        }
        const std::string pfad(zeile.substr(1));
        switch (zeile[0]) {
            case '1':
            case '*':
                anfragen.emplace_back(pfad, zeile[0] == '1' ? 1 : -1);
                break;
            case '>':
                if (!anfragen.empty()) {
                    anfragen.back().addChild(XPathQuery(pfad, -1));
                }
                break;
            case '=':
                lauf.stopPath = pfad;
                break;
            case '~':
                lauf.transformationen.push_back(pfad);
                break;
            case '%':
                lauf.utf8 = pfad.find('E') != std::string::npos;
                lauf.fortsetzen = pfad.find('C') != std::string::npos;
                lauf.kurzformen = pfad.find('V') != std::string::npos;
                break;
            default:
                break;
        }
    }
    for (const XPathQuery& anfrage : anfragen) {
        lauf.root.addChild(anfrage);
    }
}

bool istAnfuehrung(char c) {
    return c == '"' || c == '\'';
}

// An attribute's element range is empty; its value must stand between the quotes of its tag.
void pruefeTreffer(const XmlRange& inhalt, const XmlRange& element, std::string_view dokument) {
    pruefeInnen(element, dokument, "an element lies outside the document");
    const char* ende = dokument.data() + dokument.size();
    if (element.length == 0) {
        const char* schluss = inhalt.data + inhalt.length;
        if (inhalt.data == dokument.data() || schluss == ende || !istAnfuehrung(inhalt.data[-1]) ||
            *schluss != inhalt.data[-1]) {
            fuzz::verstoss("an attribute value does not stand between its quotes");
        }
        return;
    }
    if (element.data[0] != '<' || element.data[element.length - 1] != '>') {
        fuzz::verstoss("an element range does not run from its start tag to its end tag");
    }
    if (inhalt.data < element.data || inhalt.data + inhalt.length > element.data + element.length) {
        fuzz::verstoss("an element's content lies outside the element");
    }
}

void pruefeErgebnis(const XmlResultSet& ergebnis, const std::vector<XPathQuery>& anfragen,
                    std::string_view dokument) {
    for (std::size_t i = 0; i < anfragen.size(); ++i) {
        const std::vector<XmlRange> treffer = ergebnis.getRanges(i);
        for (std::size_t m = 0; m < treffer.size(); ++m) {
            pruefeInnen(treffer[m], dokument, "a match lies outside the document");
            XmlRange element;
            if (!ergebnis.getElementRange(i, m, element.data, element.length)) {
                fuzz::verstoss("a match has no element range");
            }
            pruefeTreffer(treffer[m], element, dokument);
        }
        try {
            ergebnis.getValue(i);
            ergebnis.getValues(i);
        } catch (const XmlResultSet::ParseException&) {
        }
        ergebnis.getNamespaceDeclarations(i);
        const std::vector<XmlResultSet> gruppen = ergebnis.getSubResults(i);
        // One group per match, and one more for the child matches after the last one recorded.
        if (gruppen.size() > treffer.size() + 1) {
            fuzz::verstoss("a request has more result groups than matches and one");
        }
        for (const XmlResultSet& unter : gruppen) {
            pruefeErgebnis(unter, anfragen[i].getChildren(), dokument);
        }
    }
}

void liesSelektiv(const Lauf& lauf) {
    const std::string kodierung = lauf.utf8 ? "UTF-8" : "";
    const char* daten = lauf.dokument.data();
    const std::size_t laenge = lauf.dokument.size();
    XmlReaderContextHolder kontext;
    XmlReaderContextHolder* k = lauf.fortsetzen ? &kontext : nullptr;
    pruefeErgebnis(parseXml(daten, laenge, lauf.root, lauf.stopPath, k, kodierung),
                   lauf.root.getChildren(), lauf.dokument);
    if (lauf.fortsetzen) {
        pruefeErgebnis(parseXml(daten, laenge, lauf.root, "", k, kodierung),
                       lauf.root.getChildren(), lauf.dokument);
    }
}

void transformiere(const Lauf& lauf) {
    TransformationRegistry registry;
    for (const std::string& pfad : lauf.transformationen) {
        registry.add(pfad, "<neu/>");
    }
    std::string ausgabe;
    const XmlResultSet ergebnis =
        parseAndTransformXml(lauf.dokument.data(), lauf.dokument.size(), lauf.root, registry,
                             &ausgabe, lauf.stopPath, nullptr, lauf.utf8 ? "UTF-8" : "");
    pruefeErgebnis(ergebnis, lauf.root.getChildren(), lauf.dokument);
    bool ersetzt = false;
    for (std::size_t i = 0; i < lauf.transformationen.size(); ++i) {
        for (const auto& [position, laenge] : registry.getReplacements(i)) {
            if (position > ausgabe.size() || laenge > ausgabe.size() - position) {
                fuzz::verstoss("a replacement lies outside the transformed text");
            }
            ersetzt = true;
        }
    }
    if (!ergebnis.hasError() && !ersetzt && ausgabe != lauf.dokument) {
        fuzz::verstoss("a transformation that replaced nothing changed the document");
    }
}

// The shortcuts take the first request's path.
void liesKurz(const Lauf& lauf) {
    if (lauf.root.getChildren().empty()) {
        return;
    }
    const std::string pfad = lauf.root.getChildren().front().getPath();
    const char* daten = lauf.dokument.data();
    const std::size_t laenge = lauf.dokument.size();
    for (auto* kurzform :
         {+[](const char*d, std::size_t l, const std::string&p) { return readXmlValue(d, l, p); },
          +[](const char*d, std::size_t l, const std::string&p) {
              return readXmlFragment(d, l, p);
          },
          +[](const char*d, std::size_t l, const std::string&p) {
              return replaceXmlValue(d, l, p, "x");
          }}) {
        try {
            kurzform(daten, laenge, pfad);
        } catch (const std::runtime_error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The host initialises the parser library before it loads the module.
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;

    const std::string_view eingabe(reinterpret_cast<const char*>(data), size);
    const std::size_t trenner = eingabe.find("\n\n");
    if (trenner == std::string_view::npos) {
        return 0;
    }
    Lauf lauf;
    // The document in a buffer of its own, so that a read past its end leaves the allocation.
    const std::size_t laenge = size - trenner - 2;
    const auto dokument = std::make_unique<char[]>(laenge);
    std::memcpy(dokument.get(), data + trenner + 2, laenge);
    lauf.dokument = std::string_view(dokument.get(), laenge);
    try {
        liesKopf(eingabe.substr(0, trenner), lauf);
        liesSelektiv(lauf);
        transformiere(lauf);
        if (lauf.kurzformen) {
            liesKurz(lauf);
        }
    } catch (const boost::bad_lexical_cast&) {
        // A request path with a position that is no number.
    }
    return 0;
}
