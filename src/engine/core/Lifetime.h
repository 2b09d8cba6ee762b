// Knowing whether an object still exists, without keeping it alive.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Tracked;

namespace detail {
/// The current generation of every lifetime slot. Main thread only.
extern std::uint32_t* lifetimeGenerations;
} // namespace detail

/// The identity of a Tracked object, safe to keep after the object is gone. Whatever outlasts a call (a
/// tween, a listener, a routine) is made with an Owner and ends with it. `this` and `*this` both convert.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;
    Owner(const Tracked& object);
    Owner(const Tracked* object);

    bool IsAlive() const { return _slot != 0 && detail::lifetimeGenerations[_slot] == _generation; }
    /// Whether this ever named an object, alive or not.
    bool IsSet() const { return _slot != 0; }
    std::size_t Hash() const { return std::size_t{_generation} << 32U | _slot; }

    auto operator<=>(const Owner&) const = default;

private:
    friend class Tracked;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of everything that can be an Owner or the target of a Ref. A copy is a new identity.
/// As a plain member it is a scope that can be ended early with Renew.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Ends everything that was made with this object as its owner, and every Ref to it, as if the object
    /// had been replaced by a new one.
    void Renew();

private:
    friend class Owner;

    Owner _identity;
};

inline Owner::Owner(const Tracked& object) : Owner(object._identity) {}

inline Owner::Owner(const Tracked* object) : Owner(object ? object->_identity : Owner()) {}

} // namespace engine

template <>
struct std::hash<engine::Owner> {
    std::size_t operator()(engine::Owner owner) const { return owner.Hash(); }
};
