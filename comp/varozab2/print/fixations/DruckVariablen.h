#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "print2/FormatVariablen.h"
#include "print2/PrintContext.h"

namespace varo::print2::variablen {

// The names and fixed values of print variables that the print preparation and the print
// conditions read and write, and that page descriptions refer to by these exact texts.

inline constexpr const char* kDebugVariable = "VaroPrintDebugVariable";
inline constexpr const char* kIstErsteSeiteDruck = "export.ist_erste_seite_druck";
inline constexpr const char* kBetriebsmodusExport = "export.varoprint.betriebsmodus";
inline constexpr const char* kIstSigniert = "export.steuerfall.istSigniert";
inline constexpr const char* kIstTestfall = "export.steuerfall.istTestfall";
inline constexpr const char* kTestmerker = "datensatz.testmerker";
inline constexpr const char* kDruckmodus = "export.druckmodus";
inline constexpr const char* kDruckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr const char* kHashcode = "export.hashcode";
inline constexpr const char* kUebermittlungDatum = "export.meta.datenuebermittlung.datum";
inline constexpr const char* kUebermittlungZeit = "export.meta.datenuebermittlung.zeit";
inline constexpr const char* kFusstext = "export.meta.fusstext";
inline constexpr const char* kProgrammversion = "export.meta.programmversion";
inline constexpr const char* kCopyright = "export.meta.copyright";
inline constexpr const char* kUnterfallart = "export.meta.unterfallart";
inline constexpr const char* kVeranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr const char* kFinanzamtname = "export.meta.finanzamtname";
inline constexpr const char* kSteuernamen = "export.steuernamen";
inline constexpr const char* kDokumenttyp = "export.dokument.typ";
inline constexpr const char* kAusgabeDateiname = "varoprint.output.filename";
inline constexpr const char* kBetriebsmodus = "varo.betriebsmodus";
inline constexpr const char* kPluginName = "varo.print.PluginName";
inline constexpr const char* kPluginVersion = "varo.print.PluginVersion";
inline constexpr const char* kDruckerVersion = "varo.print.varoPrintVersion";
inline constexpr const char* kFeldvariablenPraefix = "prefix.feldvariablen";
inline constexpr const char* kSteuernummerPraefix = "prefix.steuernummer";
inline constexpr const char* kDatenart = "k_datenart";

// Values of the operating mode and of the yes/no variables.
inline constexpr const char* kClient = "client";
inline constexpr const char* kServer = "server";
inline constexpr const char* kUnbekannt = "unbekannt";
inline constexpr const char* kJa = "ja";
inline constexpr const char* kNein = "nein";

/// The document type whose printouts are never marked as not meant for the tax office, and the
/// three whose description is split into sentences and which carry no sub-area.
inline constexpr const char* kDokumenttypFZD = "FZD";
inline constexpr std::array<std::string_view, 3> kGeteilteDokumenttypen{"FZD", "FZDoMStB", "KEeU"};

inline bool istGeteilterDokumenttyp(std::string_view dokumenttyp) {
    return std::find(kGeteilteDokumenttypen.begin(), kGeteilteDokumenttypen.end(), dokumenttyp) !=
           kGeteilteDokumenttypen.end();
}

/// The German month names, January first (UTF-8).
inline constexpr std::array<std::string_view, 12> kMonatsnamen{
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

/// The text variable, or the empty text when the store has none of that name. Works on the
/// parameter and export maps and on the global variables alike.
template <class Speicher>
std::string textVariable(const Speicher& speicher, const std::string& name) {
    std::string wert;
    speicher.getStringVariable(name, wert);
    return wert;
}

/// The print mode of the global variables; 0 (unknown) when it is not set.
inline int druckmodus(const FormatStateVariables& global) {
    int modus = Druckmodus::kUnbekannt;
    global.getIntVariable(getVAROPRINT2_CONTEXT_PRINT_MODE(), modus);
    return modus;
}

}  // namespace varo::print2::variablen
