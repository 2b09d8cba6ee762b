// The pieces of the skin screen's pages.
#include "skins/screen/SkinScreenParts.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/canvas/PageSwipe.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Utf8.h"

namespace Tolvane {

ENGINE_COMPONENT(SkinScreenPageView);
ENGINE_COMPONENT(SkinScreenHeadingView);
ENGINE_COMPONENT(SkinTabButtonView);

namespace {

/// The capital of a letter of the game's four languages: Latin, Greek and Cyrillic. Others stay.
char32_t ToUpper(char32_t c) {
    const bool isLatin1 = (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7');
    const bool isGreek = (c >= U'\u03B1' && c <= U'\u03C9' && c != U'\u03C2');
    if ((c >= U'a' && c <= U'z') || isLatin1 || isGreek || (c >= U'\u0430' && c <= U'\u044F')) {
        return c - 0x20;
    }
    if (c == U'\u03C2') {
        return U'\u03A3';
    }
    if (c >= U'\u0450' && c <= U'\u045F') {
        return c - 0x50;
    }
    if (c >= U'\u0100' && c <= U'\u017F' && c % 2 == 1 && c != U'\u0131' && c != U'\u0149') {
        return c - 1;
    }
    return c;
}

} // namespace

void SkinScreenPageView::Awake() {
    Swipe->Swiped.Add({this, &SkinScreenPageView::Scroll});
}

void SkinScreenHeadingView::SetText(std::string_view text) {
    std::u32string letters = engine::DecodeUtf8(text);
    for (char32_t& letter : letters) {
        letter = ToUpper(letter);
    }
    Label->SetText(engine::EncodeUtf8(letters));
}

void SkinTabButtonView::SetIcon(const engine::Asset<engine::Sprite>& sprite) {
    Icon->SetSprite(sprite);
}

} // namespace Tolvane
