// The sender blocks of BaseFixation2: "export.absender.<n>.<line>" from data fields.

#include <optional>
#include <string>

#include "util/text/NumberText.h"
#include "util/text/StringConversion.h"
#include "util/text/StringUtils.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/BaseFixation2.h"
#include "varozab2/print/fixations/BaseFixation2Intern.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2::businesslogic {

namespace v = variablen;
using intern::kFehler;
using zab2::hostLog;

namespace {

/// The data fields of the print and the sender block they fill.
class Absenderblock {
public:
    // With `nummer` 2 the prefix is "export.absender.2", so `name(".name")` gives
    // "export.absender.2.name". `parameter` is dereferenced without a check and read only here, so
    // it must not be null but may go away once the block is built.
    Absenderblock(const DataSetServiceVARODataImpl& service, SimplyTypedMap* parameter,
                  SimplyTypedMap* exports, int nummer)
        : service(service),
          exports(exports),
          praefix("export.absender." + util::toString(nummer)),
          telefonPraefix(v::textVariable(*parameter, "absender.prefix.telefonnr")),
          emailPraefix(v::textVariable(*parameter, "absender.prefix.email")) {}

    /// The field's value; nothing when the data set has no such field (or the name is empty).
    std::optional<std::string> wert(const std::string& feldname) const {
        // The empty-name test lets callers pass "" for a field they do not have. It sees the
        // complete id only: with a prefix in front, an empty field name is still looked up, as the
        // prefix alone.
        BaseIntrusivePtr<DataField> feld;
        if (feldname.empty() || !service.findDataField(feldname, feld)) {
            return std::nullopt;
        }
        // A field that exists but holds no text gives an empty string, not nothing. The choices of
        // name and address form below rest on this difference: they ask whether the field exists,
        // not whether it is filled.
        return feld->getValue();
    }
    /// Appends a blank and the field's value when the field exists.
    void haengeAn(std::string& zeile, const std::string& feldname) const {
        // The blank is added even when the line or the value is empty: "" and "12" give " 12".
        // exportAbsenderAusDaten trims such blanks away, whereas exportAbsender writes its street
        // and postcode lines as they are.
        if (const auto w = wert(feldname)) {
            zeile += " " + *w;
        }
    }

