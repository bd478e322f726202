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

/// Keeps the entities of a document type declaration from costing more than the document
/// itself. The parser bounds the number of expansions in content and attribute values, but not
/// their size, nor expansions in attribute defaults. So a declared internal entity must be
/// plain text of moderate size, and an attribute default of the declaration must not refer to
/// one; a document that is not ASCII-compatible, where that cannot be checked in its bytes,
/// may not declare general entities at all. One per parse call.
class XmlEntityGuard {
public:
    /// The longest replacement text an internal entity may have.
    static constexpr std::size_t kMaxEntityLength = 4096;
    /// How many entity references the parser expands per document.
    static constexpr std::size_t kMaxExpansions = 10000;

    /// document: the caller's bytes, which hold the declaration; transcoder names entities
    /// in messages.
    XmlEntityGuard(std::string_view document, XmlTranscoderHandle transcoder)
        : document_(document), transcoder_(std::move(transcoder)) {}

    /// Throws XmlReaderHandlerException for an internal entity that this reader refuses.
    void checkInternalEntity(const XMLCh* name, const XMLCh* value);

private:
    void checkAttributeDefaults();

    std::string_view document_;
    XmlTranscoderHandle transcoder_;
    bool attributeDefaultsChecked_ = false;
};

}  // namespace varo::util::xml
