/*
 * Compares the encoding named in a document's XML declaration with the expected one and stops the
 * parse by an exception when they differ. The outcome stays in the handler, where the caller can
 * query it after the parse.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/text/StringUtils.h"

namespace varo::util::xml {

namespace {

// Used for comparison only, so " UTF-8 " equals "utf-8" while the error message shows both names
// unaltered.
std::string normalisedEncoding(const std::string& name) {
    return varo::util::trim(varo::util::toLower(name), varo::util::WHITESPACE);
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, XmlTranscoderHandle transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encoding,
                                 const XMLCh* const, const XMLCh* const) {
    if (encoding == nullptr || *encoding == 0) {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    // Stored before the comparison, so getActualEncoding still gives the declared name after the
    // exception.
    actualEncoding_ = transcodeToString(encoding, transcoder_, TranscodeMode::Lenient);
    if (normalisedEncoding(actualEncoding_) != normalisedEncoding(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + actualEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace varo::util::xml
