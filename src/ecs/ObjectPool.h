// Spare objects, kept for reuse.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ecs {

/// A stack of idle objects, and a factory for when it is empty.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factory) : _factory(std::move(factory)) {}

    /// The object that was pushed last, or else a new one.
    T Get() {
        if (_objects.empty()) {
            return _factory();
        }
        T object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Push(T object) { _objects.push_back(std::move(object)); }

    /// Empties the pool and returns what it held.
    std::vector<T> Drain() { return std::exchange(_objects, {}); }

private:
    std::function<T()> _factory;
    std::vector<T> _objects;
};

} // namespace ecs
