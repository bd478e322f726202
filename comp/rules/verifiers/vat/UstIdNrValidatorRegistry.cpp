#include "rules/verifiers/vat/UstIdNrValidatorRegistry.h"

#include "rules/verifiers/vat/BuchstabenValidatoren.h"
#include "rules/verifiers/vat/GeburtsdatumValidatoren.h"
#include "rules/verifiers/vat/Modulo10Validatoren.h"
#include "rules/verifiers/vat/Modulo11Validatoren.h"

namespace talvekrules_42_0 {

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    registriereAlle();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(const std::string& code) const {
    const auto it = validatoren_.find(code);
    return it == validatoren_.end() ? nullptr : it->second.get();
}

void UstIdNrValidatorRegistry::registriereAlle() {
    validatoren_.emplace("AT", std::make_unique<AustriaValidator>());
    validatoren_.emplace("BE", std::make_unique<BelgienValidator>());
    validatoren_.emplace("GB", std::make_unique<BritannienValidator>("GB"));
    validatoren_.emplace("BG", std::make_unique<BulgarienValidator>());
    validatoren_.emplace("DK", std::make_unique<DaenemarkValidator>());
    validatoren_.emplace("DE", std::make_unique<DeutschlandValidator>());
    validatoren_.emplace("EE", std::make_unique<EstlandValidator>());
    validatoren_.emplace("FI", std::make_unique<FinnlandValidator>());
    validatoren_.emplace("FR", std::make_unique<FrankreichValidator>());
    validatoren_.emplace("EL", std::make_unique<GriechenlandValidator>());
    validatoren_.emplace("IE", std::make_unique<IrlandValidator>());
    validatoren_.emplace("IT", std::make_unique<ItalienValidator>());
    validatoren_.emplace("HR", std::make_unique<KroatienValidator>());
    validatoren_.emplace("LV", std::make_unique<LettlandValidator>());
    validatoren_.emplace("LT", std::make_unique<LitauenValidator>());
    validatoren_.emplace("LU", std::make_unique<LuxemburgValidator>());
    validatoren_.emplace("MT", std::make_unique<MaltaValidator>());
    validatoren_.emplace("NL", std::make_unique<NiederlandeValidator>());
    validatoren_.emplace("XI", std::make_unique<BritannienValidator>("XI"));
    validatoren_.emplace("PL", std::make_unique<PolenValidator>());
    validatoren_.emplace("PT", std::make_unique<PortugalValidator>());
    validatoren_.emplace("RO", std::make_unique<RumaenienValidator>());
    validatoren_.emplace("SE", std::make_unique<SchwedenValidator>());
    validatoren_.emplace("SK", std::make_unique<SlowakeiValidator>());
    validatoren_.emplace("SI", std::make_unique<SlowenienValidator>());
    validatoren_.emplace("ES", std::make_unique<SpanienValidator>());
    validatoren_.emplace("CZ", std::make_unique<TschechienValidator>());
    validatoren_.emplace("HU", std::make_unique<UngarnValidator>());
    validatoren_.emplace("CY", std::make_unique<ZypernValidator>());
}

}  // namespace talvekrules_42_0
