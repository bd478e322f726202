#pragma once

namespace varo::zab2 {

/// The keys under which the services read the host's settings.
namespace Einstellungsschluessel {
/// int: most "FehlerRegelpruefung" entries in a result document.
inline constexpr const char* kMaxFehlerRegelpruefung = "ergebnis.maxFehlerRegelpruefung";
/// int: most "Hinweis" entries in a result document.
inline constexpr const char* kMaxHinweise = "ergebnis.maxHinweise";
/// bool: one "SemantischerIndex" element per name instead of the single text.
inline constexpr const char* kSemanticIndexPerName = "ergebnis.semanticIndexPerName";
/// int: the version of the Talvek XML schemas the host works with.
inline constexpr const char* kSchemaVersion = "schema.version";
/// text: a print template as XML, or the path of a template file.
inline constexpr const char* kDruckVorlage = "druck.vorlage";
/// bool: the rules runtime's debug and trace lines reach the host log.
inline constexpr const char* kLogDebug = "log.debug";
}  // namespace Einstellungsschluessel

}  // namespace varo::zab2
