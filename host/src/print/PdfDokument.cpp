#include "print/PdfDokument.h"

#include <cmath>
#include <new>
#include <sstream>
#include <vector>

#include "print/Vorlagenfehler.h"
#include "print/Zeichensatz.h"

namespace varo::host::druck {

namespace {

constexpr double kPunkteProMillimeter = 72.0 / 25.4;
constexpr double kBlatthoehe = 297.0;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kKodierung = "WinAnsiEncoding";

HPDF_REAL punkte(double millimeter) {
    return static_cast<HPDF_REAL>(millimeter * kPunkteProMillimeter);
}

}  // namespace

void HPDF_STDCALL PdfDokument::merkeFehler(HPDF_STATUS fehler, HPDF_STATUS detail, void* dokument) {
    auto* selbst = static_cast<PdfDokument*>(dokument);
    // The end of the output stream is reported as an error, but only tells that all was read.
    if (selbst->fehler == HPDF_OK && fehler != HPDF_STREAM_EOF) {
        selbst->fehler = fehler;
        selbst->fehlerDetail = detail;
    }
}

PdfDokument::PdfDokument() : pdf(HPDF_New(&PdfDokument::merkeFehler, this)) {
    if (pdf == nullptr) {
        throw std::bad_alloc();
    }
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    normalFont = HPDF_GetFont(pdf, "Helvetica", kKodierung);
    fettFont = HPDF_GetFont(pdf, "Helvetica-Bold", kKodierung);
    neueSeite();
}

PdfDokument::~PdfDokument() {
    HPDF_Free(pdf);
}

void PdfDokument::neueSeite() {
    seite = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(seite, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
}

double PdfDokument::textbreite(const std::string& text, double fontgroesse, bool fett) const {
    const std::string bytes = nachCp1252(text);
    const HPDF_TextWidth breite =
        HPDF_Font_TextWidth(font(fett), reinterpret_cast<const HPDF_BYTE*>(bytes.data()),
                            static_cast<HPDF_UINT>(bytes.size()));
    return breite.width * fontgroesse / 1000.0 / kPunkteProMillimeter;
}

void PdfDokument::schreibe(double x, double y, const std::string& text, double fontgroesse,
                           bool fett, double helligkeit, double winkel, bool unterstrichen) {
    const std::string bytes = nachCp1252(text);
    const double bogen = winkel * kPi / 180.0;
    const auto cosinus = static_cast<HPDF_REAL>(std::cos(bogen));
    const auto sinus = static_cast<HPDF_REAL>(std::sin(bogen));
    const HPDF_REAL px = punkte(x);
    const HPDF_REAL py = punkte(kBlatthoehe - y);
    HPDF_Page_SetGrayFill(seite, static_cast<HPDF_REAL>(helligkeit));
    HPDF_Page_BeginText(seite);
    HPDF_Page_SetFontAndSize(seite, font(fett), static_cast<HPDF_REAL>(fontgroesse));
    HPDF_Page_SetTextMatrix(seite, cosinus, sinus, -sinus, cosinus, px, py);
    HPDF_Page_ShowText(seite, bytes.c_str());
    HPDF_Page_EndText(seite);
    if (unterstrichen) {
        const double laenge = punkte(textbreite(text, fontgroesse, fett));
        const double tiefe = fontgroesse * 0.12;
        HPDF_Page_SetGrayStroke(seite, static_cast<HPDF_REAL>(helligkeit));
        HPDF_Page_SetLineWidth(seite, static_cast<HPDF_REAL>(fontgroesse * 0.06));
        HPDF_Page_MoveTo(seite, static_cast<HPDF_REAL>(px + tiefe * sinus),
                         static_cast<HPDF_REAL>(py - tiefe * cosinus));
        HPDF_Page_LineTo(seite, static_cast<HPDF_REAL>(px + tiefe * sinus + laenge * cosinus),
                         static_cast<HPDF_REAL>(py - tiefe * cosinus + laenge * sinus));
        HPDF_Page_Stroke(seite);
    }
}

void PdfDokument::rechteck(double x, double y, double breite, double hoehe, double rand,
                           std::optional<double> fuellung) {
    if (fuellung) {
        HPDF_Page_SetGrayFill(seite, static_cast<HPDF_REAL>(*fuellung));
        HPDF_Page_Rectangle(seite, punkte(x), punkte(kBlatthoehe - y - hoehe), punkte(breite),
                            punkte(hoehe));
        HPDF_Page_Fill(seite);
        return;
    }
    // The outline lies inside the rectangle, so that its outer edge is where the page says.
    const double halb = rand / 2;
    HPDF_Page_SetGrayStroke(seite, 0);
    HPDF_Page_SetLineWidth(seite, punkte(rand));
    HPDF_Page_Rectangle(seite, punkte(x + halb), punkte(kBlatthoehe - y - hoehe + halb),
                        punkte(breite - rand), punkte(hoehe - rand));
    HPDF_Page_Stroke(seite);
}

std::string PdfDokument::speichere() {
    if (fehler == HPDF_OK) {
        HPDF_SaveToStream(pdf);
    }
    std::vector<HPDF_BYTE> puffer;
    if (fehler == HPDF_OK) {
        puffer.resize(HPDF_GetStreamSize(pdf));
        HPDF_UINT32 gelesen = static_cast<HPDF_UINT32>(puffer.size());
        HPDF_ResetStream(pdf);
        const HPDF_STATUS status = HPDF_ReadFromStream(pdf, puffer.data(), &gelesen);
        // The stream reports its end with the last bytes it hands out.
        if ((status != HPDF_OK && status != HPDF_STREAM_EOF) || gelesen != puffer.size()) {
            merkeFehler(status, 0, this);
        }
    }
    if (fehler != HPDF_OK) {
        std::ostringstream text;
        text << "Das PDF konnte nicht erzeugt werden, libharu-Fehler 0x" << std::hex << fehler
             << std::dec << " (" << fehlerDetail << ")";
        throw Vorlagenfehler(Druckfehler::kAusgabeGescheitert, text.str());
    }
    return {puffer.begin(), puffer.end()};
}

}  // namespace varo::host::druck