    void setze(const char* zeile, std::string text) const {
        exports->setStringVariable(name(zeile), std::move(text));
    }
    std::string name(const char* zeile) const { return praefix + zeile; }
    const std::string& getTelefonPraefix() const { return telefonPraefix; }
    const std::string& getEmailPraefix() const { return emailPraefix; }

private:
    // Neither the service nor the exports are owned. Each export method therefore keeps its own
    // `service` pointer alive in a local declared before the block.
    const DataSetServiceVARODataImpl& service;
    SimplyTypedMap* exports;
    std::string praefix;
    std::string telefonPraefix;
    std::string emailPraefix;
};

// Each line name brings its own leading point, because the block prefix ends with the number.
constexpr const char* kUeberschrift = ".ueberschrift";
constexpr const char* kName = ".name";
constexpr const char* kStrasse = ".strasseMitHausNr";
constexpr const char* kPlzOrt = ".plzort";
constexpr const char* kTelefon = ".telefonnr";
constexpr const char* kEmail = ".email";

std::string trimmed(const std::string& text) {
    return util::trim(text, util::WHITESPACE);
}

void meldeOhneService() {
    hostLog(kFehler,
            "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
}

/// Postcode line and street line of one address form of exportAbsenderAusDaten.
struct Anschrift {
    // Both texts stay empty when none of the three address forms fits.
    std::string strasse;
    std::string plzOrt;
};

// The parts are joined untrimmed and the house number is taken as it stands, without the
// normalisation that exportAbsender applies. A house number without a street leaves a leading
// blank, which exportAbsenderAusDaten removes.
std::string strassenzeile(const Absenderblock& block, const std::string& idPraefix,
                          const AbsenderAnschriftfelder& form) {
    std::string zeile = block.wert(idPraefix + form.strasse).value_or(std::string());
    block.haengeAn(zeile, idPraefix + form.hausnummer);
    block.haengeAn(zeile, idPraefix + form.hausnummerZusatz);
    return zeile;
}

std::string plzOrtZeile(const Absenderblock& block, const std::string& idPraefix,
                        const AbsenderAnschriftfelder& form) {
    std::string zeile = block.wert(idPraefix + form.plz).value_or(std::string());
    block.haengeAn(zeile, idPraefix + form.ort);
    return zeile;
}

// The order of the tests is the order of precedence. An existing but empty postcode field in
// `form1` still selects `form1`, and `form2` and `form3` are then not consulted.
Anschrift anschriftAusDaten(const Absenderblock& block, const std::string& idPraefix,
                            const AbsenderAnschriftfelder& form1,
                            const AbsenderAnschriftfelder& form2,
                            const AbsenderAnschriftfelder& form3) {
    if (block.wert(idPraefix + form1.plz)) {
        return {strassenzeile(block, idPraefix, form1), plzOrtZeile(block, idPraefix, form1)};
    }
    if (block.wert(idPraefix + form2.plz)) {
        // Only this form puts a further field before the postcode: "D", "12345" and "Ort" give "D
        // 12345 Ort". Without it the line starts with a blank until the caller trims it.
        std::string plzOrt = block.wert(idPraefix + form2.vorPlz).value_or(std::string());
        block.haengeAn(plzOrt, idPraefix + form2.plz);
        block.haengeAn(plzOrt, idPraefix + form2.ort);
        return {strassenzeile(block, idPraefix, form2), plzOrt};
    }
    if (const auto postfach = block.wert(idPraefix + form3.postfach)) {
        // The box number belongs on the street line, as exportAbsender prints it.
        return {"Postfach " + *postfach, plzOrtZeile(block, idPraefix, form3)};
    }
    return {};
}

// An empty result tells exportAbsenderAusDaten to stop after the heading. That covers missing
// fields as well as a `namensart` outside 0 to 3.
std::string namenszeileAusDaten(const Absenderblock& block, int namensart,
                                const std::string& idPraefix, const AbsenderNamensfelder& namen) {
    switch (namensart) {
        case 0: {
            std::string zeile;
            // An existing but empty name1 already yields a blank, so the line no longer counts as
            // empty and the address is written too. With "A", "B" and "C" in name1, name4 and
            // name5 the result is "A B C".
            if (const auto teil = block.wert(idPraefix + namen.name1)) {
                zeile = *teil + " ";
            }
            if (const auto teil = block.wert(idPraefix + namen.name4)) {
                zeile += *teil;
            }
            block.haengeAn(zeile, idPraefix + namen.name5);
            return zeile;
        }
        case 1:
        case 3:
            return block.wert(idPraefix + namen.name5).value_or(std::string());
        case 2:
            return block.wert(idPraefix + namen.name2).value_or(std::string());
        default:
            return {};
    }
}

}  // namespace

bool BaseFixation2::exportAbsender(
    FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports, int nummer,
    const std::string& ueberschrift, const std::string& name1, const std::string& name2,
    const std::string& name3, const std::string& strasse, const std::string& hausnummer,
    const std::string& hausnummerZusatz, const std::string& plz, const std::string& ort,
    const std::string& zusatz, const std::string& plz2, const std::string& postfach,
    const std::string& postfachPlz, const std::string& ort2, const std::string& plz3,
    const std::string& telefon, const std::string& email) {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        meldeOhneService();
        return false;
    }
    // The block refers to `*service`, so it may be built only after the service was obtained.
    const Absenderblock block(*service, parameter, exports, nummer);
    const auto ersterName = block.wert(name1);
    const auto dritterName = block.wert(name3);
    // This test comes before the first write, so a false answer leaves the exports untouched and
    // the caller can fill the same block from other fields. A name2 on its own is not enough.
    if (!ersterName && !dritterName) {
        return false;
    }

    // The line keeps the blank after the first name unless a third part is trimmed in.
    std::string namenszeile = ersterName ? *ersterName + " " : std::string();
    namenszeile += block.wert(name2).value_or(std::string());
    // With only name3 = "C" the line is first "" + " " + "C", and the trimming removes the leading
    // blank. With all three parts "A", "B", "C" it becomes "A B C".
    if (dritterName) {
        namenszeile = trimmed(namenszeile + " " + *dritterName);
    }
    block.setze(kName, namenszeile);
    block.setze(kUeberschrift, ueberschrift);

    std::string strassenzeile = block.wert(strasse).value_or(std::string());
    if (const auto nummerText = block.wert(hausnummer)) {
        strassenzeile += " " + util::normalizeNumberString(*nummerText);
    }
    block.haengeAn(strassenzeile, hausnummerZusatz);

