#include "rules/metadata/zuordnung/ZuordnungsRegel.h"

#include <algorithm>
#include <stdexcept>

#include "rules/model/checks/Eingabepruefung.h"

namespace talvekrules_42_0 {
namespace {

void verlange(bool bedingung, std::int32_t id, const std::string& was) {
    if (!bedingung) {
        throw std::invalid_argument("Die Zuordnungsregel " + std::to_string(id) + " " + was + ".");
    }
}

}  // namespace

ZuordnungsRegel::ZuordnungsRegel(std::int32_t id, const char* const* quellGruppen,
                                 const ZielGruppe* const* zielVarianten,
                                 const char* benoetigteFelder1, const char* benoetigteFelder2,
                                 std::int32_t anzahlVarianten, std::int32_t anzahlGruppen,
                                 const IMetaDatenartVZApp* zielDatenart, bool wertWiederholen,
                                 std::vector<std::int32_t>&& wiederholungsarten,
                                 std::vector<std::uint64_t>&& positionen)
    : id_(id),
      zielDatenart_(zielDatenart),
      wertWiederholen_(wertWiederholen),
      wiederholungsarten_(std::move(wiederholungsarten)),
      positionen_(std::move(positionen)) {
    for (const char* const* text = quellGruppen; text != nullptr && *text != nullptr; ++text) {
        quellGruppen_.push_back(parse(*text));
    }
    const std::size_t gruppen = quellGruppen_.size();
    verlange(anzahlVarianten >= 0 && anzahlGruppen >= 0, id, "hat eine negative Anzahl");
    verlange(static_cast<std::size_t>(anzahlGruppen) == gruppen, id,
             "braucht je Quellgruppe eine Zielgruppe");
    verlange(wiederholungsarten_.size() == gruppen && positionen_.size() == gruppen, id,
             "braucht je Quellgruppe eine Wiederholungsart und eine Position");
    verlange(anzahlVarianten == 0 || zielVarianten != nullptr, id, "hat keine Zielvarianten");
    for (std::int32_t v = 0; v < anzahlVarianten; ++v) {
        verlange(gruppen == 0 || zielVarianten[v] != nullptr, id,
                 "hat eine leere Zielvariante " + std::to_string(v));
        zielVarianten_.emplace_back(zielVarianten[v], zielVarianten[v] + gruppen);
    }
    benoetigteFelder1_ = parse(benoetigteFelder1);
    benoetigteFelder2_ = parse(benoetigteFelder2);
}

ZuordnungsRegel::~ZuordnungsRegel() = default;

ZuordnungsRegel::Gruppe ZuordnungsRegel::parse(const char* text) {
    Gruppe gruppe;
    if (text == nullptr) {
        return gruppe;
    }
    for (auto& id : parseExterneIdentifierListe(text)) {
        gruppe.push_back(id.get());
        besitz_.emplace_back(std::move(id));
    }
    return gruppe;
}

bool ZuordnungsRegel::istAnwendbar(const std::set<std::string>& pfade) const {
    return std::any_of(quellGruppen_.begin(), quellGruppen_.end(), [&pfade](const Gruppe& g) {
        return std::any_of(g.begin(), g.end(), [&pfade](const IIdentifier* id) {
            return pfade.count(id->getName()) != 0;
        });
    });
}

}  // namespace talvekrules_42_0
