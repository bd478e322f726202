#pragma once

#include <memory>
#include <string>

#include "print2/BaseObject.h"
#include "print2/ObjectFactory.h"

namespace varo::zab2 {

/// Creates objects of the print class `T` (a print-preparation class or a condition, built with
/// its default constructor) for the host's object factory. Holds no state, so one allocator
/// serves any number of objects; threads may share it.
template <class T>
class ObjectAllocator final : public print2::ObjectAllocatorBase {
public:
    /// A new object, owned by the caller.
    print2::BaseObject* create() const override { return new T(); }
};

/// Registers `T` with the factory under `klassenname`, the name the page description uses; the
/// factory takes the allocator over.
template <class T>
void registerObjectAllocator(print2::ObjectFactory& factory, const std::string& klassenname) {
    auto allocator = std::make_unique<ObjectAllocator<T>>();
    factory.registerClass(klassenname, allocator.get());
    // The factory owns it once registered; a failure before that leaves it to this holder.
    static_cast<void>(allocator.release());
}

}  // namespace varo::zab2
