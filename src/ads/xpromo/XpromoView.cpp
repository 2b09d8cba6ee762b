/*
 * Runs a card that promotes other apps. Awake filters the configured entries once and records the
 * resting position, rotation and scale, which the flight and the press effect later return to.
 * Each time the card is enabled it either hides itself again or starts a randomly drawn entry and
 * flies in; from then on the end of one video starts the next entry. A tap hands the current entry
 * to the tracking service, which calls back to open the store page.
 */
#include "ads/xpromo/XpromoView.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "app/Version.h"
#include "app/random/RandomService.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/config/ServiceConfig.h"
#include "platform/Platform.h"

namespace Tolvane {

namespace {

namespace tween = engine::tween;

// Times within the show sequence. The flight runs from 0.15 s to 0.95 s and the fade from 0.15 s
// to 0.45 s, so the card is fully visible well before it lands.
constexpr float FlightStartSeconds = 0.15F;
constexpr float FlightSeconds = 0.8F;
constexpr float FadeSeconds = 0.3F;
constexpr float PressedScale = 0.95F;

// Works on its own copy, so the configuration stays whole. Left out are this game itself and, for
// players under the GDPR, the entries marked NonEuOnly. The result may be empty, which OnEnable
// treats as a reason to stay hidden.
std::vector<XpromoEntry> EntriesToPromote(Contexts& contexts) {
    std::vector<XpromoEntry> entries = contexts.config.service().XpromoEntries();
    std::erase_if(entries, [&contexts](const XpromoEntry& entry) {
        return entry.GooglePlayAppId == PackageIdentifier ||
               (entry.NonEuOnly && contexts.app.isUserAffectedByGdpr());
    });
    return entries;
}

} // namespace

/// The card's place in a layout: switches the card on whenever that layout appears.
class XpromoSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> Card;

    ENGINE_FIELDS_AFTER(Component, Card)

private:
    // The card switches itself off and cannot be enabled by its own callbacks while inactive, so
    // this component, on an object that appears with the layout, does it.
    void OnEnable() override { Card->SetActive(true); }
};

ENGINE_COMPONENT(XpromoView);
ENGINE_COMPONENT(XpromoSlot);

void XpromoView::Awake() {
    _initialPosition = rectTransform().AnchoredPosition();
    _initialRotation = transform().LocalRotation();
    _initialScale = transform().LocalScale();
    // The layout element is optional. Without a parent, or without the component on it, the
    // reference stays empty and OnEnable skips it.
    if (const engine::Transform* const parent = transform().Parent()) {
        _layoutElement = parent->gameObject().GetComponent<engine::LayoutElement>();
    }
    _xpromoEntries = EntriesToPromote(Contexts::sharedInstance());
    // ShowNextEntry wraps around: with three entries, index 2 is followed by 0, and a single entry
    // starts over.
    VideoPlayer->Ended.Add({this, &XpromoView::ShowNextEntry});
    gameObject().SetActive(false);
}

void XpromoView::OnEnable() {
    const bool staysHidden = Contexts::sharedInstance().app.areAdsDisabled() || _xpromoEntries.empty();
    // A hidden card must not leave a gap in the layout. The flag is written both ways, so a card
    // that may show again gets its space back.
    if (_layoutElement) {
        _layoutElement->SetIgnoreLayout(staysHidden);
    }
    if (staysHidden) {
        gameObject().SetActive(false);
        return;
    }
    // The return above guarantees at least one entry, on which both the draw and the unchecked
    // index in ShowEntry depend.
    ShowEntry(static_cast<std::size_t>(RandomService::View().Int(static_cast<int>(_xpromoEntries.size()))));
    PlayShowAnimation();
}

void XpromoView::OnDisable() {
    VideoPlayer->Stop();
    // A flight cut short leaves the card midway; that does no harm, since PlayShowAnimation puts
    // it back at the start of its path.
    _showTween.Kill();
}

void XpromoView::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        VideoPlayer->Play();
    }
}

void XpromoView::ShowEntry(std::size_t index) {
    // OnPointerClick reports this index and ShowNextEntry counts on from it, so it must match the
    // video being played.
    _currentEntry = index;
    const XpromoEntry& entry = _xpromoEntries[index];
    VideoPlayer->SetClip(engine::Resources::Current().Require<engine::VideoClip>(entry.VideoClip));
    Title->SetText(entry.Name);
    VideoPlayer->Play();
}

void XpromoView::PlayShowAnimation() {
    auto& group = gameObject().RequireComponent<engine::CanvasGroup>();
    // Measured from the recorded position, not the present one, so interrupted flights do not add
    // up. With the default offset the card starts 600 to the right of its place and 400 below it.
    rectTransform().SetAnchoredPosition(_initialPosition + engine::Vec2(ShowAnimationPositionOffset));
    transform().SetLocalRotation(engine::FromEuler(ShowAnimationRotationOffset));
    group.SetAlpha(0);
    // A card that cannot be seen must not take taps.
    group.SetBlocksRaycasts(false);
    // This return comes after the card has been made transparent and closed to taps, so in the
    // first session it stays active but unseen.
    if (Contexts::sharedInstance().app.isFirstSession()) {
        return;
    }

    constexpr engine::Ease Glide = engine::Ease::OutExpo;
    // Move, turn and fade start together. Taps are let through at 0.15 + 0.3 = 0.45 s, when the
    // fade is done, although the card is still moving.
    _showTween =
        tween::Sequence(this)
            .WithDelay(ShowDelay)
            .Insert(FlightStartSeconds,
                    tween::AnchoredMove(*this, _initialPosition, FlightSeconds).WithEase(Glide))
            .Join(tween::LocalRotate(*this, _initialRotation, FlightSeconds).WithEase(Glide))
            .Join(tween::Fade(group, 1, FadeSeconds))
            .InsertCallback(FlightStartSeconds + FadeSeconds, [&group] { group.SetBlocksRaycasts(true); });
}

void XpromoView::OnPointerDown(const engine::PointerEvent&) {
    // Scaled from the recorded size, so that repeated presses cannot shrink the card further and
    // further.
    transform().SetLocalScale(_initialScale * PressedScale);
}

void XpromoView::OnPointerUp(const engine::PointerEvent&) {
    transform().SetLocalScale(_initialScale);
}

void XpromoView::OnPointerClick(const engine::PointerEvent&) {
    const XpromoEntry& entry = _xpromoEntries[_currentEntry];
    // The address is copied into the callback, which therefore needs neither the view nor its
    // entry when it runs.
    const auto openStore = [url = "market://details?id=" + entry.GooglePlayAppId] {
        platform::Platform::OpenUrl(url);
    };
    // The page opens even if the card has gone by the time the click has been reported.
    TrackingService::Instance().TrackXpromo(entry, {AdService::Instance(), openStore});
}

} // namespace Tolvane
