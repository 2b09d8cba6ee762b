// One line of text that the player can edit.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

#include <string>

namespace engine {

class Image;
class Text;

/// A tap gives it the keyboard; Enter or a press elsewhere takes that away. A long text slides sideways to
/// keep the caret in the label's rectangle, so the label's parent should have a RectMask.
class InputField : public CanvasElement, public IPointerClickHandler, public ITextReceiver {
public:
    std::string GetText() const;
    void SetText(std::string_view text);
    bool IsFocused() const;

    /// Raised by every change, also by SetText.
    Signal<const std::string&> ValueChanged;

    bool TakesPress() const override { return true; }
    void OnPointerClick(const PointerEvent& eventData) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

    ENGINE_FIELDS_AFTER(Component, _label, _placeholder, _characterLimit)

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Puts `inserted` in the place of `count` characters from `first` on, and the caret after it.
    void Replace(std::size_t first, std::size_t count, std::u32string inserted);
    void MoveCaret(std::size_t index);
    void Show();
    void SlideTo(float slide);

    Ref<Text> _label;
    /// Shown while there is no text.
    Ref<GameObject> _placeholder;
    int _characterLimit = 254;

    std::u32string _characters;
    std::size_t _caretIndex = 0;
    Ref<Image> _caret;
    double _caretMoveTime = 0;
    float _slide = 0;
};

} // namespace engine
