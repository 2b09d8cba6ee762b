// Pools that keep used objects for reuse.
#pragma once

#include "ecs/ObjectPool.h"

namespace Tolvane {

using ecs::ObjectPool;

/// A pool that also tells each object when it is taken (true) and when it comes back (false).
template <class T>
class ResetableObjectPool : private ObjectPool<T> {
public:
    ResetableObjectPool(std::function<T()> factoryMethod, std::function<void(const T&, bool)> resetMethod)
        : ObjectPool<T>(std::move(factoryMethod)), _resetMethod(std::move(resetMethod)) {}

    using ObjectPool<T>::Drain;

    T Get() {
        T object = ObjectPool<T>::Get();
        Reset(object, true);
        return object;
    }

    void Push(const T& object) {
        ObjectPool<T>::Push(object);
        Reset(object, false);
    }

private:
    void Reset(const T& object, bool IsTaken) const {
        if (_resetMethod) {
            _resetMethod(object, IsTaken);
        }
    }

    std::function<void(const T&, bool)> _resetMethod;
};

} // namespace Tolvane
