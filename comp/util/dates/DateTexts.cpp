#include "util/dates/DateTexts.h"

#include "util/text/NumberText.h"
#include "util/text/StringConversion.h"
#include "util/text/StringUtils.h"

namespace varo::util::detail {

std::string zahl(std::int64_t wert, std::size_t breite) {
    return padNumber(toString(static_cast<long long>(wert)), breite);
}

std::string ersetzeCodes(std::string pattern,
                         std::span<const std::pair<const char*, std::string>> codes) {
    for (const auto& [code, text] : codes) {
        pattern = replaceAll(pattern, code, text);
    }
    return pattern;
}

}  // namespace varo::util::detail
