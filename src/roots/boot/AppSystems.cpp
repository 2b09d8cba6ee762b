/*
 * Builds the root feature by adding systems in one fixed sequence, which is also the order in
 * which they run. Two empty features hold places in that sequence and are handed to the app
 * context, so that they can be filled later without disturbing the rest. The constructor only
 * assembles: LoadingSequence creates the object, loads the configuration and then calls
 * Initialize, and from then on AppController executes it and cleans up after it. Moving one line
 * here changes what a system finds done before it in a frame.
 */
#include "roots/boot/AppSystems.h"

#include "ads/AdsFeature.h"
#include "ads/providers/MaxAdProvider.h"
#include "analytics/AdjustSystems.h"
#include "analytics/TrackingSetupSystems.h"
#include "analytics/firebase/DynamicLinks.h"
#include "analytics/firebase/FirebaseFeature.h"
#include "app/dispatch/QueueOnMainThreadSystem.h"
#include "app/random/InitRandomSystem.h"
#include "app/time/TimeFeature.h"
#include "consent/ConsentAlert.h"
#include "consent/GdprFeature.h"
#include "consent/PrivacyService.h"
#include "consent/PrivacySystems.h"
#include "model/GeneratedSystems.h"
#include "roots/boot/SessionFeature.h"
#include "roots/boot/StartupSystems.h"
#include "roots/switcher/GameSwitcherFeature.h"
#include "services/audio/AudioFeature.h"
#include "services/haptics/HapticSystems.h"
#include "services/localization/LocalizationFeature.h"
#include "services/notifications/NotificationFeature.h"
#include "services/rating/StoreSystems.h"
#include "services/reachability/ReachabilityFeature.h"
#include "ui/gameui/GameUiFeature.h"
#include "ui/loading/AsyncLoading.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/modals/ModalFeature.h"
#include "ui/safearea/SafeArea.h"
#include "ui/themes/ThemeSystems.h"
#include "ui/views/AddViewFromResourcesSystem.h"
#include "ui/views/CanvasSystems.h"

namespace Tolvane {

// Runs before LoadingSequence has loaded the app and service configuration, so a system added here
// can't count on it in its constructor, only from Initialize on.
AppSystems::AppSystems(Contexts& contexts, std::thread::id mainThread) {
    // This build has only its first scene, so there is nothing to wait for.
    contexts.app.areAllScenesPreloaded(true);

    AddServices(contexts, mainThread);
    // Holds the place between services and views. What is put into it later runs after this
    // frame's services and before the views that show the result.
    contexts.app.SetAppSystemsViewBarrier(AddBarrier("ViewBarrier"));
    AddViews(contexts);
    AddEvents(contexts);
    AddCleanup(contexts);
    contexts.app.SetAppSystemsAfterEventsBarrier(AddBarrier("AfterEventsBarrier"));
    // Added last, when both barriers are already in the context.
    Add<GameSwitcherFeature>(contexts);
}

/// Each service may use those before it while it initialises.
void AppSystems::AddServices(Contexts& contexts, std::thread::id mainThread) {
    // Time comes first because later systems ask for it while they initialise:
    // AppInstallUserDataSystem, the next one, may need the current time for its install date.
    Add<TimeFeature>(contexts);
    Add<AppInstallUserDataSystem>(contexts);
    Add<PrivacyFeature>(contexts);
    Add<QueueOnMainThreadSystem>(contexts, mainThread);
    Add<LoggingSystem>(contexts);
    Add<InitRandomSystem>(contexts);
    Add<TargetFrameRateSystem>(contexts);
    Add<LocalizationFeature>(contexts);
    Add<InitTrackingSystem>(contexts);
    Add<InitAudioSystem>(contexts);
    Add<SafeAreaSystem>(contexts);
    Add<NotificationFeature>(contexts);
    Add<InitThemesSystem>(contexts);
    Add<ThemeUserDataSystem>(contexts);
    Add<InitAppCanvasSystem>(contexts);
    Add<InitAppCameraSystem>(contexts);
    Add<InitGameCanvasSystem>(contexts);
    Add<AppRatingUserDataSystem>(contexts);
    Add<AdsFeature>(contexts);
    Add<VibrationUserDataSystem>(contexts);
    Add<GoBackSystem>(contexts);
    Add<GdprFeature>(contexts);
    Add<AsyncLoadingSystem>(contexts);
    Add<InitAppStoreSystem>(contexts);
    Add<InitNativeUiSystem>(contexts);
    Add<FirebaseFeature>(contexts);
    Add<TrackingConsentSystem>(contexts);
    Add<ConsentAlertFeature>(contexts);
    Add<AddAdjustSessionCallbackParameterSystem>(contexts);
    Add<AddAdjustGameSwitchSessionCallbackParameterSystem>(contexts);
    Add<GetAdjustAdIdSystem>(contexts);
    Add<SetMaxUserIdSystem>(contexts);
    Add<ReachabilityFeature>(contexts);
    // Its systems read and store the session totals, and its first session waits for the flag that
    // LoadingSequence sets at its very end.
    Add<SessionFeature>(contexts);
    Add<PreAttUserDataSystem>(contexts);
    Add<AppInitializedSystem>(contexts);
}

/// Views are linked before the events, so that a new view hears those of its first frame.
void AppSystems::AddViews(Contexts& contexts) {
    Add<ModalFeature>(contexts,
                      std::vector{ModalCategory::Screen, ModalCategory::Popup, ModalCategory::ModalPopup});
    Add<GameUiFeature>(contexts);
    Add<AddViewFromResourcesSystem>(contexts);
    // Created by hand rather than with Add<T>, because the same instance goes both into the
    // context and into this feature. It must be set before the next line reads it back. The
    // notification systems below follow the same pattern.
    contexts.app.SetDynamicLinkSystems(std::make_shared<DynamicLinkSystems>(contexts));
    Add(contexts.app.dynamicLinkSystems().value);
    contexts.app.SetNotificationSystems(std::make_shared<NotificationSystems>(contexts));
    Add(contexts.app.notificationSystems().value);
    Add<UpdateConversionValueSystem>(contexts);
}

void AppSystems::AddEvents(Contexts& contexts) {
    Add<AppEventSystems>(contexts);
    Add<ConfigEventSystems>(contexts);
    Add<GameStateEventSystems>(contexts);
    Add<AudioEventSystems>(contexts);
    Add<GameEventSystems>(contexts);
    // After the events, so that what their listeners ask for is heard and felt in this frame.
    Add<AudioFeature>(contexts);
    Add<TapticFeedbackSystem>(contexts);
}

// Comes after views, events and audio, so that whatever these systems clear is still there for all
// of them in the same frame.
void AppSystems::AddCleanup(Contexts& contexts) {
    Add<AppCleanupSystems>(contexts);
    Add<GameCleanupSystems>(contexts);
    Add<GameStateCleanupSystems>(contexts);
    Add<AudioCleanupSystems>(contexts);
    Add<InputCleanupSystems>(contexts);
}

// The barrier is shared: this feature keeps it in the run order, and the caller gets the same
// object to publish. Until something is added to it, it does nothing.
std::shared_ptr<Feature> AppSystems::AddBarrier(std::string_view name) {
    auto barrier = std::make_shared<Feature>(name);
    Add(barrier);
    return barrier;
}

} // namespace Tolvane
