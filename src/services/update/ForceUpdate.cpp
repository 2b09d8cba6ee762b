// Asks the player to update an outdated app, and insists if it is older than the minimum.
#include "app/Version.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/config/AppConfig.h"
#include "services/localization/Localization.h"
#include "services/rating/AppRating.h"
#include "services/update/ShowForceUpdatePopupLoader.h"
#include "services/update/VersionNumber.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

using engine::Ref;
using engine::TaskCompletionSource;

namespace {

constexpr engine::Logger Log("Tolvane.ForceUpdate");

/// A malformed version, which remote config can bring, must never keep the player out.
bool IsInstalledOlderThan(std::string_view setting, std::string_view version) {
    const std::optional<VersionNumber> required = VersionNumber::Parse(version);
    if (!required) {
        Log.Error("{} is \"{}\", which is no version, and is ignored", setting, version);
        return false;
    }
    // Components are compared as numbers from the left, so 1.9.0 is older than 1.10.0. An equal
    // version is not older. The build's own version has to parse, because value() throws on an
    // empty optional.
    return VersionNumber::Parse(BuildVersion()).value() < *required;
}

} // namespace

// The latest version decides whether the popup opens, and the minimum only whether it can be
// skipped. With latest 1.4 and minimum 1.3, an installed 1.2 gets no skip button, 1.3 gets one,
// and 1.4 sees no popup.
engine::Task<bool> ShowForceUpdatePopupLoader::Start(Contexts& contexts) {
    const TaskCompletionSource<bool> settled;
    if (IsInstalledOlderThan("LatestAppVersion", contexts.config.app().LatestAppVersion())) {
        // The completion source travels with the popup's entity. The view picks it up in Link, and
        // Skip completes the task that was returned here.
        ViewGameContextExtension::CreateAsyncModalPopup(contexts.game, "ForceUpdatePopup", false, settled);
    } else {
        settled.TrySetResult(true);
    }
    return settled.GetTask();
}

class ForceUpdatePopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        _tcs = entity.asyncCanvasView().tsc;
        TitleLabel->SetLocalizeTextKey(contexts.app.localization().value->ForceUpdatePopupTitle(ProductName));
        // A minimum that does not parse counts as met, so the skip button stays visible.
        SkipButton->gameObject().SetActive(
            !IsInstalledOlderThan("MinimumAppVersion", contexts.config.app().MinimumAppVersion()));
    }

    void AddListeners() override {
        // This handler neither completes the task nor closes the popup, so start-up stays held
        // while the player is sent to update.
        UpdateButton->AddClickListener({this, &AppRating::UpdateApp});
        SkipButton->AddClickListener({this, &ForceUpdatePopupView::Skip});
    }

    void RemoveListeners() override {
        UpdateButton->RemoveAllClickListeners();
        SkipButton->RemoveAllClickListeners();
    }

    Ref<UiButton> UpdateButton;
    Ref<UiButton> SkipButton;
    Ref<UiLabel> TitleLabel;

    ENGINE_FIELDS_AFTER(ModalUiPopup, UpdateButton, SkipButton, TitleLabel)

private:
    void Skip() {
        _tcs.TrySetResult(true);
        DestroyLinkedEntity();
    }

    TaskCompletionSource<bool> _tcs;
};

ENGINE_COMPONENT(ForceUpdatePopupView);

} // namespace Tolvane
