// The way from the host's pointer and keys into the frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class GameObject;
class IRaycaster;
struct PointerHit;

/// Escape is also the device's back key.
/// The letters and the function key are for developer tools; editing takes typed text, not them.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, F1, G, O, Y };

/// Whoever has the keyboard.
class ITextReceiver {
public:
    virtual ~ITextReceiver() = default;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

/// What the host feeds is kept in order and takes effect at the start of the next frame. There is one
/// pointer, a finger: while it is up, it touches nothing.
class Input : public Tracked {
public:
    struct PointerChange {
        enum class Kind { Down, Move, Up, Cancel, Wheel };

        Kind What;
        Vec2 Position{0};
        float Notches = 0;
    };

    static Input& Current();
    Input();

    // For the host.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    /// Ends a press without a click, as when the app is paused.
    void PointerCancel();
    void Wheel(Vec2 position, float notches);
    void KeyDown(Key key);
    void TypeText(std::string text);
    /// Whether a keyboard should be offered.
    bool WantsText() const { return bool(_focus); }

    /// Whether the key went down for this frame.
    static bool GetKeyDown(Key key);
    /// Where the pointer is, or last was.
    static Vec2 PointerPosition() { return Current()._pointerPosition; }

    /// The object that a press at this point would hit, or null. Its handlers may be on an object above it.
    GameObject* ObjectAt(Vec2 screenPoint) const;
    /// The same, with the surface that was hit.
    std::optional<PointerHit> HitAt(Vec2 screenPoint) const;
    void AddRaycaster(Ref<IRaycaster> raycaster);
    void RemoveRaycaster(const Ref<IRaycaster>& raycaster);

    /// Every press takes the keyboard away, before it is delivered.
    const Ref<ITextReceiver>& Focus() const { return _focus; }
    void SetFocus(Ref<ITextReceiver> receiver) { _focus = receiver; }

    /// For the EventSystem.
    Signal<const PointerChange&> PointerChanged;

private:
    using Event = std::variant<PointerChange, Key, std::string>;

    void BeginFrame();
    void Deliver(const PointerChange& change);
    void Deliver(Key key);
    void Deliver(const std::string& text);

    std::vector<Event> _waiting;
    std::vector<Key> _keysDown;
    std::vector<Ref<IRaycaster>> _raycasters;
    Ref<ITextReceiver> _focus;
    Vec2 _pointerPosition{0};
};

} // namespace engine
