/*
 * Turns markup into code points, a style for each of them, and the id and visible text of each
 * link. The parser goes through the markup once: a stretch from '<' to the next '>' either changes
 * the current colour or link, or is appended as text in the state of that moment. Colours nest on
 * a stack, while one link at most is open at a time.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// The value of `name=value` or `name="value"`, if the tag has that name.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view nameAndSign) {
    if (!tag.starts_with(nameAndSign)) {
        return std::nullopt;
    }
    const std::string_view value = tag.substr(nameAndSign.size());
    // The length check keeps a lone quote from passing as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
            if (close != markup.npos && Apply(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a '<' which opened no tag is taken as text and the
            // loop moves on. `<b>hi<c>` becomes the runs `<b>hi` and `<c>`.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            Append(run);
            markup.remove_prefix(run.size());
        }
        return std::move(_text);
    }

private:
    bool Apply(std::string_view tag) {
        if (const auto color = Color::Parse(ValueOf(tag, "color=").value_or(""))) {
            _colors.push_back(*color);
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else if (const auto id = ValueOf(tag, "link=")) {
            // A link that is still open ends here, so the open link is the last in Links, which
            // Append relies on.
            _link = static_cast<int>(_text.Links.size());
            _text.Links.push_back({std::string(*id), {}});
        } else if (tag == "/link" && _link != NoLink) {
            _link = NoLink;
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view run) {
        _text.Characters += DecodeUtf8(run);
        const auto tint = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        // Growing the vector styles just the new characters; earlier ones keep what they had.
        _text.Styles.resize(_text.Characters.size(), {tint, _link});
        if (_link != NoLink) {
            _text.Links.back().Text += run;
        }
    }

    RichText _text;
    std::vector<Color> _colors;
    int _link = NoLink;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Read(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{DecodeUtf8(text)};
    plain.Styles.resize(plain.Characters.size());
    return plain;
}

} // namespace engine
