#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <xercesc/util/XercesDefs.hpp>

#include "util/xml/XmlTranscoding.h"

namespace varo::util::xml {

/// The reader's own refusal of a document; reported as HandlerError.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps the declarations of a document type declaration from costing more than the document
/// itself. The parser bounds the number of expansions in content and attribute values, but not
/// their size, nor expansions in attribute defaults, and it copies an element's defaults into
/// every instance of it. So a declared internal entity must be plain text, and long only when
/// the document holds too few references to multiply it much; an attribute default of the
/// declaration must not refer to an entity; the defaults that elements receive must stay
/// within the same bound as the expansions. A document that is not ASCII-compatible, where
/// references cannot be found in its bytes, may not declare general entities at all. One per
/// parse call.
class XmlEntityGuard {
public:
    /// An internal entity of at most this many characters is always accepted.
    static constexpr std::size_t kMaxEntityLength = 4096;
    /// How many entity references the parser expands per document.
    static constexpr std::size_t kMaxExpansions = 10000;
    /// How many characters expansions and attribute defaults may add to a document.
    static constexpr std::size_t kMaxAddedCharacters = kMaxExpansions * kMaxEntityLength;

    /// document: the caller's bytes, which hold the declaration; transcoder names entities
    /// in messages.
    XmlEntityGuard(std::string_view document, XmlTranscoderHandle transcoder)
        : document_(document), transcoder_(std::move(transcoder)) {}

    /// Throws XmlReaderHandlerException for an internal entity that this reader refuses.
    void checkInternalEntity(const XMLCh* name, const XMLCh* value);
    /// Notes an attribute declaration; value is its default, null or empty for none.
    void noteAttributeDeclaration(const XMLCh* value);
    /// True once the declaration gave an attribute a default, which elements may receive.
    bool defaultsDeclared() const { return defaultsDeclared_; }
    /// Counts the characters of the defaults one element received; throws
    /// XmlReaderHandlerException once all elements together received too many.
    void countReceivedDefaults(std::size_t characters);

private:
    bool isTooLong(std::size_t length, bool parameterEntity);
    void checkAttributeDefaults();

    std::string_view document_;
    XmlTranscoderHandle transcoder_;
    bool attributeDefaultsChecked_ = false;
    /// The number of '&' in the document, which bounds the references to an entity; counted
    /// when a long entity is declared.
    std::size_t referenceBound_ = 0;
    bool referencesCounted_ = false;
    bool defaultsDeclared_ = false;
    std::size_t receivedDefaults_ = 0;
};

}  // namespace varo::util::xml
