/*
 * Edits a line of text held as decoded characters, so the caret index counts characters and not
 * UTF-8 bytes. Typed text, editing keys and SetText all go through Replace, which filters and
 * limits the input, moves the caret, and then updates the label and raises the signal if the text
 * changed. LateUpdate places the caret from the label's layout and slides the label to keep it in
 * view.
 */
#include "engine/canvas/InputField.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"

namespace engine {

ENGINE_COMPONENT(InputField);

namespace {

/// In ems.
constexpr Vec2 CaretSize{0.08F, 1.15F};
constexpr double BlinkSeconds = 1;

bool IsControl(char32_t character) {
    // Covers line breaks and tabs too, so inserted text stays on one line.
    return character < ' ' || character == 0x7F;
}

} // namespace

void InputField::Awake() {
    // The caret and the tap look up layout offsets by character index, which markup or a second
    // line would upset.
    _label->SetRichText(false);
    _label->SetWrap(false);
    _label->SetMinFontSize(0);
    _label->SetAlignment(Alignment::Left);

    _caret = GameObject::CreateRect("Caret", &_label->transform()).AddComponent<Image>();
    _caret->SetRaycastTarget(false);
    _caret->SetEnabled(false);
    // Anchored to the middle of the label's left edge, the caret can take a layout offset as its x
    // position.
    _caret->rectTransform().SetAnchors({0, 0.5F}, {0, 0.5F});
    _caret->rectTransform().SetPivot({0, 0.5F});
    Show();
}

void InputField::OnDisable() {
    CanvasElement::OnDisable();
    if (IsFocused()) {
        Input::Current().SetFocus(nullptr);
    }
}

std::string InputField::GetText() const {
    return EncodeUtf8(_characters);
}

void InputField::SetText(std::string_view text) {
    Replace(0, _characters.size(), DecodeUtf8(text));
}

bool InputField::IsFocused() const {
    return Input::Current().Focus().Get() == this;
}

void InputField::OnPointerClick(const PointerEvent& eventData) {
    Input::Current().SetFocus(this);
    const RectTransform& rect = _label->rectTransform();
    const float tapped = ScreenToLocal(rect, eventData.Position).value_or(Vec2(0)).x - rect.LocalRect().Min.x;
    const TextLayout& layout = _label->Layout();
    std::size_t index = 0;
    // Finds the gap between characters nearest to the tap: with offsets 0, 10 and 20, a tap at 12
    // passes the midpoint 5 but not 15, and gives index 1.
    while (index < _characters.size() && (layout.OffsetOf(index) + layout.OffsetOf(index + 1)) / 2 < tapped) {
        ++index;
    }
    MoveCaret(index);
}

void InputField::OnText(std::string_view text) {
    Replace(_caretIndex, 0, DecodeUtf8(text));
}

void InputField::OnKey(Key key) {
    // At the start this equals the caret index, so Backspace removes nothing; the unsigned index
    // would otherwise wrap round.
    const std::size_t previous = _caretIndex > 0 ? _caretIndex - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return Replace(previous, _caretIndex - previous, {});
    case Key::Delete:
        // At the end of the text there is nothing left to erase, and the call changes nothing.
        return Replace(_caretIndex, 1, {});
    case Key::Left:
        return MoveCaret(previous);
    case Key::Right:
        return MoveCaret(_caretIndex + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(_characters.size());
    case Key::Enter:
    case Key::Escape:
        return Input::Current().SetFocus(nullptr);
    default:
        // The developer keys are not for editing.
        return;
    }
}

void InputField::Replace(std::size_t first, std::size_t count, std::u32string inserted) {
    const std::u32string before = _characters;
    _characters.erase(first, count);
    std::erase_if(inserted, IsControl);
    // Counted after the erasure and the filtering, so neither replaced nor control characters use
    // up room. With a limit of 254 and 250 characters left, 4 of 10 new ones go in.
    const std::size_t room = static_cast<std::size_t>(std::max(_characterLimit, 0)) - _characters.size();
    inserted.resize(std::min(inserted.size(), room));
    _characters.insert(first, inserted);
    MoveCaret(first + inserted.size());
    if (_characters != before) {
        Show();
        ValueChanged(GetText());
    }
}

void InputField::MoveCaret(std::size_t index) {
    _caretIndex = std::min(index, _characters.size());
    // Restarts the blink, so the caret is visible right after it moves.
    _caretMoveTime = Time::UnscaledNow();
}

void InputField::Show() {
    _label->SetText(GetText());
    if (_placeholder) {
        _placeholder->SetActive(_characters.empty());
    }
}

void InputField::LateUpdate() {
    const double blinkPhase = std::fmod(Time::UnscaledNow() - _caretMoveTime, BlinkSeconds) / BlinkSeconds;
    _caret->SetEnabled(IsFocused() && blinkPhase < 0.5);
    if (!IsFocused()) {
        return SlideTo(0);
    }
    const TextLayout& layout = _label->Layout();
    const Vec2 size = CaretSize * layout.Size();
    const float offset = layout.OffsetOf(_caretIndex);
    _caret->SetColor(_label->GetColor());
    _caret->rectTransform().SetSizeDelta(size);
    _caret->rectTransform().SetAnchoredPosition({offset, 0});

    const float room = _label->rectTransform().Size().x - size.x;
    const float furthest = std::max(layout.OffsetOf(_characters.size()) - room, 0.0F);
    // Slides no further than needed. With room 100, the caret at 130 and the text ending at 150, a
    // slide of 0 becomes 30. If the caret then goes back to 10, the slide drops to 10. The
    // furthest slide draws the text back when it gets shorter.
    SlideTo(std::min({std::max(_slide, offset - room), offset, furthest}));
}

void InputField::SlideTo(float slide) {
    if (slide != _slide) {
        RectTransform& rect = _label->rectTransform();
        // Shifts by the difference only, so the label keeps the position it was given: a slide
        // from 0 to 30 moves it 30 to the left.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(std::exchange(_slide, slide) - slide, 0));
    }
}

} // namespace engine
