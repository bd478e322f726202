#pragma once

namespace talvekrules_42_0 {

/// Formal error ids, the numbers of the message templates of the error-text lookups. The number
/// format chooses among the ids 1 to 45 by table; the ids below have one meaning each.
struct FormalerFehler {
    static constexpr unsigned keinFehler = 0;
    static constexpr unsigned stelligkeitZuLang = 6;
    static constexpr unsigned stringZuKurz = 46;
    static constexpr unsigned stringZuLang = 47;
    static constexpr unsigned stringMitNewline = 48;
    static constexpr unsigned feldJaNeinFalsch = 49;
    static constexpr unsigned feldJaFalsch = 50;
    static constexpr unsigned datumFormatFalsch = 51;
    static constexpr unsigned datumVor1900 = 52;
    /// 53 to 62: a zero part of a date that its kind of partial date forbids.
    static constexpr unsigned datumTeilbekanntErste = 53;
    static constexpr unsigned datumTeilbekanntLetzte = 62;
    static constexpr unsigned datumBereichFormatFalsch = 63;
    static constexpr unsigned datumBereichNichtGueltig = 64;
    static constexpr unsigned datumBereichDatumFalsch = 65;
    static constexpr unsigned zuKleineLfdNummer = 66;
    static constexpr unsigned zuGrosseLfdNummer = 67;
    static constexpr unsigned zuKleineZeile = 68;
    static constexpr unsigned zuGrosseZeile = 69;
    static constexpr unsigned zuKleinerUsb = 70;
    static constexpr unsigned zuGrosserUsb = 71;
    static constexpr unsigned keinUsbAngegeben = 72;
    static constexpr unsigned usbAngegebenBeiMaxUsbNull = 73;
    static constexpr unsigned feldLeer = 74;
    static constexpr unsigned wertZuLang = 75;
    static constexpr unsigned fuehrendesBlank = 76;
    static constexpr unsigned nachfolgendesBlank = 77;
    static constexpr unsigned feldUnbekannt = 78;
    static constexpr unsigned zeichenNichtImZeichensatz = 79;
    static constexpr unsigned falscheAnzahlIndices = 80;
    static constexpr unsigned zuKleineKontextnummer = 81;
    static constexpr unsigned zuGrosseKontextnummer = 82;
    static constexpr unsigned feldPflicht = 83;    ///< no reporter in the runtime
    static constexpr unsigned wertEindeutig = 84;  ///< no reporter in the runtime
    static constexpr unsigned nurValueFeld = 85;   ///< no reporter in the runtime
    static constexpr unsigned stringFalschesMuster = 86;
    static constexpr unsigned letzteFormaleFehlerId = 86;
};

/// The category of every formal result entry.
inline constexpr const char* KATEGORIE_FormalePruefung = "formalePruefung";

/// The error keys under which check errors are reported, named after their texts.
struct FehlerKey {
    // Number format.
    static constexpr const char* zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    static constexpr const char* zahlZuLang = "zahlZuLang";
    static constexpr const char* zahlZuKurz = "zahlZuKurz";
    static constexpr const char* stelligkeitZuLang = "stelligkeitZuLang";
    static constexpr const char* zahlMitVorzeichen = "zahlMitVorzeichen";
    static constexpr const char* zahlMitPlus = "zahlMitPlus";
    static constexpr const char* zahlIstNull = "zahlIstNull";
    static constexpr const char* zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    static constexpr const char* zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static constexpr const char* zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static constexpr const char* zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static constexpr const char* zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    static constexpr const char* zahlFalscheAnzahlNachkommastellen =
        "zahlFalscheAnzahlNachkommastellen";
    static constexpr const char* zahlZuKlein = "zahlZuKlein";
    static constexpr const char* zahlZuGross = "zahlZuGross";

    // String, yes/no, date and date-range formats.
    static constexpr const char* stringZuKurz = "stringZuKurz";
    static constexpr const char* stringZuLang = "stringZuLang";
    static constexpr const char* stringMitNewline = "stringMitNewline";
    static constexpr const char* stringFalschesMuster = "stringFalschesMuster";
    static constexpr const char* feldJaNeinFalsch = "feldJaNeinFalsch";
    static constexpr const char* feldJaFalsch = "feldJaFalsch";
    static constexpr const char* datumFormatFalsch = "datumFormatFalsch";
    static constexpr const char* datumFalsch = "datumFalsch";
    static constexpr const char* datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
    static constexpr const char* datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static constexpr const char* datumBereichNichtGueltig = "datumBereichNichtGueltig";
    static constexpr const char* datumBereichDatumFalsch = "datumBereichDatumFalsch";

    // Formal check of a data set.
    static constexpr const char* zuKleineLfdNummer = "zuKleineLfdNummer";
    static constexpr const char* zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static constexpr const char* zuKleineZeile = "zuKleineZeile";
    static constexpr const char* zuGrosseZeile = "zuGrosseZeile";
    static constexpr const char* zuKleinerUsb = "zuKleinerUsb";
    static constexpr const char* zuGrosserUsb = "zuGrosserUsb";
    static constexpr const char* keinUsbAngegeben = "keinUsbAngegeben";
    static constexpr const char* usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
    static constexpr const char* feldLeer = "feldLeer";
    static constexpr const char* wertZuLang = "wertZuLang";
    static constexpr const char* fuehrendesBlank = "fuehrendesBlank";
    static constexpr const char* nachfolgendesBlank = "nachfolgendesBlank";
    static constexpr const char* feldUnbekannt = "feldUnbekannt";
    static constexpr const char* ZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
    static constexpr const char* falscheAnzahlIndices = "falscheAnzahlIndices";
    static constexpr const char* zuKleineKontextnummer = "zuKleineKontextnummer";
    static constexpr const char* zuGrosseKontextnummer = "zuGrosseKontextnummer";

    // Keys without a reporter in the runtime.
    static constexpr const char* mandatoryField = "mandatoryField";
    static constexpr const char* uniqueIndex = "uniqueIndex";
    static constexpr const char* solitaryIndex = "solitaryIndex";
    static constexpr const char* pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    static constexpr const char* pflichtFeldPruefung = "pflichtFeldPruefung";
    static constexpr const char* wertNurLeerzeichen = "wertNurLeerzeichen";
    static constexpr const char* datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static constexpr const char* datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
    static constexpr const char* datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
    static constexpr const char* datumBereichUmfasstMehrAlsEinJahr =
        "datumBereichUmfasstMehrAlsEinJahr";

    // Predefined field types.
    static constexpr const char* ungueltigeEmail = "ungueltigeEmail";
    static constexpr const char* ungueltigeBIC = "ungueltigeBIC";
    static constexpr const char* ungueltigeIBAN = "ungueltigeIBAN";
    static constexpr const char* ungueltigeBundesfinanzamtsnummer =
        "ungueltigeBundesfinanzamtsnummer";
    static constexpr const char* ungueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
    static constexpr const char* ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static constexpr const char* ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static constexpr const char* ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    static constexpr const char* ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr const char* ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
    static constexpr const char* ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
    static constexpr const char* ungueltigeIDNummer = "ungueltigeIDNummer";
    static constexpr const char* ungueltigesEinheitswertAktenzeichen =
        "ungueltigesEinheitswertAktenzeichen";
    /// An identification number that marks a test case; checks report it with result 2.
    static constexpr const char* testIDNummer = "testIDNummer";
};

}  // namespace talvekrules_42_0
