/*
 * Obtains the page description, preferring the host's setting to the template stored in the
 * module. The setting is read into a string; if it has no XML preamble it is tried as a file path
 * and replaced by the file's content. That string carries the state between the steps: if it is
 * still empty afterwards, the stored zlib stream is inflated into it. Failures around the setting
 * are therefore just logged, while a failed inflation makes the result false.
 */
#include <memory>
#include <string>

#include <zlib.h>

#include "plugin2/Factories.h"
#include "plugin2/IEinstellungen.h"
#include "plugin2/IFileSystemObject.h"
#include "plugin2/IHostLogger.h"
#include "util/files/FileSystem.h"
#include "varozab2/Einstellungsschluessel.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/PrintUtils.h"

namespace varo::zab2 {

namespace {

using plugin2::iface::IEinstellungen;
using plugin2::iface::IPluginContext;
using Stufe = plugin2::iface::IHostLogger::Stufe;

IEinstellungen* einstellungenFuer(IPluginContext* kontext) {
    const plugin2::EinstellungenFactory factory = plugin2::getEinstellungenFactory();
    if (factory == nullptr) {
        hostLog(Stufe::kFehler,
                "Factory fuer VARO-Einstellungen koennen nicht instanziiert werden");
        return nullptr;
    }
    return factory(kontext);
}

/// Replaces a path in `text` with the content of the file it names, when it names a regular
/// file. A file that cannot be read leaves `text` empty, so that the stored template is used
/// rather than the path or part of the file.
void ladeVorlagendatei(IPluginContext* kontext, std::string& text) {
    const plugin2::FileSystemObjectFactory factory = plugin2::getFileSystemObjectFactory();
    // A missing factory and a factory that returns null end in the same check below. The
    // unique_ptr frees the object on each way out.
    const std::unique_ptr<plugin2::iface::IFileSystemObject> datei(
        factory == nullptr ? nullptr : factory(kontext));
    if (!datei) {
        hostLog(Stufe::kFehler,
                "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    datei->setPath(text);
    // If the path names no regular file, the text stays as it is, and a non-empty one is then used
    // as the template itself.
    if (util::getFileType(util::FilePath(datei->getPath())) != util::kDatei) {
        return;
    }
    hostLog(Stufe::kFortschritt,
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
            "Interpretiere sie als Dateipfad.");
    if (!datei->readFile(text)) {
        hostLog(Stufe::kFehler,
                "Die Druckvorlage \"" + datei->getPath() + "\" konnte nicht gelesen werden");
        text.clear();
    }
}

void leseEingestellteVorlage(IPluginContext* kontext, std::string& text) {
    const IEinstellungen* einstellungen = einstellungenFuer(kontext);
    if (einstellungen == nullptr) {
        hostLog(Stufe::kFehler, "Kann Objekt fuer VARO-Einstellungen nicht instanziieren");
        return;
    }
    if (einstellungen->getString(Einstellungsschluessel::kDruckVorlage, text) != 0) {
        hostLog(Stufe::kFehler,
                "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    // The preamble may stand anywhere in the text. An empty setting has none either and so also
    // takes the path branch.
    if (text.find("<?xml") == std::string::npos) {
        ladeVorlagendatei(kontext, text);
    }
}

bool entpackeGespeicherteVorlage(const unsigned char* vorlage, std::uint32_t komprimierteGroesse,
                                 std::size_t groesse, std::string& text) {
    text.assign(groesse, '\0');
    // In and out value for uncompress: first the room in the buffer, then the bytes written. If
    // groesse is smaller than the unpacked template, uncompress reports an error and the result is
    // false.
    uLongf laenge = groesse;
    if (vorlage == nullptr || uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, vorlage,
                                         komprimierteGroesse) != Z_OK) {
        return false;
    }
    // Cuts off unused zero bytes: with groesse 5000 and 4800 bytes unpacked, the text ends at
    // 4800.
    text.resize(laenge);
    return true;
}

}  // namespace

bool PrintUtils::getPageDescription(IPluginContext* kontext, const unsigned char* vorlage,
                                    std::uint32_t komprimierteGroesse, std::size_t groesse,
                                    std::string& seitenbeschreibung) {
    // Needed because the check for an external template is just "not empty"; old content of the
    // caller's string would pass for one.
    seitenbeschreibung.clear();
    leseEingestellteVorlage(kontext, seitenbeschreibung);
    if (!seitenbeschreibung.empty()) {
        hostLog(Stufe::kFortschritt,
                "varo::zab2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    return entpackeGespeicherteVorlage(vorlage, komprimierteGroesse, groesse, seitenbeschreibung);
}

}  // namespace varo::zab2
