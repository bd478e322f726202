#pragma once

#include <stdexcept>
#include <string>

#include "plugin2/IPluginContext.h"
#include "plugin2/ISteuerfall.h"
#include "varozab2/ergebnis/VorgangsErgebnis.h"

namespace varo::util::xml {
class XmlStreamWriter;
}  // namespace varo::util::xml

namespace varo::zab2 {

/// The default namespace of the result document "VaroBearbeiteVorgang".
inline constexpr const char* kVorgangsErgebnisNamespace =
    "http://talvek.example/VaroXML/1.0/VaroBearbeiteVorgang";

/// The result document of `ergebnis`: its error entries when the case asks for them, its hints
/// when the case asks for them, each up to the host's limit, and "Erfolg" when neither was
/// written. The limits and the form of the semantic index are the host's settings for
/// `kontext`, which may be null. The case object `steuerfall` decides which parts appear and
/// must not be null (std::invalid_argument). Exceptions of the host's objects pass unchanged.
std::string writeVorgangsErgebnisXml(plugin2::iface::IPluginContext* kontext,
                                     plugin2::iface::ISteuerfall* steuerfall,
                                     const VorgangsErgebnis& ergebnis);

/// The element writers of the result document; each writes one whole element.
void writeFehlerRegelpruefung(util::xml::XmlStreamWriter& writer, const FehlerRegelpruefung& fehler,
                              bool semanticIndexPerName);
void writeHinweis(util::xml::XmlStreamWriter& writer, const Hinweis& hinweis,
                  bool semanticIndexPerName);
void writeErfolg(util::xml::XmlStreamWriter& writer, const std::string& telenummer,
                 const std::string& ordnungsbegriff);

/// The more significant of two result codes: 0 yields to 610001003, which yields to 610001002,
/// which yields to any other code; of two other codes the first wins.
int combineResultCodes(int erster, int zweiter);

/// The failure of `readVorgangsErgebnisXml`.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message);
};

/// The entries of a result document read back: its errors and hints, in document order; the
/// success part is not read. An empty document gives an empty record. Throws XmlError, after a
/// line in the host log, when the document cannot be read.
VorgangsErgebnis readVorgangsErgebnisXml(const std::string& dokument);

}  // namespace varo::zab2
