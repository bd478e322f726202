#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/api/data/IErgebnis.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

// The sample's rule class, written by hand the way a generator writes one: one operation per
// rule, each iterating its rule over the instances it is about and judging each one through the
// runtime's primitives.

namespace musterverfahren {

using namespace talvekrules_42_0;

/// The verdict of one rule on one field instance. The verdict answers "does the finding apply?":
/// 0 it does, 1 it may (the values known do not settle it, as for a value that is missing), 2 it
/// does not.
struct Auswertung {
    /// The rule's name ("R200"), or "P" and the number of a local mandatory-field rule.
    std::string regel;
    /// The instance that carries the finding, as the data set names it.
    RtExternalIdentifier feld;
    ValidType urteil;
    /// The rule's error code and text, and the kind of entry (Spendenregeln::ART_FEHLER or
    /// ART_HINWEIS) that a finding becomes.
    std::string fehlercode;
    std::string text;
    unsigned art;
};

/// The rules of the data type "Spendenmeldung": the rule records of the metadata root, and its
/// local mandatory-field rules read as checks (a trigger field that is filled makes the further
/// fields mandatory at the same indices).
///
/// Built over the index, mode and metadata of a finished formal check of the data set; borrows
/// them, the logger and the root, which must outlive it. One thread at a time.
class Spendenregeln : public RuntimeController {
public:
    /// Kategorie of the findings in the result sink.
    static inline const std::string KATEGORIE = "Regelpruefung";
    /// The sink's kinds of entries: an error blocks the data set, a hint does not.
    static constexpr unsigned ART_FEHLER = 0;
    static constexpr unsigned ART_HINWEIS = 2;
    /// Error key and text of a missing mandatory field; the text names both fields.
    static inline const std::string PFLICHT_FEHLERKEY = "pflichtfeldFehlt";

    /// `root` must be the root of the metadata that the formal check used.
    Spendenregeln(FieldInstanceIndex* index, ValidationLogger* logger,
                  const ValidierungsModus* modus, const MetaDatenartVZApp& root);

    /// Evaluates every rule and returns every verdict, rule by rule, each rule's instances in
    /// index order. Each verdict 0 or 1 also goes to `sink` under KATEGORIE with the rule's
    /// error code and text, as an error or (Regelart "Hinweis") a hint. A rule that the runtime
    /// reports as not evaluated (the sub-area index fields are not all given correctly; the local
    /// mandatory-field rules then go together) adds nothing; its reason is kept
    /// (getNichtAusgewertet). Each call starts afresh.
    /// Throws std::runtime_error when the root lacks the record of an implemented rule.
    std::vector<Auswertung> pruefe(IErgebnis& sink);

    void meldeNichtAusgewertet(const std::string& grund) override;
    /// The reasons given for rules that were not evaluated, in order.
    const std::vector<std::string>& getNichtAusgewertet() const { return nichtAusgewertet; }

private:
    using Regel = void (Spendenregeln::*)();
    struct RegelCode {
        const char* name;
        Regel regel;
    };
    static const RegelCode kRegeln[];

    // The rules, named as their records.
    void r001();
    void r100();
    void r200();
    void r201();
    void r202();
    void r203();
    /// The root's local mandatory-field rules, "P1" onward.
    void lokalePflichtregeln();
    /// The verdicts of rule `name` on its mandatory fields at the indices of `gefuellt`, a filled
    /// instance of the trigger path `ausloeser`.
    void pruefePflichtfelder(const std::string& name, const MetaLokalePflichtInfo& regel,
                             const IndexedPath& ausloeser, const RtInternalIdentifier& gefuellt);

    /// The states [usb, indices...] of the instances of the templates that hold a value or
    /// failed the formal check, in index order and without repetition: the iteration of a rule
    /// over what the data set holds.
    std::vector<IterationState> zustaende(std::initializer_list<const char*> texte) const;
    /// Records the verdict on `feld` under the current rule and, unless it is 2, reports it.
    void urteile(const RtInternalIdentifier& feld, ValidType urteil);
    void urteile(const std::string& regel, const RtInternalIdentifier& feld, ValidType urteil,
                 const std::string& fehlerKey, const std::string& meldung, unsigned art);

    const MetaDatenartVZApp& root;
    IErgebnis* ergebnis = nullptr;
    const MetaRegel* aktuelleRegel = nullptr;
    /// The rule that a reason for not evaluating belongs to.
    std::string aktuellerName;
    std::vector<Auswertung> auswertungen;
    std::vector<std::string> nichtAusgewertet;
};

}  // namespace musterverfahren
