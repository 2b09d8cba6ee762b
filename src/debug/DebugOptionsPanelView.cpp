// The developer panel: every option of SROptions under its category, an operation as a button and a
// property as a number to type, kept within its range.
#include "debug/SROptions.h"
#include "engine/canvas/InputField.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "platform/Platform.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <memory>

namespace Tolvane {

using engine::Ref;

/// One row: an operation's button, or a property's field and its button.
class DebugOptionRow final : public engine::Component {
public:
    // Keeps its own copy of the option, which Apply and Refresh use long after this call.
    void Show(const DebugOption& option) {
        _option = option;
        Label->SetText(option.Name);
        Button->SetText(option.IsProperty() ? "Set" : "Run");
        // Clearing first means one press applies the option once, even if Show is called again on
        // the same row.
        Button->RemoveAllClickListeners();
        Button->AddClickListener({this, &DebugOptionRow::Apply});
        Value->gameObject().SetActive(option.IsProperty());
        Refresh();
    }

    Ref<UiLabel> Label;
    Ref<UiButton> Button;
    Ref<engine::InputField> Value;

    ENGINE_FIELDS(Label, Button, Value)

private:
    void Refresh() {
        if (_option.IsProperty()) {
            Value->SetText(std::to_string(_option.Get()));
        }
    }
    // An operation just runs. A property takes the typed number, if it is one, and then shows its
    // current value again.
    void Apply() {
        if (!_option.IsProperty()) {
            _option.Run();
            return;
        }
        if (const auto typed = engine::ParseInt64(Value->GetText())) {
            // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast: with a
            // range of 0 to 100, 5000000000 becomes 100. Min must not be above Max, as std::clamp
            // requires.
            _option.Set(static_cast<int>(std::clamp<std::int64_t>(*typed, _option.Min, _option.Max)));
        }
        // Runs for unreadable text as well, which is thus replaced by the value still in force.
        Refresh();
    }

    DebugOption _option;
};
ENGINE_COMPONENT(DebugOptionRow);

class DebugOptionsPanelView final : public ModalUiScreen {
public:
    void Start() override {
        // Held by the view and not by this method, so that it lives on while the rows use their
        // copies of its options.
        _options = std::make_unique<SROptions>(_contexts);
        std::string category;
        for (const DebugOption& option : _options->Options()) {
            // A heading is added whenever the category differs from that of the option before, so
            // options must arrive grouped: A, A, B makes two headings, but A, B, A makes three.
            // Leading options with an empty category get none.
            if (option.Category != category) {
                category = option.Category;
                auto& heading = HeadingPrefab->Instantiate<UiLabel>(Content.Get());
                heading.SetText(category);
            }
            engine::GameObject& row = RowPrefab->Instantiate(Content.Get());
            row.SetName(option.Name);
            row.RequireComponent<DebugOptionRow>().Show(option);
        }
    }

    Ref<engine::Transform> Content;
    engine::Asset<engine::Template> HeadingPrefab;
    engine::Asset<engine::Template> RowPrefab;

    ENGINE_FIELDS_AFTER(ModalUiScreen, Content, HeadingPrefab, RowPrefab)

private:
    std::unique_ptr<SROptions> _options;
};
ENGINE_COMPONENT(DebugOptionsPanelView);

/// Offers a screen recorder from the store.
class RecordingPopupView final : public ModalUiPopup {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        // Keeps a single listener if the same popup is linked more than once, so one press opens
        // the store once.
        Button->RemoveAllClickListeners();
        Button->AddClickListener({this, &RecordingPopupView::OpenStore});
    }

    Ref<UiButton> Button;
    std::string StoreUrl;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Button, StoreUrl)

private:
    void OpenStore() { platform::Platform::OpenUrl(StoreUrl); }
};
ENGINE_COMPONENT(RecordingPopupView);

} // namespace Tolvane
