// The number check counts digits where its definition matches patterns. Here every step that a
// pattern decides is taken through the compiled patterns instead, and both must report the same
// key for every value of a large generated set.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/model/numbers/RationalNumber.h"
#include "rules/model/text/Regex.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

/// The check of a number value as its definition states it, through the pattern wrapper.
class MusterPruefung {
public:
    // The patterns are compiled once here and reused by every call of key(). A pattern the format
    // has no need of stays null, and stellen() takes a null pattern as "no limit".
    MusterPruefung(const ZahlParameter& p, char d) : p_(p), d_(d) {
        const bool komma = d != '.';
        // A bare dot would match any character in a pattern, so it is escaped. The comma stands
        // for itself.
        const std::string s = komma ? "," : "\\.";
        // With a maximum set, a minimum of 0 or -1 means the same: decimals are optional. For
        // N=-1, M=2 this gives n_=0, so "1" and "1,25" both pass while "1,255" does not.
        n_ = (p.Nachkommastellen == 0 || p.Nachkommastellen == -1) && p.MaxNachkommastellen >= 1
                 ? 0
                 : p.Nachkommastellen;
        m_ = p.MaxNachkommastellen;
        plus_ = regex("[+][0-9]+(" + s + "[0-9]+)?");
        form_ = regex("[-]?[0-9]+(" + s + "[0-9]+)?");
        const std::string n = std::to_string(n_);
        const std::string m = std::to_string(m_);
        // The branches depend on the normalised n_. N=2, M=-1 asks for exactly two decimals, N=0,
        // M=2 for up to two with the separator optional, and N=1, M=3 for one to three. N=3, M=0
        // fits no branch: a separator is then required, but the number of decimals is left open.
        if (n_ >= 1 && m_ == -1) {
            nachkomma_ = regex("[-]?[0-9]+" + s + "[0-9]{" + n + "}");
        } else if (m_ >= 1 && n_ == 0) {
            nachkomma_ = regex("[-]?[0-9]+(" + s + "[0-9]{0," + m + "})?");
        } else if (m_ >= 1 && n_ >= 1) {
            nachkomma_ = regex("[-]?[0-9]+" + s + "[0-9]{" + n + "," + m + "}");
        }
        const int v = p.Vorkommastellen;
        // A format without digits before the separator admits the integer part 0 alone.
        if (v >= 0) {
            // With V=0, "0,5" and "-0,5" pass but "00,5" does not, as a single zero is matched.
            // With V=3 one to three digits pass, leading zeros included. A V of -1 leaves
            // vorkomma_ null.
            vorkomma_ = regex(v == 0 ? "[-]?0" : "[-]?[0-9]{1," + std::to_string(v) + "}");
        }
    }

    /// The key of the first error, empty for a valid value.
    std::string key(const std::string& w) const {
        // The order decides which key is reported when a value has several faults. form() also has
        // to run first, because the later steps build a RationalNumber from the text and read its
        // first character without checking for an empty one.
        for (const auto schritt : {&MusterPruefung::form, &MusterPruefung::vorzeichen,
                                   &MusterPruefung::stellen, &MusterPruefung::wert}) {
            std::string key = (this->*schritt)(w);
            if (!key.empty()) {
                return key;
            }
        }
        return "";
    }

private:
    /// Plus sign, shape and the number of digits.
    std::string form(const std::string& w) const {
        // The plus sign is tested before the general shape, which does not know it. "+1" therefore
        // gets its own key, while "+-1" matches neither pattern and counts as invalid characters.
        if (passt(*plus_, w)) {
            return "zahlMitPlus";
        }
        if (!passt(*form_, w)) {
            return "zahlHatUngueltigeZeichen";
        }
        // Only digits count towards the limit of 15, on both sides of the separator and with
        // leading zeros. "1234567890,12345" has 16 characters but 15 digits and passes, whereas
        // "1234567890123456" is refused.
        std::string ziffern;
        for (const char c : w) {
            if (c != '-' && c != d_) {
                ziffern += c;
            }
        }
        return ziffern.size() > 15 ? "stelligkeitZuLang" : "";
    }

    // Decides what a minus means, above all before a zero. If zero and sign are both allowed, "-0"
    // is still an error of its own. If only the sign is allowed, "-0" passes here and wert() later
    // reports the zero. If no sign is allowed, "-0" is reported as a sign error, except in a money
    // format without zero, where the zero takes precedence.
    std::string vorzeichen(const std::string& w) const {
        const bool z = RationalNumber(w) == 0;
        // form() has admitted a minus in first place only, so finding one anywhere means a leading
        // sign.
        const bool minus = w.find('-') != std::string::npos;
        if (z && p_.NullErlaubt && p_.Vorzeichen && minus) {
            return "zahlNullEnthaeltVorzeichen";
        }
        if (!p_.Vorzeichen && minus) {
            return z && !p_.NullErlaubt && p_.Geldbetrag ? "zahlIstNull" : "zahlMitVorzeichen";
        }
        return "";
    }

