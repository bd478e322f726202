#include "rules/model/dates/DatumMuster.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

constexpr std::string_view kMusterBuchstaben = "ydMHms";

struct TokenGruppe {
    const char* token;
    const char* gruppe;
};

// Replaced in this order, so that "MM" is consumed before "M" and "dd" before "d".
constexpr TokenGruppe kTokenGruppen[] = {
    {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
    {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
};

std::string ohneQuotiertesT(const std::string& muster) {
    return StringUtil::replaceAll(muster, "'T'", "T");
}

class MusterCache {
public:
    const DatumMuster& fuer(const std::string& muster) {
        {
            std::shared_lock lesen(sperre);
            if (const auto it = eintraege.find(muster); it != eintraege.end()) {
                return *it->second;
            }
        }
        // Compiled outside the lock; when two threads race, the first entry stays.
        auto neu = std::make_unique<DatumMuster>(muster);
        std::unique_lock schreiben(sperre);
        return *eintraege.try_emplace(muster, std::move(neu)).first->second;
    }

private:
    std::shared_mutex sperre;
    std::unordered_map<std::string, std::unique_ptr<const DatumMuster>> eintraege;
};

}  // namespace

DatumMuster::DatumMuster(const std::string& muster)
    : text(muster),
      regex(buildPatternRegex(muster)),
      buchstaben(getPartLetters(muster)),
      literale(getLiteralChars(muster)) {}

const DatumMuster& DatumMuster::fuer(const std::string& muster) {
    // Most callers read many values of one pattern in a row: the last pattern of a thread is
    // found again without taking the lock. The thread keeps only a pointer: a thread-local with
    // a destructor would keep the module loaded after the host unloads it.
    thread_local const DatumMuster* letztes = nullptr;
    if (letztes != nullptr && letztes->text == muster) {
        return *letztes;
    }
    static MusterCache cache;
    letztes = &cache.fuer(muster);
    return *letztes;
}

std::vector<char> getLiteralChars(const std::string& muster) {
    std::vector<char> literale;
    for (const char zeichen : ohneQuotiertesT(muster)) {
        if (kMusterBuchstaben.find(zeichen) == std::string_view::npos) {
            literale.push_back(zeichen);
        }
    }
    return literale;
}

std::string patternRegexText(const std::string& muster) {
    std::string text = ohneQuotiertesT(muster);
    text = StringUtil::replaceChars(text, getLiteralChars(text), "(.)");
    for (const auto& [token, gruppe] : kTokenGruppen) {
        text = StringUtil::replaceAll(std::move(text), token, gruppe);
    }
    return text;
}

Regex buildPatternRegex(const std::string& muster) {
    return Regex(patternRegexText(muster));
}

std::vector<char> getPartLetters(const std::string& muster) {
    if (muster == "yyyy") {
        return {'y'};
    }
    const auto position = [&muster](const char* token, bool ersterBuchstabeGenuegt) {
        const auto stelle = muster.find(token);
        return stelle != std::string::npos || !ersterBuchstabeGenuegt ? stelle
                                                                      : muster.find(token[0]);
    };
    std::vector<std::pair<std::size_t, char>> gefunden = {
        {position("dd", true), 'd'},  {position("MM", true), 'M'},  {position("yyyy", false), 'y'},
        {position("HH", false), 'H'}, {position("mm", false), 'm'}, {position("ss", false), 's'},
    };
    std::stable_sort(gefunden.begin(), gefunden.end());
    std::vector<char> buchstaben;
    for (const auto& [stelle, buchstabe] : gefunden) {
        if (stelle != std::string::npos) {
            buchstaben.push_back(buchstabe);
        }
    }
    return buchstaben;
}

}  // namespace talvekrules_42_0
