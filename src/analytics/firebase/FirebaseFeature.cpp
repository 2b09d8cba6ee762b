// What Firebase does while the game runs.
#include "analytics/firebase/FirebaseFeature.h"

#include "analytics/TrackingSetupSystems.h"
#include "app/dispatch/Dispatcher.h"
#include "platform/Platform.h"
#include "platform/sdk/Firebase.h"

namespace Tolvane {
namespace {

using platform::Platform;

/// Starts listening only when there is a game that can act on what arrives.
class SubscribeSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SubscribeSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::GameReady().Added()) {}

protected:
    /// Replaces the unique component with each value that the signal brings, on the main thread.
    template <class Component, class Value>
    void Receive(engine::Signal<const Value&>& signal) {
        AppContext& app = _contexts.app;
        signal.Add({app, [&app, dispatcher = app.mainThreadDispatcher().Value](const Value& value) {
                        dispatcher->Queue([&app, value] { app.Replace(Component{value}); });
                    }});
    }

private:
    bool Filter(AppEntity entity) const override { return entity.isGameReady(); }
};

class InitFirebaseDynamicLinksSystem : public SubscribeSystem {
public:
    using SubscribeSystem::SubscribeSystem;

private:
    void Execute(const Entities&) override {
        Receive<DynamicLinkComponent>(Platform::Sdk<platform::IFirebaseDynamicLinks>().DynamicLinkReceived);
    }
};

class InitFirebaseMessagingSystem : public SubscribeSystem {
public:
    using SubscribeSystem::SubscribeSystem;

private:
    void Execute(const Entities&) override {
        auto& messaging = Platform::Sdk<platform::IFirebaseMessaging>();
        Receive<FirebaseMessagingTokenComponent>(messaging.TokenReceived);
        Receive<FirebaseMessagingMessageComponent>(messaging.MessageReceived);
        messaging.SetTokenRegistrationOnInitEnabled(true);
    }
};

} // namespace

FirebaseFeature::FirebaseFeature(Contexts& contexts) {
    Add<SetFirebaseAdIdSystem>(contexts);
    Add<SetFirebaseAdsDisabledSystem>(contexts);
    Add<InitFirebaseDynamicLinksSystem>(contexts);
    Add<InitFirebaseMessagingSystem>(contexts);
}

} // namespace Tolvane
