/*
 * Gives refused records one common wording; pflichtText relies on verwirfRecord not returning,
 * since a null must not reach its final conversion to std::string.
 */
#include "rules/metadata/RecordVertrag.h"

#include <stdexcept>

namespace talvekrules_42_0 {

void verwirfRecord(const std::string& record, const std::string& grund) {
    throw std::invalid_argument("Ungueltiger generierter Record " + record + ": " + grund);
}

std::string pflichtText(const char* text, const std::string& record, const char* feld) {
    if (text == nullptr) {
        verwirfRecord(record, std::string("der Text '") + feld + "' fehlt.");
    }
    return text;
}

}  // namespace talvekrules_42_0
