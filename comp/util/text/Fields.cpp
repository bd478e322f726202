#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

void split(std::string_view text, std::string_view separators, std::vector<std::string>& out) {
    std::size_t pos = 0;
    while (true) {
        const std::size_t trenner = utf8FindFirstOf(text, separators, pos);
        out.emplace_back(text.substr(pos, trenner - pos));
        if (trenner == std::string::npos) {
            return;
        }
        pos = trenner;
        decodeUtf8Char(pos, text);
    }
}

void splitOnce(std::string_view separator, std::string_view text, std::string& before,
               std::string& after) {
    const std::size_t pos = text.find(separator);
    if (pos == std::string_view::npos) {
        before = text;
        after.clear();
        return;
    }
    before = text.substr(0, pos);
    after = text.substr(pos + separator.size());
}

std::string joinAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        out += i + 1 < items.size() ? ", " : " oder ";
        out += items[i];
    }
    return out;
}

std::string joinWithTrailingSeparator(const std::set<std::string>& items,
                                      std::string_view separator) {
    std::string out;
    for (const std::string& item : items) {
        out += item;
        out += separator;
    }
    return out;
}

std::string popFirstField(std::string& text, std::string_view separator) {
    std::string feld = beforeFirst(text, separator);
    if (!text.empty()) {
        text = utf8DropLeft(std::string_view(text).substr(feld.size()), 1);
    }
    return feld;
}

std::string popLastField(std::string& text, std::string_view separators) {
    const std::size_t trenner = utf8FindLastOf(text, separators, 0);
    if (trenner == std::string::npos) {
        std::string feld = std::move(text);
        text.clear();
        return feld;
    }
    std::size_t dahinter = trenner;
    decodeUtf8Char(dahinter, text);
    std::string feld = text.substr(dahinter);
    text.resize(trenner);
    return feld;
}

std::string takeLeft(std::string& text, std::size_t n) {
    std::string teil = utf8Left(text, n);
    text = utf8DropLeft(text, n);
    return teil;
}

std::string takeRight(std::string& text, std::size_t n) {
    std::string teil = utf8Right(text, n);
    text = utf8DropRight(text, n);
    return teil;
}

}  // namespace varo::util
