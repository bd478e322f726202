/*
 * Draws one element of a page description onto the current page of a PDF. The page variables are
 * replaced first, so measuring and wrapping work on the text really printed, and the element's
 * class then selects the way of drawing. Positions and widths are in millimetres, font sizes in
 * points, and y grows downwards with text placed by its baseline. Wrapped text passes through
 * paragraphs, words and, if need be, single characters before each line is aligned and written.
 * Nothing is remembered between calls.
 */
#include "print/Zeichner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace varo::host::druck {

namespace {

// An inch has 72 points and 25.4 mm, so a point is about 0.353 mm. At 12 points the line distance
// becomes 12 * 1.2 * 0.353 = 5.08 mm and the capital height 3.05 mm.
constexpr double kMillimeterProPunkt = 25.4 / 72.0;
/// Baseline to baseline, as a multiple of the font size.
constexpr double kZeilenabstand = 1.2;
/// The height of capitals over the baseline, as a multiple of the font size.
constexpr double kVersalhoehe = 0.72;
constexpr double kPi = 3.14159265358979323846;

// Text without a colour is written with 0.0. The rectangle in zeichne passes the optional itself
// on, so a missing colour stays distinguishable there.
double farbeVon(const Element& element) {
    return element.farbe.value_or(0.0);
}

/// The longest start of `wort` (from byte `von`) that fits `breite`, cut only between UTF-8
/// characters, and at least one character so that the text always advances.
std::size_t passendeLaenge(const PdfDokument& pdf, const Element& element, const std::string& wort,
                           std::size_t von) {
    std::size_t laenge = 0;
    for (std::size_t ende = von + 1; ende <= wort.size(); ++ende) {
        // An end just before a continuation byte would split a character. For "aä", three bytes
        // long, only the ends 1 and 3 are tried.
        if (ende < wort.size() && (static_cast<unsigned char>(wort[ende]) & 0xC0) == 0x80) {
            continue;
        }
        // The first character is accepted unmeasured. Were 0 returned for a very narrow element,
        // the loop in umbrecheAbsatz would never end.
        if (laenge > 0 && pdf.textbreite(wort.substr(von, ende - von), element.fontgroesse,
                                         element.fett) > element.breite) {
            break;
        }
        laenge = ende - von;
    }
    return laenge;
}

/// Splits a paragraph at blanks into lines of at most the element's width; a word wider than
/// that is broken between characters.
void umbrecheAbsatz(const PdfDokument& pdf, const Element& element, const std::string& absatz,
                    std::vector<std::string>& zeilen) {
    std::string zeile;
    std::size_t pos = 0;
    while (pos <= absatz.size()) {
        std::size_t ende = absatz.find(' ', pos);
        if (ende == std::string::npos) {
            ende = absatz.size();
        }
        const std::string wort = absatz.substr(pos, ende - pos);
        std::string laenger = zeile;
        // The blank is added only behind existing text. Double blanks enclose an empty word and so
        // survive inside a line, but blanks at a line's start vanish: " a" becomes "a".
        if (!laenger.empty()) {
            laenger += ' ';
        }
        laenger += wort;
        if (pdf.textbreite(laenger, element.fontgroesse, element.fett) <= element.breite) {
            zeile = std::move(laenger);
        } else {
            if (!zeile.empty()) {
                zeilen.push_back(zeile);
            }
            std::size_t von = 0;
            // Cuts off full lines until the rest fits. With characters 2 mm wide and a width of 5
            // mm, "abcde" yields the lines "ab" and "cd"; "e" stays in `zeile`, where the next
            // word can join it.
            while (von < wort.size() && pdf.textbreite(wort.substr(von), element.fontgroesse,
                                                       element.fett) > element.breite) {
                const std::size_t stueck = passendeLaenge(pdf, element, wort, von);
                zeilen.push_back(wort.substr(von, stueck));
                von += stueck;
            }
            zeile = wort.substr(von);
        }
        pos = ende + 1;
    }
    // Pushed even when empty, so that a blank paragraph still takes up one line.
    zeilen.push_back(zeile);
}

std::vector<std::string> zeilenVon(const PdfDokument& pdf, const Element& element,
                                   const std::string& text) {
    std::vector<std::string> zeilen;
    // Without wrapping, or without a width to wrap to, the text stays a single entry, line breaks
    // included.
    if (!element.textumbruch || element.breite <= 0) {
        zeilen.push_back(text);
        return zeilen;
    }
    std::size_t pos = 0;
    // The comparison includes the end of the text, so "a\n" gives "a" and an empty line, and an
    // empty text gives one empty line.
    while (pos <= text.size()) {
        std::size_t ende = text.find('\n', pos);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        std::string absatz = text.substr(pos, ende - pos);
        if (!absatz.empty() && absatz.back() == '\r') {
            absatz.pop_back();
        }
        umbrecheAbsatz(pdf, element, absatz, zeilen);
        pos = ende + 1;
    }
    return zeilen;
}

double startX(const PdfDokument& pdf, const Element& element, const std::string& zeile) {
    const double frei = element.breite - pdf.textbreite(zeile, element.fontgroesse, element.fett);
    switch (element.ausrichtung) {
        case Ausrichtung::kMitte:
            return element.x + frei / 2;
        case Ausrichtung::kRechts:
            return element.x + frei;
        case Ausrichtung::kLinks:
            break;
    }
    return element.x;
}

void zeichneText(PdfDokument& pdf, const Element& element, const std::string& text) {
    const std::vector<std::string> zeilen = zeilenVon(pdf, element, text);
    const double abstand = element.fontgroesse * kZeilenabstand * kMillimeterProPunkt;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const double x = element.breite > 0 ? startX(pdf, element, zeilen[i]) : element.x;
        pdf.schreibe(x, element.y + static_cast<double>(i) * abstand, zeilen[i],
                     element.fontgroesse, element.fett, farbeVon(element), 0,
                     element.unterstrichen);
    }
    // Drawn after the lines because its height depends on their number; it exceeds `hoehe` when
    // the text needs more. The top lies a capital height and `rand` above the first baseline: at
    // 12 points, y = 100 and `rand` 0.5 that is about 96.45.
    if (element.rahmen && element.breite > 0) {
        const double oben =
            element.y - element.fontgroesse * kVersalhoehe * kMillimeterProPunkt - element.rand;
        const double hoehe =
            std::max(element.hoehe, static_cast<double>(zeilen.size()) * abstand + element.rand);
        pdf.rechteck(element.x, oben, element.breite, hoehe, element.rand, std::nullopt);
    }
}

