#pragma once

#include "plugin2/HostApi.h"

namespace varo::print2 {

/// The root of every object that the print framework creates by class name (print-preparation
/// classes, conditions) or shares through a `BaseIntrusivePtr` (variable stores, services, data
/// fields). It carries the reference count of `BaseIntrusivePtr`: a new object has no
/// references, so the first pointer that takes it owns it. An object that no pointer holds is
/// owned by whoever created it and deleted through the virtual destructor. One thread at a time.
class VARO_HOST_API BaseObject {
public:
    virtual ~BaseObject() = default;

    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;

    /// Writes a description of the object to the host log; the framework's own objects write
    /// nothing.
    virtual void dump() const {}

    /// The count behind `BaseIntrusivePtr`; no other code calls these.
    void addReference() const noexcept { ++referenzen; }
    /// True when the reference just released was the last one.
    bool releaseReference() const noexcept { return --referenzen == 0; }

protected:
    BaseObject() = default;

private:
    mutable long referenzen = 0;
};

}  // namespace varo::print2
