/*
 * Checks VAT identification numbers with a country prefix, and German ones without it, by form and
 * length before asking the country's validator from the registry. Both verifiers end in the same
 * helper, which receives the number without its prefix; the German one supplies "DE" itself.
 */
#include "rules/verifiers/ustid/UStIdNrVerifier.h"

#include "rules/verifiers/Muster.h"
#include "rules/verifiers/vat/UstIdNrValidatorRegistry.h"

namespace talvekrules_42_0 {

namespace {

bool bestehtNationaleRegel(const std::string& code, const std::string& nummer) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(code);
    // A prefix without a registered validator fails, which verify reports as 905.
    return validator != nullptr && validator->isValid(nummer);
}

}  // namespace

const UStIdNrVerifier* UStIdNrVerifier::getInstance() {
    static const UStIdNrVerifier instanz;
    return &instanz;
}

int UStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Only Dutch numbers may hold '+' and '*'.
    static const Regex form("[A-Z]{2}[a-zA-Z0-9\\+\\*]*", 0);
    static const Regex formOhneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*", 0);
    if (!passt(form, wert)) {
        return 901;
    }
    // The form match guarantees the two prefix letters, so both substrings are valid.
    const std::string code = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    // German numbers have one fixed length and a code of their own; for other prefixes 5 to 12
    // characters are allowed, both ends included.
    if (code == "DE") {
        if (nummer.size() != 9) {
            return 902;
        }
    } else if (nummer.size() < 5) {
        return 903;
    } else if (nummer.size() > 12) {
        return 904;
    }
    // Length is judged first, so "FR+1" gives 903, not 905.
    if (code != "NL" && !passt(formOhneSonderzeichen, wert)) {
        return 905;
    }
    return bestehtNationaleRegel(code, nummer) ? 0 : 905;
}

const DeutscheUStIdNrVerifier* DeutscheUStIdNrVerifier::getInstance() {
    static const DeutscheUStIdNrVerifier instanz;
    return &instanz;
}

int DeutscheUStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Regex neunZiffern("[1-9]{1}[0-9]{8}", 0);
    // Testing the size first separates the codes: "012345678" has the right length and gives 1102.
    if (wert.size() != 9) {
        return 1101;
    }
    if (!passt(neunZiffern, wert)) {
        return 1102;
    }
    return bestehtNationaleRegel("DE", wert) ? 0 : 1103;
}

}  // namespace talvekrules_42_0
