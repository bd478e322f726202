/*
 * Measures three ways through one large XML document: the bare Xerces SAX2 parser, the reader with
 * a request that finds nothing, and the reader with a request answered near the top. The first two
 * both cover the whole text, so their difference shows what the reader adds to parsing. All three
 * share a document built in memory on first use. That step also initializes Xerces, so document()
 * has to run before a parser is created.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/XmlReader.h"

namespace {

using namespace varo::util::xml;

// 50 shifted left by 20 bits is 52,428,800 bytes.
constexpr std::size_t kDocumentSize = 50u << 20;

/// One data set of about 50 MB: a header near the top, then many small records.
const std::string& document() {
    // A function-local static is built once, by the first caller, and later calls return the same
    // string. Callers fetch it before their timed loop, so building it is not measured.
    static const std::string text = [] {
        xercesc::XMLPlatformUtils::Initialize();
        std::string doc =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Talvek xmlns=\"urn:beispiel:talvek\" version=\"11\">\n"
            "  <TransferHeader><Verfahren>TalvekQDM</Verfahren><Testmerker>700000004</Testmerker>"
            "</TransferHeader>\n"
            "  <DatenTeil>\n"
            "    <Nutzdatenblock>\n"
            "      <NutzdatenHeader version=\"11\"><NutzdatenTicket>4711</NutzdatenTicket>"
            "<Empfaenger id=\"L\">CS</Empfaenger></NutzdatenHeader>\n"
            "      <Nutzdaten>\n";
        // The loop may overshoot the target by one record, and the closing tags follow; the extra
        // 1024 bytes hold both without another reallocation.
        doc.reserve(kDocumentSize + 1024);
        for (long i = 0; doc.size() < kDocumentSize; ++i) {
            // The literal is split before the "e" because a hex escape takes in every hex digit
            // that follows; joined, \x9F and e would be read as one escape.
            doc += "        <Position nr=\"" + std::to_string(i) +
                   "\" art=\"A\"><Betrag>1234,56</Betrag><Text>Gr\xC3\xBC\xC3\x9F"
                   "e &amp; mehr</Text><Datum>2022-02-20</Datum></Position>\n";
        }
        doc += "      </Nutzdaten>\n    </Nutzdatenblock>\n  </DatenTeil>\n</Talvek>\n";
        return doc;
    }();
    return text;
}

/// The parser library alone, with the reader's settings and a handler that does nothing.
void XmlBareParse(benchmark::State& state) {
    const auto& doc = document();
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    for (const auto* feature :
         {XMLUni::fgXercesCalculateSrcOfs, XMLUni::fgSAX2CoreNameSpaces,
          XMLUni::fgSAX2CoreNameSpacePrefixes, XMLUni::fgXercesDisableDefaultEntityResolution}) {
        parser->setFeature(feature, true);
    }
    for (const auto* feature : {XMLUni::fgXercesSchema, XMLUni::fgSAX2CoreValidation,
                                XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD}) {
        parser->setFeature(feature, false);
    }
    xercesc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    for (auto _ : state) {
        // The last argument leaves ownership of the bytes with the shared document, so the input
        // source does not free them.
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(doc.data()), doc.size(),
                                         "XML Document", false);
        // Lets the parser read the buffer in place; otherwise each iteration would also time a
        // copy of about 50 MB.
        input.setCopyBufToStream(false);
        xercesc::XMLPScanToken token;
        // parseFirst reads the prolog and each parseNext advances one step, with the token tying
        // the calls together. The empty body is enough, since the events go to the handler.
        for (bool more = parser->parseFirst(input, token); more; more = parser->parseNext(token)) {
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

/// Reads the one request with the reader, failing the benchmark unless its value is expected.
void readRequest(benchmark::State& state, const std::string& path, const std::string& expected) {
    // Fetched before the query is built, so neither the document nor the query tree counts towards
    // the measured time.
    const auto& doc = document();
    const auto root = XPathQuery::createRoot(XPathQuery(path, 1));
    for (auto _ : state) {
        const auto result = parseXml(doc.data(), doc.size(), root, "", nullptr, "UTF-8");
        if (result.hasError() || result.getValue(0) != expected) {
            state.SkipWithError("unexpected result");
        }
    }
}

/// One request that never matches, so the reader goes through the whole document.
void XmlReadToEnd(benchmark::State& state) {
    // The header holds only NutzdatenTicket and Empfaenger, so Fehlt is never found and the
    // expected value is empty.
    readRequest(state, "/Talvek/DatenTeil/Nutzdatenblock/NutzdatenHeader/Fehlt", "");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

/// One request near the top, after which the reader stops.
void XmlReadHead(benchmark::State& state) {
    // No byte rate is set here, because the reader covers only a small part of the document.
    readRequest(state, "/Talvek/DatenTeil/Nutzdatenblock/NutzdatenHeader/Empfaenger/@id", "L");
}

}  // namespace

BENCHMARK(XmlBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlReadToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlReadHead)->Unit(benchmark::kMicrosecond);