    /// The separator and the digits on both of its sides.
    std::string stellen(const std::string& w) const {
        const bool trenner = w.find(d_) != std::string::npos;
        // After normalisation n_=0 with m_ at 0 or -1 means whole numbers only. An n_ of -1 does
        // not get here, so a format without any limits accepts the separator.
        if (n_ == 0 && m_ <= 0 && trenner) {
            return "zahlHatDezimalTrenner";
        }
        // This comes before the pattern, which would also refuse "12" for N=2 but under the key
        // for a wrong number of decimals.
        if (n_ >= 1 && !trenner) {
            return "zahlOhneDezimalTrenner";
        }
        if (nachkomma_ && !passt(*nachkomma_, w)) {
            return "zahlFalscheAnzahlNachkommastellen";
        }
        // Without a separator find() returns npos, and substr then yields the whole text. The sign
        // stays in the part, which is why the pattern allows for it: "-999.99" is matched as
        // "-999".
        if (vorkomma_ && !passt(*vorkomma_, w.substr(0, w.find(d_)))) {
            return "zahlZuvieleVorkommastellen";
        }
        return "";
    }

    /// Zero, leading zeros, length and range.
    std::string wert(const std::string& w) const {
        const RationalNumber r(w);
        if (r == 0 && !p_.NullErlaubt) {
            return "zahlIstNull";
        }
        const std::size_t pos = w[0] == '-' ? 1 : 0;
        // A zero is leading only if another digit follows it. "01", "-01" and "00" are refused,
        // while "0" and "0,5" pass.
        if (!p_.FuehrendeNullen && pos + 1 < w.size() && w[pos] == '0' && w[pos + 1] != d_) {
            return "zahlHatFuehrendeNullen";
        }
        // The length is that of the text, so sign and separator count: "-1,5" has length 4.
        const auto laenge = static_cast<int>(w.size());
        if (p_.MinLaenge != -1 && laenge < p_.MinLaenge) {
            return "zahlZuKurz";
        }
        if (p_.MaxLaenge != -1 && laenge > p_.MaxLaenge) {
            return "zahlZuLang";
        }
        // Both limits are inclusive. With the range -1.5 to 10 used below, "-1,5" and "10" pass.
        // An empty limit text switches the comparison off.
        if (*p_.MinWert != '\0' && RationalNumber(std::string(p_.MinWert)) > r) {
            return "zahlZuKlein";
        }
        if (*p_.MaxWert != '\0' && RationalNumber(std::string(p_.MaxWert)) < r) {
            return "zahlZuGross";
        }
        return "";
    }

    static std::shared_ptr<Regex> regex(const std::string& muster) {
        return std::make_shared<Regex>(muster, 0);
    }
    static bool passt(const Regex& regex, const std::string& wert) {
        RegexMatcher matcher(regex, wert);
        return matcher.matchesWhole();
    }

    ZahlParameter p_;
    char d_;
    // The minimum after normalisation, which may differ from p_.Nachkommastellen; the steps must
    // use this one.
    int n_;
    int m_;
    std::shared_ptr<Regex> plus_;
    std::shared_ptr<Regex> form_;
    std::shared_ptr<Regex> nachkomma_;
    std::shared_ptr<Regex> vorkomma_;
};

/// Every text of up to four characters over digits, both separators and both signs, random
/// longer ones, and a few chosen ones.
std::vector<std::string> werte() {
    // Six characters over four lengths give 6 + 36 + 216 + 1296 = 1554 texts. Each round extends
    // the texts of the round before by one character; the empty start text is not listed itself.
    const std::string zeichen = "01-+,.";
    std::vector<std::string> liste;
    std::vector<std::string> stufe = {""};
    for (int laenge = 1; laenge <= 4; ++laenge) {
        std::vector<std::string> naechste;
        for (const std::string& anfang : stufe) {
            for (const char c : zeichen) {
                naechste.push_back(anfang + c);
            }
        }
        liste.insert(liste.end(), naechste.begin(), naechste.end());
        // The move has to follow the insertion into liste, which still copies from naechste.
        stufe = std::move(naechste);
    }
    // The fixed seed and the plain modulo give the same values on every platform. The standard
    // distributions would not, as their results depend on the library.
    std::mt19937 zufall(5122);
    for (int i = 0; i < 2000; ++i) {
        // Five to ten characters, so these texts start where the complete set ends.
        std::string wert(5 + zufall() % 6, '0');
        for (char& c : wert) {
            // Four of the 18 characters are zeros, which makes leading zeros and zero values more
            // frequent.
            c = "0000123456789-+,.x"[zufall() % 18];
        }
        liste.push_back(std::move(wert));
    }
    for (const char* wert :
         {"", "1234567890,12345", "123456789012345", "1234567890123456", "-0000000000000001", "12a",
          " 1", "1 ", "1\n", "\xc3\xa4", "1,2,3", "9999,999", "-999.99", "0,0001", "100000"}) {
        liste.emplace_back(wert);
    }
    return liste;
}

