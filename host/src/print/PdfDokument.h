#pragma once

#include <optional>
#include <string>

#include <hpdf.h>

namespace varo::host::druck {

/// A PDF of A4 pages being drawn with libharu's standard fonts Helvetica and Helvetica-Bold in
/// code page 1252, so that umlauts, ß and € print and can be extracted again. Lengths are
/// millimetres from the sheet's top left corner, font sizes points; texts are UTF-8. One thread
/// at a time.
class PdfDokument {
public:
    /// A blank page is the first to draw on.
    PdfDokument();
    ~PdfDokument();

    PdfDokument(const PdfDokument&) = delete;
    PdfDokument& operator=(const PdfDokument&) = delete;

    /// Draws on a new page from now on.
    void neueSeite();

    /// The width of `text` in millimetres.
    double textbreite(const std::string& text, double fontgroesse, bool fett) const;

    /// Prints `text` from `(x, y)` on its baseline, turned by `winkel` degrees anticlockwise
    /// about that point, in grey of `helligkeit` (0 black). An underline follows the baseline.
    void schreibe(double x, double y, const std::string& text, double fontgroesse, bool fett,
                  double helligkeit, double winkel, bool unterstrichen);

    /// Fills the rectangle in grey of `fuellung`, or draws its outline `rand` wide in black.
    void rechteck(double x, double y, double breite, double hoehe, double rand,
                  std::optional<double> fuellung);

    /// The finished PDF. Throws Vorlagenfehler when libharu failed on any call before.
    std::string speichere();

private:
    static void HPDF_STDCALL merkeFehler(HPDF_STATUS fehler, HPDF_STATUS detail, void* dokument);
    HPDF_Font font(bool fett) const { return fett ? fettFont : normalFont; }

    HPDF_Doc pdf = nullptr;
    HPDF_Page seite = nullptr;
    HPDF_Font normalFont = nullptr;
    HPDF_Font fettFont = nullptr;
    HPDF_STATUS fehler = HPDF_OK;
    HPDF_STATUS fehlerDetail = HPDF_OK;
};

}  // namespace varo::host::druck
