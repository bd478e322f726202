#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/model/identifiers/templates/IdentifierTemplate.h"

namespace talvekrules_42_0 {

// The text form of templates: name@usb@index1@index2...->attribut#semantic, where the attribut
// and the semantic parts are optional and the semantic part is itself a template text or a key
// between two '"'. An index text is "e" (open), "-2", "-4", "-6", a number or a range "a-b".

/// The runtime's separator between the identifier part of a template text and its table column.
/// Defined once, here in the lowest layer that splits at it; the layers above refer to this one.
inline constexpr std::string_view ATTRIBUT_TRENNER = "->";

/// Throws std::invalid_argument for a text without a usb part, and boost::bad_lexical_cast
/// for an index text that is no number.
IdentifierTemplate parseIdentifierTemplate(const std::string& text);
/// The templates of the texts, in their order, as a rule's list of fields gives them. Throws as
/// parseIdentifierTemplate does.
std::vector<IdentifierTemplate> parseIdentifierTemplates(std::initializer_list<const char*> texte);
/// The empty text gives an empty key; a text beginning with '"' the key between the outer
/// characters; any other text a template.
SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text);
/// The (start, end) pair of one usb or index text.
std::pair<int, int> parseLayerSpecText(const std::string& text);

}  // namespace talvekrules_42_0
