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

/// The capital of a letter of the game's languages: Latin, Greek and Cyrillic. Others stay.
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
    if (c == U'\u00FF') {
        return U'\u0178';
    }
    // The Turkish dotless i.
    if (c == U'\u0131') {
        return U'I';
    }
    // Latin Extended-A pairs each capital with the letter after it, the odd letters being small except in the
    // runs from Ĺ to ň and from Ź to ž, where the even ones are.
    const bool isEvenRun = (c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017E');
    if (c >= U'\u0100' && c <= U'\u017E' && c != U'\u0138' && c != U'\u0149' &&
        c % 2 == (isEvenRun ? 0 : 1)) {
        return c - 1;
    }
    return c;
}

} // namespace

std::string Capitals(std::string_view text, std::string_view language) {
    std::u32string capitals;
    for (const char32_t letter : engine::DecodeUtf8(text)) {
        if (letter == U'\u00DF') {
            capitals += U"SS";
        } else if (letter == U'i' && language == "Turkish") {
            capitals += U'\u0130';
        } else {
            capitals += ToUpper(letter);
        }
    }
    return engine::EncodeUtf8(capitals);
}

void SkinScreenPageView::Awake() {
    Swipe->Swiped.Add({this, &SkinScreenPageView::Scroll});
}

void SkinScreenHeadingView::SetText(std::string_view text, std::string_view language) {
    Label->SetText(Capitals(text, language));
}

void SkinTabButtonView::SetIcon(const engine::Asset<engine::Sprite>& sprite) {
    Icon->SetSprite(sprite);
}

} // namespace Tolvane
