// What the player sees of the stand-in ad network. A port to a phone, whose SDK draws its own ads, drops
// this.
#include "ads/UiBanner.h"
#include "engine/canvas/Slider.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/sdk/AdNetworkStandIn.h"
#include "ui/safearea/SafeArea.h"
#include "ui/widgets/Buttons.h"

#include <cmath>

namespace Tolvane {

using engine::Asset;
using engine::GameObject;
using engine::Ref;
using engine::Template;
using platform::AdResponses;

/// A tap anywhere but on a button counts as a click on the ad.
class AdPlaceholder : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override { _responses.Clicked(); }

protected:
    AdResponses _responses;
};

/// Covers the game and stops its time. It can be closed at any moment, but has been watched only when its
/// countdown has run out.
///
/// It opens where the player was just tapping. So for a moment it takes no tap, its buttons hidden under
/// `TapGuard`, and a click counts only when its press came after that moment. A press that began before the
/// ad was shown belongs to what was under the finger then, and never clicks the ad.
class FullScreenAdPlaceholder : public AdPlaceholder, public engine::IPointerDownHandler {
public:
    void Play(AdResponses responses) {
        _responses = std::move(responses);
        _isPressOpen = false;
        TapGuard->SetActive(true);
        engine::tween::DelayedCall(this, TapGuardSeconds, [this] { TapGuard->SetActive(false); }).Unscaled();
        engine::Time::FreezeWhile(this);
        CloseButton->AddClickListener({this, &FullScreenAdPlaceholder::Close});
        ContinueButton->AddClickListener({this, &FullScreenAdPlaceholder::Close});
        ShowSecondsLeft(Seconds);
        if (Seconds > 0) {
            engine::tween::Value(this, Seconds, 0, Seconds, [this](float left) { ShowSecondsLeft(left); })
                .WithEase(engine::Ease::Linear)
                .Unscaled();
        }
    }

    void OnPointerDown(const engine::PointerEvent&) override { _isPressOpen = !TapGuard->ActiveSelf(); }
    void OnPointerClick(const engine::PointerEvent& eventData) override {
        if (std::exchange(_isPressOpen, false)) {
            AdPlaceholder::OnPointerClick(eventData);
        }
    }

    float Seconds = 0;
    Ref<UiImageButton> CloseButton;
    Ref<UiButton> ContinueButton;
    /// Shown during the countdown, and after it.
    Ref<GameObject> Playing;
    Ref<GameObject> Finished;
    Ref<engine::Text> Countdown;
    Ref<engine::Slider> Progress;
    /// Over everything while the ad takes no tap.
    Ref<GameObject> TapGuard;

    ENGINE_FIELDS_AFTER(Component, Seconds, CloseButton, ContinueButton, Playing, Finished, Countdown,
                        Progress, TapGuard)

private:
    /// Longer than the gap between the two taps of a quick double tap.
    static constexpr float TapGuardSeconds = 0.5F;

    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) {
            Close();
        }
    }

    void ShowSecondsLeft(float left) {
        _wasWatched = left <= 0;
        Playing->SetActive(!_wasWatched);
        Finished->SetActive(_wasWatched);
        if (!_wasWatched) {
            Countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
            Progress->SetValue(1 - left / Seconds);
        }
    }

    void Close() {
        std::exchange(_responses.Closed, nullptr)(_wasWatched);
        gameObject().Destroy();
    }

    bool _wasWatched = false;
    bool _isPressOpen = false;
};

/// A strip along one edge of the screen, over the inset there and the room that `UiBanner` leaves.
class BannerAdPlaceholder : public AdPlaceholder {
public:
    void Show(const platform::BannerLook& look, AdResponses responses) {
        _responses = std::move(responses);
        if (look.Background) {
            Strip->SetColor(*look.Background);
        }

        const bool isAtTop = look.Position == platform::AdViewPosition::TopCenter;
        const SafeAreaComponent& insets = Contexts::sharedInstance().app.safeArea();
        const float edge = isAtTop ? 1 : 0;
        engine::RectTransform& strip = Strip->rectTransform();
        strip.SetAnchors({0, edge}, {1, edge});
        strip.SetPivot({0.5F, edge});
        const int inset = SafeAreaUtil::CalculatePhysicalHeight(isAtTop ? insets.Top : insets.Bottom);
        strip.SetSizeDelta({0, SafeAreaUtil::CalculatePhysicalHeight(UiBanner::DefaultHeight) + inset});
    }

    Ref<engine::Image> Strip;

    ENGINE_FIELDS_AFTER(Component, Strip)
};

/// Offers itself to the stand-in as its display.
class AdPlaceholders : public engine::Component, public platform::IAdDisplay {
public:
    void ShowFullScreen(platform::AdFormat format, AdResponses responses) override {
        const Template& look = format == platform::AdFormat::Rewarded ? *Rewarded : *Interstitial;
        look.Instantiate<FullScreenAdPlaceholder>().Play(std::move(responses));
    }

    void ShowBanner(const platform::BannerLook& look, AdResponses responses) override {
        if (!_banner) {
            _banner = Banner->Instantiate<BannerAdPlaceholder>();
        }
        _banner->Show(look, std::move(responses));
    }

    void ShowMediationDebugger() override { Debugger->Instantiate<FullScreenAdPlaceholder>().Play({}); }

    void HideBanner() override {
        if (_banner) {
            std::exchange(_banner, nullptr)->gameObject().Destroy();
        }
    }

    Asset<Template> Interstitial;
    Asset<Template> Rewarded;
    Asset<Template> Banner;
    Asset<Template> Debugger;

    ENGINE_FIELDS_AFTER(Component, Interstitial, Rewarded, Banner, Debugger)

private:
    void Start() override {
        auto& network = platform::Platform::Sdk<platform::IAdNetwork>();
        if (auto* const standIn = dynamic_cast<platform::AdNetworkStandIn*>(&network)) {
            standIn->SetDisplay(this);
        }
    }

    Ref<BannerAdPlaceholder> _banner;
};

ENGINE_COMPONENT(FullScreenAdPlaceholder);
ENGINE_COMPONENT(BannerAdPlaceholder);
ENGINE_COMPONENT(AdPlaceholders);

} // namespace Tolvane
