#pragma once

namespace talvekrules_42_0 {

/// Marks a class that answers the messages of predefined-type error ids.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

/// Marks a class that answers the messages of formal error ids.
class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

}  // namespace talvekrules_42_0
