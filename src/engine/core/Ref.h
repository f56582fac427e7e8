#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace tolvenar {

/// Something that a `Ref` can point at.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() { Expire(); }

protected:
    /// Makes every reference to this absent, now and from now on.
    void Expire();
    bool IsExpired() const { return cell == nullptr; }

private:
    template <class>
    friend class Ref;

    std::uint64_t* cell; // holds `serial` while this lives; cells are reused but never freed
    std::uint64_t serial;
};

[[noreturn]] void ThrowAbsent(const std::type_info& refType);

/// A weak reference: it tests as absent once its target is destroyed, and using an absent one throws.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* from) {
        const Referent* referent = from;
        if (!referent || !referent->cell) return;
        target = from;
        cell = referent->cell;
        serial = referent->serial;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& from) : Ref(&from) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& from) : Ref(from.Get()) {}

    explicit operator bool() const { return cell && *cell == serial; }
    /// Null when absent. Do not keep the pointer beyond this frame.
    T* Get() const { return *this ? target : nullptr; }
    T* operator->() const {
        if (!*this) ThrowAbsent(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; absent when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Names the target for good, also after its destruction, so it suits keys. Rises in order of creation.
    std::uint64_t Serial() const { return serial; }

    /// References are equal when they have the same living target or are both absent.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return (*this ? serial : 0) == (other ? other.Serial() : 0);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    const std::uint64_t* cell = nullptr;
    std::uint64_t serial = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referent> T>
Ref(T&) -> Ref<T>;

} // namespace tolvenar
