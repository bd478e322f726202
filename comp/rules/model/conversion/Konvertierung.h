#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace talvekrules_42_0 {

/// The kinds of value conversion between the source and the target field of an assignment. The
/// numbers are fixed; the enumerator names are also the texts of parse and print.
enum class Konvertierungsart : std::int32_t {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3,
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,
};

/// The kind of a name, compared without regard to case; the empty text is NONE. Throws
/// std::runtime_error "Die Konvertierungsart '<text>' wird nicht unterstuetzt." for other texts.
Konvertierungsart parseKonvertierungsart(const std::string& text);
/// The name of a kind. Throws std::runtime_error "Unbekannte KovnertierungsArt." (sic, as
/// callers know it) for a number outside the enumeration.
std::string konvertierungsartToString(Konvertierungsart art);

/// One value conversion of a field assignment: its kind, the constant of a constant assignment
/// and whether negative numbers become zero. A value; threads may share a const one.
class Konvertierung {
public:
    Konvertierung(Konvertierungsart art, std::string&& konstante, bool negativAlsNull)
        : art(art), konstante(std::move(konstante)), negativAlsNull(negativAlsNull) {}
    explicit Konvertierung(Konvertierungsart art) : art(art), negativAlsNull(false) {}
    /// A constant assignment of that text.
    explicit Konvertierung(std::string&& konstante)
        : art(Konvertierungsart::KONSTANTE_ZUORDNUNG),
          konstante(std::move(konstante)),
          negativAlsNull(false) {}

    Konvertierungsart getArt() const { return art; }
    /// Lives as long as this object.
    const std::string& getKonstante() const { return konstante; }
    bool getNegativAlsNull() const { return negativAlsNull; }

private:
    Konvertierungsart art;
    std::string konstante;
    bool negativAlsNull;
};

}  // namespace talvekrules_42_0