    std::string plzOrt;
    // The first existing field of `plz`, `plz2`, `plz3` and `postfach` decides, even when it is
    // empty. A post-office box is therefore printed only when none of the three postcode fields
    // exists.
    if (const auto p = block.wert(plz)) {
        plzOrt = *p;
        block.haengeAn(plzOrt, ort);
    } else if (const auto p2 = block.wert(plz2)) {
        plzOrt = *p2;
        block.haengeAn(plzOrt, ort);
        // Only the `plz2` form carries the addition: "12345", "Ort" and "Teil" give "12345 Ort
        // Teil".
        block.haengeAn(plzOrt, zusatz);
    } else if (const auto p3 = block.wert(plz3)) {
        plzOrt = *p3;
        // `ort2` wins as soon as its field exists, even with an empty value; otherwise the town of
        // the first form is used.
        block.haengeAn(plzOrt, block.wert(ort2) ? ort2 : ort);
    } else if (const auto fach = block.wert(postfach)) {
        // The assignment replaces the street and house number put together above, so a box "1234"
        // leaves just "Postfach 1234" on the street line.
        strassenzeile = "Postfach " + *fach;
        plzOrt = block.wert(postfachPlz).value_or(std::string());
        block.haengeAn(plzOrt, block.wert(ort2) ? ort2 : ort);
    }
    // An empty street line is left out of the exports, while the postcode line below is written in
    // every case, possibly empty.
    if (!strassenzeile.empty()) {
        block.setze(kStrasse, strassenzeile);
    }
    block.setze(kPlzOrt, plzOrt);

    // Telephone and e-mail go through exportDataField rather than `setze`, which is why they need
    // the full variable name and the text prefix. The `true` marks the field as optional.
    exportDataField(state, telefon, exports, block.name(kTelefon), true, block.getTelefonPraefix());
    if (!email.empty()) {
        exportDataField(state, email, exports, block.name(kEmail), true, block.getEmailPraefix());
    }
    return true;
}

// Overrides keep the by-value records, of which the callee owns its copies.
// NOLINTBEGIN(performance-unnecessary-value-param)
void BaseFixation2::exportAbsenderAusDaten(
    FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports, int nummer,
    std::string ueberschrift, int namensart, std::string idPraefix, AbsenderNamensfelder namen,
    AbsenderAnschriftfelder form1, AbsenderAnschriftfelder form2, AbsenderAnschriftfelder form3) {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        meldeOhneService();
        return;
    }
    const Absenderblock block(*service, parameter, exports, nummer);
    // The heading is written before the name is known, so it stays in the exports when the method
    // returns early. exportAbsender, in contrast, writes nothing without a name.
    block.setze(kUeberschrift, std::move(ueberschrift));
    const std::string namenszeile = namenszeileAusDaten(block, namensart, idPraefix, namen);
    if (namenszeile.empty()) {
        return;
    }
    block.setze(kName, trimmed(namenszeile));

    const Anschrift anschrift = anschriftAusDaten(block, idPraefix, form1, form2, form3);
    // The test looks at the untrimmed line. Street fields that exist but are all empty can leave a
    // line of blanks, which passes and is then exported as an empty text.
    if (!anschrift.strasse.empty()) {
        block.setze(kStrasse, trimmed(anschrift.strasse));
    }
    block.setze(kPlzOrt, trimmed(anschrift.plzOrt));

    exportDataField(state, idPraefix + namen.telefon, exports, block.name(kTelefon), true,
                    block.getTelefonPraefix());
    // The bare field name is tested, since `idPraefix` + "" would not be empty and would be looked
    // up as a field.
    if (!namen.email.empty()) {
        exportDataField(state, idPraefix + namen.email, exports, block.name(kEmail), true,
                        block.getEmailPraefix());
    }
}
// NOLINTEND(performance-unnecessary-value-param)

void BaseFixation2::exportAbsenderEinfach(FormatState* state, SimplyTypedMap* parameter,
                                          SimplyTypedMap* exports, int nummer,
                                          const std::string& ueberschrift, const std::string& name,
                                          const std::string& strasse, const std::string& plz,
                                          const std::string& ort, const std::string& telefon,
                                          const std::string& email) {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        meldeOhneService();
        return;
    }
    const Absenderblock block(*service, parameter, exports, nummer);
    // Missing and empty fields are treated alike from here on, unlike in the two methods above.
    // Heading, name, street and postcode line are thus always written, if need be as empty texts.
    const auto lies = [&block](const std::string& feld) {
        return block.wert(feld).value_or(std::string());
    };
    const std::string plzWert = lies(plz);
    const std::string ortWert = lies(ort);
    block.setze(kUeberschrift, ueberschrift);
    block.setze(kName, lies(name));
    block.setze(kStrasse, lies(strasse));
    // An empty postcode leaves the town alone, without a leading blank; "12345" and "Ort" give
    // "12345 Ort".
    block.setze(kPlzOrt, plzWert.empty() ? ortWert : plzWert + " " + ortWert);
    // The value is read first and the prefix put before it only when there is one, so that a
    // prefix never stands alone: "Tel. " and "123" give "Tel. 123", an empty field gives no
    // variable.
    if (const std::string wert = lies(telefon); !wert.empty()) {
        block.setze(kTelefon, block.getTelefonPraefix() + wert);
    }
    if (const std::string wert = lies(email); !wert.empty()) {
        block.setze(kEmail, block.getEmailPraefix() + wert);
    }
}

}  // namespace varo::print2::businesslogic
