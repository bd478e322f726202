#pragma once

namespace talvekrules_42_0 {

/// What a generated rule class wants at hand while its rules run (its own settings, the rule
/// currently checked). The runtime only stores and hands it back; generated code derives its
/// context from this class.
class IRegelKontext {
public:
    virtual ~IRegelKontext() = default;

protected:
    IRegelKontext() = default;
    IRegelKontext(const IRegelKontext&) = default;
    IRegelKontext& operator=(const IRegelKontext&) = default;
};

}  // namespace talvekrules_42_0
