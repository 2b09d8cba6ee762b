// Text with its colour and link tags taken out and applied.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One `<link="id">text</link>`.
struct TextLink {
    std::string Id;
    std::string Text;
};

constexpr int NoLink = -1;

/// The characters of a text, each with what the tags around it say.
struct RichText {
    struct Style {
        std::optional<Color> Tint;
        int Link = NoLink;
    };

    /// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<link="id">`. Anything else is shown as written.
    static RichText Parse(std::string_view markup);
    /// Shows tags as written: for what a player typed.
    static RichText Plain(std::string_view text);

    std::u32string Characters;
    std::vector<Style> Styles;
    std::vector<TextLink> Links;
};

} // namespace engine
