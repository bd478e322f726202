#include "util/xml/XmlEntityGuard.h"

#include <algorithm>
#include <array>
#include <string>

#include <xercesc/util/XMLString.hpp>

namespace varo::util::xml {

namespace {

constexpr std::string_view kAttributeListStart = "<!ATTLIST";

bool holdsAny(const XMLCh* value, std::string_view characters) {
    for (const XMLCh* c = value; *c != 0; ++c) {
        if (*c < 0x80 && characters.find(static_cast<char>(*c)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool isPredefinedEntity(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames{"amp", "apos", "gt", "lt", "quot"};
    for (const auto predefined : kNames) {
        if (name == predefined) {
            return true;
        }
    }
    return false;
}

/// True when a quoted literal refers to an entity other than a predefined one.
bool refersToEntity(std::string_view literal) {
    for (auto at = literal.find('&'); at != std::string_view::npos;
         at = literal.find('&', at + 1)) {
        if (at + 1 < literal.size() && literal[at + 1] == '#') {
            continue;
        }
        const auto end = literal.find(';', at);
        if (end == std::string_view::npos ||
            !isPredefinedEntity(literal.substr(at + 1, end - at - 1))) {
            return true;
        }
    }
    return false;
}

/// True when a quoted literal inside an attribute-list declaration refers to an entity.
bool attributeDefaultsReferToEntities(std::string_view document) {
    for (auto pos = document.find(kAttributeListStart); pos != std::string_view::npos;
         pos = document.find(kAttributeListStart, pos)) {
        pos += kAttributeListStart.size();
        while (pos < document.size() && document[pos] != '>') {
            const char quote = document[pos];
            if (quote != '"' && quote != '\'') {
                ++pos;
                continue;
            }
            const auto close = document.find(quote, pos + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            if (refersToEntity(document.substr(pos + 1, close - pos - 1))) {
                return true;
            }
            pos = close + 1;
        }
    }
    return false;
}

/// True when '<' and '&' are the ASCII bytes: a document with a declaration begins with '<' or
/// white space, after a UTF-8 byte-order mark, and holds no zero byte there.
bool isAsciiCompatible(std::string_view document) {
    if (document.substr(0, 3) == "\xEF\xBB\xBF") {
        document.remove_prefix(3);
    }
    constexpr std::string_view kFirstBytes = "< \t\r\n";
    return !document.empty() && kFirstBytes.find(document.front()) != std::string_view::npos &&
           document.substr(0, 4).find('\0') == std::string_view::npos;
}

[[noreturn]] void refuse(const std::string& reason) {
    throw XmlReaderHandlerException("Die XML-Daten werden nicht verarbeitet: " + reason);
}

}  // namespace

void XmlEntityGuard::checkInternalEntity(const XMLCh* name, const XMLCh* value) {
    const bool parameterEntity = name[0] == '%';
    const bool tooLong = isTooLong(xercesc::XMLString::stringLen(value), parameterEntity);
    if (tooLong || holdsAny(value, parameterEntity ? "<&%" : "<&")) {
        refuse("Die Entitaet \"" + transcodeToString(name, transcoder_, TranscodeMode::Lenient) +
               (tooLong ? "\" ist zu lang" : "\" enthaelt Markup oder Verweise"));
    }
    if (!parameterEntity) {
        checkAttributeDefaults();
    }
}

/// Each reference to an entity adds its text once, and references cannot nest, so a long
/// general entity costs no more than kMaxAddedCharacters when the document holds few '&'.
/// Parameter entities without markup have no use at length.
bool XmlEntityGuard::isTooLong(std::size_t length, bool parameterEntity) {
    if (length <= kMaxEntityLength) {
        return false;
    }
    if (parameterEntity) {
        return true;
    }
    if (!referencesCounted_) {
        referenceBound_ =
            static_cast<std::size_t>(std::count(document_.begin(), document_.end(), '&'));
        referencesCounted_ = true;
    }
    return referenceBound_ > kMaxAddedCharacters / length;
}

void XmlEntityGuard::noteAttributeDeclaration(const XMLCh* value) {
    defaultsDeclared_ = defaultsDeclared_ || (value != nullptr && *value != 0);
}

void XmlEntityGuard::countReceivedDefaults(std::size_t characters) {
    receivedDefaults_ += characters;
    if (receivedDefaults_ > kMaxAddedCharacters) {
        refuse("Die Vorgabewerte der Attribute vervielfachen die XML-Daten");
    }
}

void XmlEntityGuard::checkAttributeDefaults() {
    if (attributeDefaultsChecked_) {
        return;
    }
    attributeDefaultsChecked_ = true;
    if (!isAsciiCompatible(document_)) {
        refuse("Entitaeten werden nur in ASCII-kompatiblen Kodierungen unterstuetzt");
    }
    if (attributeDefaultsReferToEntities(document_)) {
        refuse("Vorgabewerte von Attributen duerfen keine Entitaeten verwenden");
    }
}

}  // namespace varo::util::xml
