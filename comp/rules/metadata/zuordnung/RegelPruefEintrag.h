#pragma once

#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/metadata/zuordnung/IfCondition.h"
#include "rules/model/conversion/Konvertierung.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// One target entry of an assignment rule's target group: which target fields receive the value,
/// how it is converted and under which condition. Generated code writes arrays of these, each
/// ended by a default-constructed entry, whose `gueltig` is false.
///
/// A value type; threads may share a const one.
class RegelPruefEintrag {
public:
    /// The ending entry: no targets, no conversion, all flags false, a condition that always
    /// holds.
    RegelPruefEintrag();
    /// zielFelder: items "name[i,j,...]" separated by ';' (USB -2); an index -1 marks the position
    /// that receives the target index. A malformed item throws std::invalid_argument or
    /// boost::bad_lexical_cast. flag3 is kept for generated code and read by nobody here.
    RegelPruefEintrag(const std::string& zielFelder, Konvertierung&& konvertierung,
                      bool transformationsFlag, bool flag3, const IfCondition& bedingung,
                      bool nurBeiAenderung);

    const std::vector<RtInternalIdentifier>& getZielFelder() const { return zielFelder_; }
    const Konvertierung& getKonvertierung() const { return konvertierung_; }
    bool istGueltig() const { return gueltig_; }
    bool getTransformationsFlag() const { return transformationsFlag_; }
    bool getFlag3() const { return flag3_; }
    const IfCondition& getBedingung() const { return bedingung_; }
    /// Drop the entry when the target already holds the value.
    bool getNurBeiAenderung() const { return nurBeiAenderung_; }

    /// The value that the entry's targets receive from the source value wert made of quellen:
    /// an empty or "null" value as it is; the empty text when the condition does not hold; a
    /// joined value (verketteterWert) cut to the "MaxLaenge" characters of the first target
    /// field; any other through the value transformation of the first source's field into the
    /// first target field. Field lookups and transformations throw std::runtime_error when they
    /// fail; an entry without target fields, or a value without sources, throws
    /// std::invalid_argument.
    void transformiereWert(std::string& out, const std::vector<const IIdentifier*>& quellen,
                           const IMetaDatenartVZApp* quellDatenart,
                           const IMetaDatenartVZApp* zielDatenart, const std::string& wert,
                           bool verketteterWert) const;

private:
    std::vector<RtInternalIdentifier> zielFelder_;
    Konvertierung konvertierung_;
    bool gueltig_;
    bool transformationsFlag_;
    bool flag3_;
    IfCondition bedingung_;
    bool nurBeiAenderung_;
};

/// The field of the path in root; lives as long as root. Throws std::runtime_error when root is
/// null or has no such field.
const IMetaFeld& zuordnungsFeld(const IMetaDatenartVZApp* root, const std::string& pfad);

/// At most maxZeichen characters of the UTF-8 text, cut before a character, never inside one;
/// a negative maximum keeps the whole text. A stray continuation byte belongs to the character
/// before it; at the start it is a character of its own.
std::string kuerzeAufZeichen(const std::string& text, int maxZeichen);

/// The target entries that receive one source group's value, and whether the user decides on
/// the assignments made from them. A value type.
class ZielGruppe {
public:
    /// Copies the entries up to, not including, the first one that is not valid; a null array
    /// gives none.
    ZielGruppe(const RegelPruefEintrag* eintraege, bool benutzerEntscheidet);

    const std::vector<RegelPruefEintrag>& getEintraege() const { return eintraege_; }
    bool getBenutzerEntscheidet() const { return benutzerEntscheidet_; }

private:
    std::vector<RegelPruefEintrag> eintraege_;
    bool benutzerEntscheidet_;
};

}  // namespace talvekrules_42_0
