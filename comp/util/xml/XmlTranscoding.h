#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace varo::util::xml {

/// Shared ownership of one parser transcoder; the empty handle means there is none.
using XmlTranscoderHandle = std::shared_ptr<xercesc::XMLTranscoder>;

/// Which transcoder makeXmlTranscoder asks the parser's transcoding service for.
enum class XmlTranscoderKind : int {
    Utf8 = 0,
    /// The service's answer to an empty encoding name.
    EmptyName = 1,
};

/// What transcodeToString does when the transcoder fails on a text.
enum class TranscodeMode : int {
    /// Every unit below 0x80 becomes its byte, every other unit '?'.
    Lenient = 0,
    /// Throws std::runtime_error.
    Strict = 1,
    /// Gives the empty text.
    Silent = 2,
};

/// Sole owner of one zero-terminated parser text allocated from the parser's memory manager.
class XmlTextHolder {
public:
    XmlTextHolder() = default;
    /// Takes over text, which must come from the parser's memory manager (or be null).
    explicit XmlTextHolder(XMLCh* text) : text_(text) {}
    /// Null when the holder is empty. Valid as long as the holder.
    const XMLCh* get() const { return text_.get(); }

private:
    struct Release {
        void operator()(XMLCh* text) const;
    };
    std::unique_ptr<XMLCh, Release> text_;
};

/// The empty handle when the service fails or runs out of memory. The parser library must
/// have been initialised.
XmlTranscoderHandle makeXmlTranscoder(XmlTranscoderKind kind);

/// Converts a zero-terminated parser text (null allowed) to bytes. An empty transcoder handle
/// throws std::invalid_argument, unless there is nothing to convert.
std::string transcodeToString(const XMLCh* text, const XmlTranscoderHandle& transcoder,
                              TranscodeMode mode);
/// Converts the first length units of a parser text to bytes.
std::string transcodeToString(const XMLCh* text, std::size_t length,
                              const XmlTranscoderHandle& transcoder, TranscodeMode mode);

/// transcodeToString in Lenient mode into out, reusing its storage; a text of ASCII units
/// alone, such as most names, needs no transcoder call.
void transcodeInto(const XMLCh* text, const XmlTranscoderHandle& transcoder, std::string& out);

/// Converts bytes to a zero-terminated parser text. The transcoder must not be empty.
XmlTextHolder transcodeFromString(const char* bytes, std::size_t length,
                                  const XmlTranscoderHandle& transcoder);
XmlTextHolder transcodeFromString(const std::string& bytes, const XmlTranscoderHandle& transcoder);
XmlTextHolder transcodeFromString(const char* text, const XmlTranscoderHandle& transcoder);

}  // namespace varo::util::xml
