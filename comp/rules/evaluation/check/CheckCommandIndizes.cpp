/*
 * Tests where a value sits: the number of its indices, their lower and upper bounds, and its
 * sub-area number. Each test compares the identifier with the limits in its FeldInfo, reports the
 * first violation through meldePruefFehler and answers false, so one value yields at most one
 * report from here. The index tests build on each other and must keep their order; pruefeUsb is a
 * separate step that the caller runs for fields after them.
 */
#include <algorithm>
#include <vector>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/Pruefdurchlauf.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

using F = FormalerFehler;

std::string dezimal(long zahl) {
    return StringUtil::intToString(static_cast<int>(zahl));
}

}  // namespace

bool CheckCommand::pruefeIndizes(IErgebnis* sink, const IIdentifier& id, const FeldInfo& info) {
    // The count is tested first because pruefeObereGrenzen reads maxima at the positions of the
    // given indices; with unequal counts it could read past the end.
    return pruefeAnzahlIndizes(sink, id, info) && pruefeUntereGrenzen(sink, id) &&
           pruefeObereGrenzen(sink, id, info);
}

bool CheckCommand::pruefeAnzahlIndizes(IErgebnis* sink, const IIdentifier& id,
                                       const FeldInfo& info) {
    const std::size_t gegeben = id.getIndizes().size();
    const std::size_t erwartet = info.maxima->size();
    if (gegeben == erwartet) {
        return true;
    }
    meldePruefFehler(sink, id, F::falscheAnzahlIndices,
                     {{"<fieldPathName>", id.getName()},
                      {"<numberOfIndicesSpecified>", dezimal(static_cast<long>(gegeben))},
                      {"<numberOfIndicesExpected>", dezimal(static_cast<long>(erwartet))}});
    return false;
}

// Position 0 is the form's running number, the last the row, those between the instances of
// the groups on the way.
bool CheckCommand::pruefeUntereGrenzen(IErgebnis* sink, const IIdentifier& id) {
    const std::vector<int>& i = id.getIndizes();
    // A path without indices is valid here, provided the metadata expects none.
    if (i.empty()) {
        return true;
    }
    // With a single index, position 0 is also the last one; it is judged as running number, not as
    // row.
    if (i[0] < 1) {
        meldePruefFehler(sink, id, F::zuKleineLfdNummer, {});
        return false;
    }
    for (std::size_t k = 1; k < i.size(); ++k) {
        if (i[k] >= 1) {
            continue;
        }
        // With the indices 1, 0, 4 the zero stands at k = 1 and 2 is not the size 3, so a group
        // number is reported; with 1, 2, 0 it stands at k = 2 and the row is reported.
        if (k + 1 == i.size()) {
            meldePruefFehler(sink, id, F::zuKleineZeile, {});
        } else {
            meldePruefFehler(sink, id, F::zuKleineKontextnummer,
                             {{"<groupName>", getPfadPraefix(id.getName(), static_cast<int>(k))},
                              {"<groupIndexSpecified>", dezimal(i[k])}});
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeObereGrenzen(IErgebnis* sink, const IIdentifier& id,
                                      const FeldInfo& info) {
    const std::vector<int>& i = id.getIndizes();
    const std::vector<long>& maxima = *info.maxima;
    if (i.empty()) {
        return true;
    }
    if (i[0] > maxima[0]) {
        meldePruefFehler(sink, id, F::zuGrosseLfdNummer, {});
        return false;
    }
    // The maximum itself is still allowed. With the maxima 1, 5, 99 the indices 1, 6, 100 fail at
    // k = 1 with index 6 and maximum 5; the row is then no longer looked at.
    for (std::size_t k = 1; k < i.size(); ++k) {
        if (i[k] <= maxima[k]) {
            continue;
        }
        if (k + 1 == i.size()) {
            meldePruefFehler(sink, id, F::zuGrosseZeile, {});
        } else {
            meldePruefFehler(sink, id, F::zuGrosseKontextnummer,
                             {{"<groupName>", getPfadPraefix(id.getName(), static_cast<int>(k))},
                              {"<groupIndexSpecified>", dezimal(i[k])},
                              {"<maxGroupIndex>", dezimal(maxima[k])}});
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeUsb(IErgebnis* sink, const IIdentifier& id, const FeldInfo& feld) {
    const int maxUsb = feld.maxUsb;
    // Raised before the tests, so a field counts even if the sub-area number of this value turns
    // out wrong.
    hoechsterMaxUsb = std::max(hoechsterMaxUsb, maxUsb);
    const int usb = id.getUsb();
    unsigned fehler = F::keinFehler;
    // Both cases with USB_KEINE are settled before the range is tested, so a missing number gets
    // its own error and is not taken for one that is too small. With maxUsb 3 the numbers 1 to 3
    // pass, 0 is too small and 4 too large.
    if (maxUsb == USB_KEINE) {
        fehler = usb == USB_KEINE ? F::keinFehler : F::usbAngegebenBeiMaxUsbNull;
    } else if (usb == USB_KEINE) {
        fehler = F::keinUsbAngegeben;
    } else if (usb < 1) {
        fehler = F::zuKleinerUsb;
    } else if (usb > maxUsb) {
        fehler = F::zuGrosserUsb;
    }
    if (fehler == F::keinFehler) {
        return true;
    }
    meldePruefFehler(sink, id, fehler, {});
    return false;
}

}  // namespace talvekrules_42_0
