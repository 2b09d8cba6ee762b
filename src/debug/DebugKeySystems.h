// Keys that open popups at once, for developers.
#pragma once

#include "engine/input/Input.h"
#include "model/Systems.h"

namespace Tolvane {

/// Opens its popup in the frame in which its key goes down; holding the key opens it once.
class DebugKeySystem : public System {
public:
    DebugKeySystem(Contexts& contexts, engine::Key key, const char* popup, bool isPooled,
                   bool isScreen = false)
        : System(contexts), _key(key), _popup(popup), _isPooled(isPooled), _isScreen(isScreen) {}

    void Execute() override;

private:
    engine::Key _key;
    const char* _popup;
    bool _isPooled;
    bool _isScreen;
};

/// O: the idle world's reminder.
class IdleReminderDebugSystem : public DebugKeySystem {
public:
    explicit IdleReminderDebugSystem(Contexts& contexts)
        : DebugKeySystem(contexts, engine::Key::O, "IdleReminderIntroPopup", false) {}
};

/// G: the gift box.
class DebugGiftBoxPopupSystem : public DebugKeySystem {
public:
    explicit DebugGiftBoxPopupSystem(Contexts& contexts)
        : DebugKeySystem(contexts, engine::Key::G, "GiftBoxPopUp", false) {}
};

/// Y: the chests.
class OpenChestPopupSystem : public DebugKeySystem {
public:
    explicit OpenChestPopupSystem(Contexts& contexts)
        : DebugKeySystem(contexts, engine::Key::Y, "ChestsPopup", true) {}
};

/// F1: the options panel.
class DebugOptionsPanelSystem : public DebugKeySystem {
public:
    explicit DebugOptionsPanelSystem(Contexts& contexts)
        : DebugKeySystem(contexts, engine::Key::F1, "DebugOptionsPanel", false, true) {}
};

/// What a developer's start adds for the keys.
class DebugFeature : public Feature {
public:
    explicit DebugFeature(Contexts& contexts) {
        Add<IdleReminderDebugSystem>(contexts);
        Add<DebugGiftBoxPopupSystem>(contexts);
        Add<OpenChestPopupSystem>(contexts);
        Add<DebugOptionsPanelSystem>(contexts);
    }
};

} // namespace Tolvane
