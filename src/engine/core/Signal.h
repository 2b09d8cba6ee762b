// A list of listeners that are called in the order they were added.
#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// A call reaches the listeners that were there when it began, less those whose owner has gone, so a
/// listener may add or remove listeners or destroy the signal itself. Calling allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    /// Appends a listener, also when it is already there.
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    /// Takes out the last occurrence of a listener, if there is one.
    void Remove(const Listener& listener) {
        List& listeners = Edit();
        const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (last != listeners.rend()) {
            listeners.erase(std::next(last).base());
        }
    }

    void RemoveAllOf(Owner owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.GetOwner() == owner; });
    }

    void Clear() { _listeners.reset(); }

    bool IsEmpty() const {
        return !_listeners || std::none_of(_listeners->begin(), _listeners->end(),
                                           [](const Listener& listener) { return bool(listener); });
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> listeners = _listeners) {
            for (const Listener& listener : *listeners) {
                listener(args...);
            }
        }
    }

private:
    using List = std::vector<Listener>;

    /// The list to change: a copy while a call is walking the present one.
    List& Edit() {
        if (_listeners.use_count() != 1) {
            _listeners = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        }
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace engine