// The initialiser is positional, so its order must follow the members of ZahlParameter. The flags
// come first there, unlike in this parameter list.
ZahlParameter zahl(int v, int n, int m, bool vorzeichen, bool nullErlaubt, bool fuehrendeNullen,
                   bool geld) {
    return ZahlParameter{
        vorzeichen, nullErlaubt, fuehrendeNullen, 0, v, n, m, -1, -1, -1, -1, geld, {}, "", ""};
}

TEST(ZahlMuster, ZaehlenUndMusterMeldenDasselbe) {
    struct Stellen {
        int v, n, m;
    };
    const Stellen stellen[] = {{-1, -1, -1}, {3, -1, -1}, {0, -1, -1}, {2, 0, -1}, {-1, 2, -1},
                               {-1, 0, 2},   {-1, 1, 3},  {-1, 2, 2},  {4, 2, -1}, {1, -1, 2},
                               {-1, 3, 0},   {0, 0, 2},   {1, 1, 1}};
    std::vector<ZahlParameter> formate;
    for (const Stellen& s : stellen) {
        // The four sets of flags lead "-0" through the different outcomes of vorzeichen(): zero
        // with a sign, zero in a money format, no complaint, and a forbidden sign.
        formate.push_back(zahl(s.v, s.n, s.m, true, true, true, false));
        formate.push_back(zahl(s.v, s.n, s.m, false, false, false, true));
        formate.push_back(zahl(s.v, s.n, s.m, true, false, false, true));
        formate.push_back(zahl(s.v, s.n, s.m, false, true, true, false));
    }
    ZahlParameter grenzen = zahl(-1, -1, 2, true, true, true, false);
    grenzen.MinLaenge = 2;
    grenzen.MaxLaenge = 4;
    grenzen.MinWert = "-1.5";
    grenzen.MaxWert = "10";
    formate.push_back(grenzen);

    // The 13 digit settings with four sets of flags plus the one with limits make 53 formats. With
    // 3569 values and two separators that is 378314 comparisons.
    const std::vector<std::string> alle = werte();
    for (const char d : {',', '.'}) {
        test::PruefUmgebung umgebung(test::darstellung({{"DezimalTrenner", std::string(1, d)}}));
        for (const ZahlParameter& p : formate) {
            const FormatDefinitionZahl format(p);
            const MusterPruefung muster(p, d);
            for (const std::string& wert : alle) {
                // ASSERT ends the test at the first difference, since one deviation would
                // otherwise repeat over thousands of values. The message carries the settings that
                // tell the formats apart, save the limits.
                ASSERT_EQ(umgebung.pruefe(format, wert).key(), muster.key(wert))
                    << "'" << wert << "' d=" << d << " V=" << p.Vorkommastellen
                    << " N=" << p.Nachkommastellen << " M=" << p.MaxNachkommastellen
                    << " vorzeichen=" << int(p.Vorzeichen) << " null=" << int(p.NullErlaubt)
                    << " fuehrend=" << int(p.FuehrendeNullen) << " geld=" << int(p.Geldbetrag);
            }
        }
    }
}

TEST(ZahlMuster, NichtUebersetzbareMusterWerfenDieMeldungDesWrappers) {
    struct Fall {
        int v, n, m;
        char d;
        const char* wert;
        const char* meldung;
    };
    // Each value passes the steps before its pattern, or the pattern would not be reached: "1,23"
    // has the separator that N=3 demands. The repetition {3,2} fails because its bounds are
    // reversed, the others because of the size of the count.
    const Fall faelle[] = {
        {-1, 3, 2, ',', "1,23", "Pattern [-]?[0-9]+,[0-9]{3,2} nicht valide"},
        {-1, 3, 2, '.', "1.23", "Pattern [-]?[0-9]+\\.[0-9]{3,2} nicht valide"},
        {-1, 70000, -1, ',', "1,5", "Pattern [-]?[0-9]+,[0-9]{70000} nicht valide"},
        {70000, -1, -1, ',', "15", "Pattern [-]?[0-9]{1,70000} nicht valide"},
    };
    for (const Fall& f : faelle) {
        // Construction stands outside the try block, so the format itself must be creatable with
        // such settings. The error is due only when a value is checked.
        const FormatDefinitionZahl format(zahl(f.v, f.n, f.m, true, true, true, false));
        test::PruefUmgebung umgebung(test::darstellung({{"DezimalTrenner", std::string(1, f.d)}}));
        try {
            umgebung.pruefe(format, f.wert);
            ADD_FAILURE() << f.meldung;
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ(fehler.what(), f.meldung);
        }
        // Values refused before the pattern's step do not reach it.
        EXPECT_EQ(umgebung.pruefe(format, "x").key(), "zahlHatUngueltigeZeichen");
    }
}

}  // namespace
}  // namespace talvekrules_42_0
