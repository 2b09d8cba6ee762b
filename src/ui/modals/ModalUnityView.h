// The base of every view that lives on a modal stack.
#pragma once

#include "ui/views/UnityView.h"

#include <functional>

namespace Tolvane {

/// The body of a screen or popup. Its controls are wired only while it is fully shown.
class IModalDelegate {
public:
    virtual ~IModalDelegate() = default;

    /// After a show or resume has finished.
    virtual void AddListeners() = 0;
    /// When a hide, a suspend or a swipe starts, also if the listeners were never added.
    virtual void RemoveListeners() = 0;
};

/// Turns its entity's place on the stack into four transitions, which here only switch the object on and off.
class ModalUnityView : public UnityView, public ITopModalListener, public ITopModalRemovedListener {
public:
    /// Called when a transition has ended; may be empty.
    using Completion = std::function<void(ModalUnityView&)>;

    void Link(Contexts& contexts, GameEntity entity) override;
    /// Hides first, and cleans up when that has ended.
    void OnDestroyed(GameEntity entity) override;
    void OnTopModal(GameEntity entity) override;
    void OnTopModalRemoved(GameEntity entity) override;

    virtual void Show(Completion onComplete);
    virtual void Hide(Completion onComplete);
    virtual void Suspend(Completion onComplete);
    virtual void Resume(Completion onComplete);

private:
    void Finish(bool isActive, const Completion& onComplete);
};

} // namespace Tolvane
