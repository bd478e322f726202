#pragma once

#include <string>
#include <vector>

namespace talvekrules_42_0 {

/// Names one value of a data set: the instance of a field inside its repeated groups and its
/// sub-area (USB). Data sets hand identifiers to the runtime, and the runtime hands them back to
/// result sinks. The slot order of the virtual operations is a contract with the implementations
/// outside the runtime and must not change.
///
/// An identifier is a value: its operations only read it, so threads may share one that nobody
/// changes.
class IIdentifier {
public:
    /// Owners delete identifiers through this destructor, including the copies from clone().
    virtual ~IIdentifier() = default;

    /// The field's path name: the names of the enclosing groups and of the field, each after a
    /// '/' (the metadata's "PfadName"). The reference lives as long as the identifier.
    virtual const std::string& getName() const = 0;

    /// One repetition number per repeated level, outermost level first. The reference lives as
    /// long as the identifier and is invalidated by a change of its indices.
    virtual const std::vector<int>& getIndizes() const = 0;

    /// The number of the sub-area that holds the instance; -2 when the field lies in no sub-area.
    virtual int getUsb() const = 0;

    /// A new heap copy of the same class. The caller owns it and deletes it through the virtual
    /// destructor.
    virtual IIdentifier* clone() const = 0;

protected:
    IIdentifier() = default;
    IIdentifier(const IIdentifier&) = default;
    IIdentifier& operator=(const IIdentifier&) = default;
};

}  // namespace talvekrules_42_0
