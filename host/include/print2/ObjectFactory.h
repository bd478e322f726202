#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"
#include "print2/BaseObject.h"

namespace varo::print2 {

/// Creates the objects of one class for an `ObjectFactory`. A module derives one allocator per
/// class it offers; the factory owns the allocators registered with it. Allocators hold no state
/// of their own, so they may be called any number of times.
class VARO_HOST_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    /// A new object, made with new and owned by the caller, who deletes it through the virtual
    /// destructor. Never null; failures are exceptions.
    virtual BaseObject* create() const = 0;
    /// Completes an object that `create` made before it is used; the default does nothing.
    virtual void initInstance(BaseObject* /*objekt*/) const {}

protected:
    ObjectAllocatorBase() = default;
};

/// The classes a module offers to the print engine by name: the page description names its
/// print-preparation class and its conditions, and the engine creates them here. Built for one
/// print call and passed to the engine by reference; one thread at a time.
class VARO_HOST_API ObjectFactory {
public:
    ObjectFactory() = default;
    ~ObjectFactory() = default;

    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    /// Takes `allocator` over and creates the class `klassenname` with it from now on; an
    /// allocator registered before under that name is deleted. A null allocator throws
    /// std::invalid_argument and registers nothing.
    void registerClass(std::string klassenname, ObjectAllocatorBase* allocator) {
        if (allocator == nullptr) {
            throw std::invalid_argument("Kein Allokator fuer die Klasse " + klassenname);
        }
        allokatoren[std::move(klassenname)].reset(allocator);
    }

    bool hasClass(const std::string& klassenname) const {
        return allokatoren.find(klassenname) != allokatoren.end();
    }

    /// A new, initialised object of the class, owned by the caller; null when no class of that
    /// name is registered. Exceptions of the allocator pass to the caller.
    std::unique_ptr<BaseObject> create(const std::string& klassenname) const {
        const auto eintrag = allokatoren.find(klassenname);
        if (eintrag == allokatoren.end()) {
            return nullptr;
        }
        std::unique_ptr<BaseObject> objekt(eintrag->second->create());
        eintrag->second->initInstance(objekt.get());
        return objekt;
    }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allokatoren;
};

}  // namespace varo::print2
