// What all kinds of button share.
#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "model/values/StyleContent.h"
#include "ui/themes/UiElement.h"

namespace Tolvane {

/// A widget with an up, a down and a disabled look, which sounds when it is pressed.
class Pressable : public Themed<>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
public:
    /// Interactable, enabled, and listened to by someone.
    bool RespondsToInteraction() const;
    void UpdateState() override;

    void UpdateButtonUp() { ShowLook(Look::Up); }
    void UpdateButtonDown() { ShowLook(Look::Down); }
    void UpdateButtonDisabled() { ShowLook(Look::Disabled); }

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    /// Cleared, the button ignores presses but does not look disabled; for that, disable its `UiElement`.
    bool IsInteractable = true;

    ENGINE_FIELDS_AFTER(Component, IsInteractable)

protected:
    enum class Look { Up, Down, Disabled };

    struct Voice {
        engine::Asset<engine::AudioClip> Sound;
        /// Of the second sounding, at the click; 0 leaves that out.
        float ClickPitch = 0;
    };

    template <class StyleContent>
    static engine::Color ColorOf(const StyleContent& style, Look look) {
        return look == Look::Up ? style.UpColor : look == Look::Down ? style.DownColor : style.DisabledColor;
    }

private:
    virtual void ShowLook(Look look) = 0;
    virtual Voice GetVoice() const = 0;
    virtual bool HasClickListeners() const = 0;
    virtual void CallClickListeners() = 0;
};

/// A button whose click listeners receive it as a `Self`: `button->AddClickListener({this, &Menu::OnPlay})`.
template <class Self>
class Clickable : public Pressable {
public:
    using UiButtonClickDelegate = engine::Callback<Self&>;

    void AddClickListener(UiButtonClickDelegate onClick) { _onClick.Add(std::move(onClick)); }
    void RemoveClickListener(const UiButtonClickDelegate& onClick) { _onClick.Remove(onClick); }
    void RemoveAllClickListeners() { _onClick.Clear(); }

private:
    bool HasClickListeners() const final { return !_onClick.IsEmpty(); }
    void CallClickListeners() final { _onClick(static_cast<Self&>(*this)); }

    engine::Signal<Self&> _onClick;
};

} // namespace Tolvane
