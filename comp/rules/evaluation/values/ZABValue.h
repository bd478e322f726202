#pragma once

namespace talvekrules_42_0 {

/// A value that rule code computes with, carrying besides the value how far it is known. The
/// kinds are ZABRationalNumber, ZABDate and ZABString; all are plain values that threads may
/// read together but not change together.
class ZABValue {
public:
    virtual ~ZABValue() = default;

    /// The value cannot be determined at all.
    virtual bool isUndetermined() const = 0;
    /// The value is known but may still change.
    virtual bool isUncertain() const = 0;
    /// A value is present.
    virtual bool hasValue() const = 0;

protected:
    ZABValue() = default;
    ZABValue(const ZABValue&) = default;
    ZABValue& operator=(const ZABValue&) = default;
};

}  // namespace talvekrules_42_0