/// Centred on the element's point along and across the turned baseline.
void zeichneFreienText(PdfDokument& pdf, const Element& element, const std::string& text) {
    // Computes where the baseline must start for the text's middle to fall on the point. With half
    // sizes of 20 and 1.5 and the point (100, 100), 0 degrees starts at (80, 101.5) and 90 degrees
    // at (101.5, 120), from where the text runs upwards.
    const double bogen = element.winkel * kPi / 180.0;
    const double halbeBreite = pdf.textbreite(text, element.fontgroesse, element.fett) / 2;
    const double halbeHoehe = element.fontgroesse * kVersalhoehe * kMillimeterProPunkt / 2;
    // The page's y runs downwards, so the turn is mirrored there.
    const double x = element.x - halbeBreite * std::cos(bogen) + halbeHoehe * std::sin(bogen);
    const double y = element.y + halbeBreite * std::sin(bogen) + halbeHoehe * std::cos(bogen);
    pdf.schreibe(x, y, text, element.fontgroesse, element.fett, farbeVon(element), element.winkel,
                 element.unterstrichen);
}

}  // namespace

void zeichne(PdfDokument& pdf, const Element& element, const Drucktext& text, int seite,
             int anzahl) {
    const std::string inhalt = text.fuerSeite(seite, anzahl, element.ersetzeSeitenzahlen);
    // There is no default branch, so a compiler can warn when a class is added to the enumeration
    // but not handled here.
    switch (element.klasse) {
        case Elementklasse::kText:
            zeichneText(pdf, element, inhalt);
            break;
        case Elementklasse::kZeile:
            // Width, alignment and wrapping play no part for this class; the text starts exactly
            // at the element's point.
            pdf.schreibe(element.x, element.y, inhalt, element.fontgroesse, element.fett,
                         farbeVon(element), 0, element.unterstrichen);
            break;
        case Elementklasse::kTextFrei:
            zeichneFreienText(pdf, element, inhalt);
            break;
        case Elementklasse::kRechteck:
            pdf.rechteck(element.x, element.y, element.breite, element.hoehe, element.rand,
                         element.farbe);
            break;
        case Elementklasse::kLaufdatenbereich:
            break;
    }
}

}  // namespace varo::host::druck
