// Spare objects, kept for reuse.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ecs {

/// A stack of spare objects, and a factory for when it is empty. Pool a scene object as an engine::Ref.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factoryMethod) : _factoryMethod(std::move(factoryMethod)) {}

    T Get() {
        while (!_spares.empty()) {
            T spare = std::move(_spares.back());
            _spares.pop_back();
            if (IsUsable(spare)) {
                return spare;
            }
        }
        return _factoryMethod();
    }

    void Push(T object) { _spares.push_back(std::move(object)); }

    /// Empties the pool and returns what it held.
    std::vector<T> Drain() {
        std::erase_if(_spares, [](const T& spare) { return !IsUsable(spare); });
        return std::exchange(_spares, {});
    }

private:
    /// A spare scene object goes with its parent, which the pool is not told.
    static bool IsUsable(const T& spare) {
        if constexpr (requires { spare.Identity(); }) {
            return bool(spare);
        } else {
            return true;
        }
    }

    std::function<T()> _factoryMethod;
    std::vector<T> _spares;
};

} // namespace ecs
