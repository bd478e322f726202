#pragma once

namespace talvekrules_42_0 {

/// The error ids that the verifiers of the predefined field types answer; 0 means valid. The
/// messages belong to the error-text lookups, keyed by the type's error key and the id.
struct VerifierFehler {
    static constexpr int KEIN_FEHLER = 0;

    static constexpr int BIC_FORM = 101;
    static constexpr int BIC_LAND = 102;

    static constexpr int BUFA_FORM = 201;
    static constexpr int BUFA_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER = 301;

    static constexpr int DATUM = 401;

    static constexpr int EMAIL = 501;

    static constexpr int IBAN_FORM = 601;
    static constexpr int IBAN_LAND = 602;
    static constexpr int IBAN_LANDESFORM = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;

    static constexpr int IDNR_ZIFFERN = 701;
    static constexpr int IDNR_VERTEILUNG = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;
    /// A valid number that begins with 0: reserved for test cases.
    static constexpr int IDNR_TESTNUMMER = 705;

    static constexpr int LAENDERKUERZEL = 801;

    static constexpr int USTIDNR_FORM = 901;
    static constexpr int USTIDNR_LAENGE_DE = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_UNGUELTIG = 905;

    static constexpr int STNR_FORM = 1001;
    static constexpr int STNR_FINANZAMT = 1002;
    static constexpr int STNR_BEZIRK = 1003;
    static constexpr int STNR_NEGATIVMUSTER = 1004;
    static constexpr int STNR_PRUEFZIFFER = 1005;

    static constexpr int DE_USTIDNR_LAENGE = 1101;
    static constexpr int DE_USTIDNR_ZIFFERN = 1102;
    static constexpr int DE_USTIDNR_UNGUELTIG = 1103;

    static constexpr int EWAZ_FORM = 1601;
    static constexpr int EWAZ_FINANZAMT = 1602;
    static constexpr int EWAZ_PRUEFZIFFER = 1603;
    static constexpr int EWAZ_KENNZIFFER = 1606;
};

}  // namespace talvekrules_42_0
