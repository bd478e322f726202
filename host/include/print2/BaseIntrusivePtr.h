#pragma once

#include <utility>

namespace varo::print2 {

/// A counted reference to a `BaseObject` (or a class derived from it): the object is deleted
/// when the last pointer to it lets go. Pointers to one object may be copied freely on one
/// thread; the count is not atomic, so an object and its pointers stay on one thread.
template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() noexcept = default;
    /// Takes a reference to `objekt`, which may be null. A new object passed here belongs to the
    /// pointers from then on.
    explicit BaseIntrusivePtr(T* objekt) noexcept : objekt(objekt) { halte(); }
    BaseIntrusivePtr(const BaseIntrusivePtr& andere) noexcept : objekt(andere.objekt) { halte(); }
    BaseIntrusivePtr(BaseIntrusivePtr&& andere) noexcept
        : objekt(std::exchange(andere.objekt, nullptr)) {}
    /// Converts from a pointer to a derived class.
    template <class U>
    BaseIntrusivePtr(
        const BaseIntrusivePtr<U>& andere) noexcept  // NOLINT(google-explicit-constructor)
        : objekt(andere.get()) {
        halte();
    }
    ~BaseIntrusivePtr() { loese(); }

    BaseIntrusivePtr& operator=(BaseIntrusivePtr andere) noexcept {
        std::swap(objekt, andere.objekt);
        return *this;
    }

    /// Lets go of the current object and takes `neu` (may be null).
    void reset(T* neu = nullptr) noexcept { *this = BaseIntrusivePtr(neu); }

    /// Valid while this pointer holds the object.
    T* get() const noexcept { return objekt; }
    T* operator->() const noexcept { return objekt; }
    T& operator*() const noexcept { return *objekt; }
    explicit operator bool() const noexcept { return objekt != nullptr; }

private:
    void halte() noexcept {
        if (objekt != nullptr) {
            objekt->addReference();
        }
    }
    void loese() noexcept {
        if (objekt != nullptr && objekt->releaseReference()) {
            delete objekt;
        }
    }

    T* objekt = nullptr;
};

}  // namespace varo::print2
