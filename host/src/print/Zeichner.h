#pragma once

#include "print/PdfDokument.h"
#include "print/Seitenbeschreibung.h"
#include "print/Variablen.h"

namespace varo::host::druck {

/// Draws `element` with its text on the current page, which is page `seite` of `anzahl`:
/// HaruDruckText wraps within its width when asked and aligns each line in it, HaruDruckZeile
/// prints one line, HaruDruckTextFrei centres its text on its point and turns it, and
/// HaruDruckRechteck outlines or fills its area. The running-data area draws nothing.
void zeichne(PdfDokument& pdf, const Element& element, const Drucktext& text, int seite,
             int anzahl);

}  // namespace varo::host::druck
