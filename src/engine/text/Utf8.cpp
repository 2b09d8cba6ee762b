/*
 * Converts between UTF-8 and code points, one character at a time. Decoding never fails: each step
 * takes at least one byte from the front of the view and yields one character, so it ends on any
 * input. Both directions share the table of the first character for each length, to reject
 * overlong forms and to choose a length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FirstOfLength = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte without a lead.
    if (length == 1 || length > 4) {
        return Replacement;
    }

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the view, because it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        // Each byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // C0 80 would decode to 0, which fits in one byte, so it is refused.
    const bool isOverlong = character < FirstOfLength[length - 1];
    return isOverlong || IsSurrogate(character) || character > LastCharacter ? Replacement : character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int trailing = 3;
        while (character < FirstOfLength[trailing]) {
            --trailing;
        }
        // The cast keeps the low byte: for two trailing bytes 0xFF80 >> 2 is 0x3FE0, which leaves
        // the mark 0xE0.
        const int leadMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(leadMark | character >> 6 * trailing);
        while (trailing-- > 0) {
            text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
        }
    }
    return text;
}

} // namespace engine
