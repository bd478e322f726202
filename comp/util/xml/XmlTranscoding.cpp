/*
 * Converts between the parser's XMLCh texts and byte strings through a shared Xerces transcoder.
 * Conversions to bytes end in the pointer-and-length overload of transcodeToString, whose mode
 * decides what a transcoder failure yields; transcodeInto handles ASCII itself and goes there only
 * for other texts. Conversions from bytes return a holder that frees its buffer through the
 * parser's memory manager, so holders must be gone before the library is terminated.
 */
#include "util/xml/XmlTranscoding.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace varo::util::xml {

namespace {

using xercesc::XMLPlatformUtils;

/// Units below 0x80 as their bytes, every other unit as '?', up to the first zero unit.
std::string lenientCopy(const XMLCh* text, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length && text[i] != 0; ++i) {
        out.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
    }
    return out;
}

std::string transcodeFailed(const xercesc::XMLException& error, const XMLCh* text,
                            std::size_t length, const XmlTranscoderHandle& transcoder,
                            TranscodeMode mode) {
    switch (mode) {
        case TranscodeMode::Lenient:
            return lenientCopy(text, length);
        case TranscodeMode::Strict:
            throw std::runtime_error(
                "Fehler beim Transkodieren von Unicode: \"" +
                transcodeToString(error.getMessage(), transcoder, TranscodeMode::Silent) +
                "\" Fehlercode: " + std::to_string(static_cast<int>(error.getCode())));
        case TranscodeMode::Silent:
            break;
    }
    return {};
}

void requireTranscoder(const XmlTranscoderHandle& transcoder) {
    if (!transcoder) {
        throw std::invalid_argument("Kein Transcoder fuer die XML-Daten vorhanden");
    }
}

}  // namespace

void XmlTextHolder::Release::operator()(XMLCh* text) const {
    // The text must go back to the manager that allocated it; delete would not match.
    xercesc::XMLString::release(&text, XMLPlatformUtils::fgMemoryManager);
}

XmlTranscoderHandle makeXmlTranscoder(XmlTranscoderKind kind) {
    const char* name = kind == XmlTranscoderKind::Utf8 ? "UTF-8" : "";
    try {
        auto code = xercesc::XMLTransService::Ok;
        // The handle takes ownership at once, so a transcoder delivered with a failure code is
        // still freed.
        XmlTranscoderHandle transcoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name, code, 4096, XMLPlatformUtils::fgMemoryManager));
        return code == xercesc::XMLTransService::Ok ? transcoder : XmlTranscoderHandle();
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    }
}

std::string transcodeToString(const XMLCh* text, const XmlTranscoderHandle& transcoder,
                              TranscodeMode mode) {
    if (text == nullptr || *text == 0) {
        return {};
    }
    return transcodeToString(text, xercesc::XMLString::stringLen(text), transcoder, mode);
}

std::string transcodeToString(const XMLCh* text, std::size_t length,
                              const XmlTranscoderHandle& transcoder, TranscodeMode mode) {
    if (length == 0) {
        return {};
    }
    requireTranscoder(transcoder);
    try {
        xercesc::TranscodeToStr bytes(text, length, transcoder.get(),
                                      XMLPlatformUtils::fgMemoryManager);
        const auto* begin = reinterpret_cast<const char*>(bytes.str());
        // The result ends at the first zero byte, even if length covers more units; lenientCopy
        // likewise stops at a zero unit.
        return {begin, strnlen(begin, bytes.length())};
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& error) {
        return transcodeFailed(error, text, length, transcoder, mode);
    }
}

void transcodeInto(const XMLCh* text, const XmlTranscoderHandle& transcoder, std::string& out) {
    const auto length = text == nullptr ? 0 : xercesc::XMLString::stringLen(text);
    out.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] >= 0x80) {
            // One unit outside ASCII discards the bytes copied so far and converts the whole text
            // anew. Only this path needs a transcoder, so an empty handle goes unnoticed for pure
            // ASCII.
            out = transcodeToString(text, length, transcoder, TranscodeMode::Lenient);
            return;
        }
        out[i] = static_cast<char>(text[i]);
    }
}

XmlTextHolder transcodeFromString(const char* bytes, std::size_t length,
                                  const XmlTranscoderHandle& transcoder) {
    requireTranscoder(transcoder);
    // Room for the length + 1 units the transcoder may write and the terminating zero.
    auto* units = static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate(2 * length + 4));
    // Owns the buffer before the transcoder runs, so an exception from it does not leak the
    // memory.
    XmlTextHolder holder(units);
    std::size_t written = 0;
    if (length > 0) {
        XMLSize_t eaten = 0;
        std::vector<unsigned char> sizes(length + 1);
        written = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, units,
                                            length + 1, eaten, sizes.data());
    }
    // At most length + 1 units were written, so this index is still inside the buffer; for empty
    // input it is 0 and the text is empty.
    units[written] = 0;
    return holder;
}

XmlTextHolder transcodeFromString(const std::string& bytes, const XmlTranscoderHandle& transcoder) {
    return transcodeFromString(bytes.data(), bytes.size(), transcoder);
}

XmlTextHolder transcodeFromString(const char* text, const XmlTranscoderHandle& transcoder) {
    return transcodeFromString(text, text == nullptr ? 0 : std::strlen(text), transcoder);
}

}  // namespace varo::util::xml
