// The popups in which the player asks to see or to delete their data, and the requests that ask for it.
#include "analytics/TrackingService.h"
#include "app/storage/Json.h"
#include "app/web/WebRequestHelper.h"
#include "consent/ConsentView.h"
#include "engine/canvas/InputField.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routines.h"
#include "model/config/AppConfig.h"
#include "platform/Platform.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using engine::Ref;
using platform::Platform;

/// The player waits under an overlay that cannot be cancelled.
constexpr float RequestTimeoutSeconds = 8;

struct DeleteDataRequestData {
    std::string EmailAddress;
    std::string Idfv;
    std::string AdvertisingId;

    ENGINE_FIELDS(EmailAddress, Idfv, AdvertisingId)
};

struct GdprOptOutHelper {
    static void SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                                      const std::string& advertisingId,
                                      engine::Callback<const WebResponse&> onComplete) {
        SendDataRequest(contexts, "DELETE", email, idfv, advertisingId, std::move(onComplete));
    }

    /// Asks for what the service holds of the player: the delete request's body and headers, as a POST.
    static void SendAccessDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                                      const std::string& advertisingId,
                                      engine::Callback<const WebResponse&> onComplete) {
        SendDataRequest(contexts, "POST", email, idfv, advertisingId, std::move(onComplete));
    }

private:
    static void SendDataRequest(Contexts& contexts, const char* method, const std::string& email,
                                const std::string& idfv, const std::string& advertisingId,
                                engine::Callback<const WebResponse&> onComplete) {
        const IAppConfig& config = contexts.config.app();
        const platform::HttpHeaders headers{{"Content-Type", "application/json"},
                                            {"x-api-key", config.GdprDeleteDataKey()},
                                            {"x-api-version", config.GdprDeleteDataVersion()}};
        const std::string body = Json::Write(DeleteDataRequestData{email, idfv, advertisingId});
        const auto build = [headers, body](platform::HttpRequest& request) {
            request.Headers = headers;
            request.Body = body;
            request.TimeoutSeconds = RequestTimeoutSeconds;
        };
        WebRequestHelper::SendWebRequest(config.GdprDeleteDataUrl(), method, build, std::move(onComplete));
    }
};

/// Something, an at sign, something, and then a dot with a letter after it.
bool LooksLikeEmail(std::string_view text) {
    const std::size_t at = text.find('@', 1);
    if (at == text.npos) {
        return false;
    }
    for (std::size_t dot = at + 2; dot + 1 < text.size(); ++dot) {
        const char next = text[dot + 1];
        if (text[dot] == '.' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
            return true;
        }
    }
    return false;
}

/// A form that can be sent once it has an address and an advertising id. It goes to the privacy service,
/// under the loading overlay, and closes when the service has taken it; otherwise the fail popup opens over
/// it, with what the player typed still there.
class GdprDataPopup : public ConsentView<ModalUiPopup> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ConsentView::Link(contexts, entity);
        EmailInputLabel->ValueChanged.Add({this, &GdprDataPopup::UpdateSendButton});
        AdvertisingIdLabel->ValueChanged.Add({this, &GdprDataPopup::UpdateSendButton});
        UpdateSendButton();
        RequestAdvertisingId();
    }

    void AddListeners() override {
        OnClick(SendRequestButton, [this] { Send(); });
    }

    Ref<engine::InputField> EmailInputLabel;
    Ref<engine::InputField> AdvertisingIdLabel;
    Ref<UiButton> SendRequestButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, EmailInputLabel, AdvertisingIdLabel, SendRequestButton)

private:
    virtual bool AcceptsEmail(std::string_view email) const = 0;
    /// Sends the form's request; the popup answers every request the same way.
    virtual void SendRequest(const std::string& email, const std::string& idfv,
                             const std::string& advertisingId,
                             engine::Callback<const WebResponse&> onComplete) = 0;
    /// The name under which its button is reported.
    virtual const char* ButtonName() const = 0;

    engine::Task<> RequestAdvertisingId() {
        co_await engine::NextFrame();
        AdvertisingIdLabel->SetText(Platform::ThisDevice().AdvertisingId);
    }

    void UpdateSendButton() {
        SendRequestButton->GetUiElement().SetIsEnabled(AcceptsEmail(EmailInputLabel->GetText()) &&
                                                       !AdvertisingIdLabel->GetText().empty());
    }

    void Send() {
        _contexts.app.isAsyncLoading(true);
        // Not this view's own callback: the overlay must go even if something has closed the popup.
        const auto onComplete = [&contexts = _contexts, popup = _linkedEntity,
                                 button = ButtonName()](const WebResponse& response) {
            contexts.app.isAsyncLoading(false);
            if (!response.Success) {
                ViewGameContextExtension::CreateGamePopup(contexts.game, "GdprFailPopup");
            } else if (popup) {
                popup.isDestroyed(true);
            }
            TrackingService::Instance().TrackButtonClicked(button, response.Success ? "success" : "fail");
        };
        SendRequest(EmailInputLabel->GetText(), Platform::ThisDevice().UniqueIdentifier,
                    AdvertisingIdLabel->GetText(), {_contexts.app, onComplete});
    }
};

/// Asks the privacy service to send the player what it holds of them, at the address they typed.
class GdprAccessDataPopup final : public GdprDataPopup {
    bool AcceptsEmail(std::string_view email) const override { return !email.empty(); }
    void SendRequest(const std::string& email, const std::string& idfv, const std::string& advertisingId,
                     engine::Callback<const WebResponse&> onComplete) override {
        GdprOptOutHelper::SendAccessDataRequest(_contexts, email, idfv, advertisingId, std::move(onComplete));
    }
    const char* ButtonName() const override { return "access_my_data"; }
};

class GdprDeleteDataPopup final : public GdprDataPopup {
    bool AcceptsEmail(std::string_view email) const override { return LooksLikeEmail(email); }
    void SendRequest(const std::string& email, const std::string& idfv, const std::string& advertisingId,
                     engine::Callback<const WebResponse&> onComplete) override {
        GdprOptOutHelper::SendDeleteDataRequest(_contexts, email, idfv, advertisingId, std::move(onComplete));
    }
    const char* ButtonName() const override { return "delete_my_data"; }
};

class GdprFailPopup final : public ConsentView<ModalUiPopup> {
public:
    void AddListeners() override {
        OnClick(OkButton, [this] { Close(); });
    }

    Ref<UiButton> OkButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, OkButton)
};

} // namespace

ENGINE_COMPONENT(GdprAccessDataPopup);
ENGINE_COMPONENT(GdprDeleteDataPopup);
ENGINE_COMPONENT(GdprFailPopup);

} // namespace Tolvane
