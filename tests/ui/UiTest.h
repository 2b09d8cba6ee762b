// The fixture for tests of the interface: the whole app, loaded, with no screen or popup open.
#pragma once

#include "drive/Sight.h"
#include "engine/scene/Scene.h"
#include "journeys/GameTest.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

class UiTest : public GameTest {
protected:
    using Pointer = platform::WindowEvent::Kind;

    static Contexts& All() { return Contexts::sharedInstance(); }

    /// Call after `Launch` if the test has more to set up; otherwise it launches.
    void Start() {
        if (!player) {
            Launch();
        }
        ASSERT_TRUE(player->RunUntil([] { return All().app.isAppInitialized(); }));
        Settle();
        All().app.isGameReady(true);
        ModalService::Instance().CloseAllScreens();
        Settle();
    }

    /// Longer than any transition.
    void Settle() { player->Wait(0.5F); }

    /// Writes a template that extends a shared one.
    void Design(const std::string& name, std::string_view base, std::string_view content) {
        assets.Write("templates/" + name + ".xml",
                     fmt::format(R"(<Rect extends="{}">{}</Rect>)", base, content));
    }

    GameEntity OpenPopup(const std::string& name, bool isPooled = false) {
        return Settled(ViewGameContextExtension::CreateGamePopup(All().game, name, isPooled));
    }

    GameEntity OpenScreen(const std::string& name) {
        return Settled(ViewGameContextExtension::CreateGameScreen(All().game, name));
    }

    void Back() {
        player->Back();
        Settle();
    }

    /// One pointer event, in pixels from the top left.
    void Finger(Pointer kind, engine::Vec2 point) {
        player->Send({kind, point.x, point.y});
        player->Frame();
    }

    /// Shown or not.
    static engine::GameObject& Object(std::string_view path) {
        return *engine::Ref<engine::GameObject>(Find(path));
    }
    static engine::GameObject* Find(std::string_view path) { return engine::Scene::Current().Find(path); }
    static engine::Rect RectOf(std::string_view path) { return Drive::WindowRect(Object(path)); }

    template <class T>
    static T& Get(std::string_view path) {
        return Object(path).RequireComponent<T>();
    }

private:
    GameEntity Settled(GameEntity entity) {
        Settle();
        return entity;
    }
};

} // namespace Tolvane
