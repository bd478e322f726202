#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "plugin2/IPluginContext.h"
#include "plugin2/IVorgang.h"
#include "print2/Druckparameter.h"
#include "print2/IPrintEngine.h"
#include "print2/ObjectFactory.h"
#include "varozab2/print/IMetaDatenQuelle.h"

namespace varo::zab2 {

/// A print template stored in the module as a zlib stream. The bytes are borrowed for as long as
/// the module is loaded; null stands for no stored template.
struct GespeicherteVorlage {
    const unsigned char* daten = nullptr;
    std::uint32_t komprimierteGroesse = 0;
    std::size_t groesse = 0;
};

/// The print run: the page description, the output files and the calls of the host's print
/// engine. Every host object is borrowed for the call; all lines go to the host log.
namespace PrintUtils {

/// Has the engine print a transmission protocol: loads the page description, lets
/// `registriereKlassen` offer the procedure's print classes in a new factory, attaches one data
/// block without fields ("DefaultDatenFuerUebertragungsprotokoll") to the transaction in place of
/// what was attached before, and prints it. 0 or a result code; without a page description
/// 610001001 and no engine call.
int druckeUebertragungsprotokoll(
    plugin2::iface::IPluginContext* kontext, const GespeicherteVorlage& vorlage,
    plugin2::iface::IVorgang& vorgang, print2::Druckparameter* druckparameter,
    print2::IPrintEngine* engine,
    const std::function<void(print2::ObjectFactory&)>& registriereKlassen);

/// Prints every data block of the `ZABNutzdatenListe` attached to the transaction, one engine
/// call each, and stops at the first that fails. `metaQuelle` (may be null) goes to each block's
/// print data, `engineFlag` to the engine. 0, the engine's own code, or 610001001 when no list
/// is attached or the engine throws a standard exception. Other exceptions (naming the file,
/// preparing the print data) pass to the caller.
int printNutzdaten(plugin2::iface::IPluginContext* kontext, plugin2::iface::IVorgang& vorgang,
                   print2::IPrintEngine* engine, print2::ObjectFactory& factory,
                   print2::Druckparameter* druckparameter, const std::string& seitenbeschreibung,
                   const IMetaDatenQuelle* metaQuelle, bool firstBlockOnly, bool engineFlag);

/// The PDF file of one block: the base path with '\' separators; for one of several blocks with
/// the ticket in place of every "%t", else before the extension after a '_'. The ticket comes
/// from the data set, so it is made safe for a file name first (`alsDateinamensteil`).
std::string getOutputFilePath(const std::string& basisPfad, const std::string& ticket,
                              bool multiBlock);

/// Replaces `seitenbeschreibung` with the page description: the host's print-template setting
/// (a template text, or the path of a template file), else the stored template inflated. False
/// only when the stored template was needed and could not be inflated. Throws what the file-type
/// test throws (VaroException 610001053).
bool getPageDescription(plugin2::iface::IPluginContext* kontext, const unsigned char* vorlage,
                        std::uint32_t komprimierteGroesse, std::size_t groesse,
                        std::string& seitenbeschreibung);

/// A text from outside made safe as part of a file name: '/', '\', ':' and control characters
/// become '_', and so does every character of a text of dots alone, so that it cannot leave or
/// name a directory.
std::string alsDateinamensteil(const std::string& text);

/// "a*b".
std::string joinWithAsterisk(const std::string& a, const std::string& b);
/// Four texts of which `joinWithAsterisk` joins the fourth and the first.
struct VierTexte {
    std::string erster;
    std::string zweiter;
    std::string dritter;
    std::string vierter;
};
std::string joinWithAsterisk(const VierTexte& texte);

}  // namespace PrintUtils

}  // namespace varo::zab2
