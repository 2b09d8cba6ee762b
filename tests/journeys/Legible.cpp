#include "journeys/Legible.h"

#include "drive/Sight.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Text.h"
#include "engine/core/PerRun.h"
#include "engine/scene/GameObject.h"
#include "services/localization/LanguageUtil.h"
#include "support/Contrast.h"
#include "ui/widgets/Labels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Tolvane {

namespace {

constexpr float SmallestLegibleSize = 32;
/// What large letters need against their background; a label in the theme's dim colour on a dark stage has
/// about 2.
constexpr float SmallestContrast = 3;
/// The share of a label's rectangle that its letters must at least cover in their own colour, so that a
/// label under a card or a picture is found.
constexpr float SmallestInk = 0.01F;
/// How far, in each channel, a pixel may be from the letters' colour and still count as theirs.
constexpr float InkTolerance = 0.12F;

void ExpectNoRawKeyOrOverflow(const UiLabel& label) {
    EXPECT_THAT(label.Text(),
                testing::Not(testing::MatchesRegex("|[A-Z][A-Za-z]+\\.[A-Z][A-Za-z.]+|.*[$].*")));
    EXPECT_FALSE(label.Label->Overflows());
    EXPECT_GE(label.Label->Layout().Size(), SmallestLegibleSize);
}

/// The language and window of the look that InEachShape runs just now, for the names of the shots.
std::string currentLook = "as launched";

/// The pixels of a rectangle of the window, clipped to it.
class Patch {
public:
    Patch(const engine::Picture& picture, engine::Rect rect) : _picture(picture) {
        _x0 = std::clamp(static_cast<int>(std::ceil(rect.Min.x)), 0, picture.Width);
        _y0 = std::clamp(static_cast<int>(std::ceil(rect.Min.y)), 0, picture.Height);
        _x1 = std::clamp(static_cast<int>(std::floor(rect.Max.x)), _x0, picture.Width);
        _y1 = std::clamp(static_cast<int>(std::floor(rect.Max.y)), _y0, picture.Height);
    }

    bool IsEmpty() const { return _x1 - _x0 < 2 || _y1 - _y0 < 2; }

    /// The number of its pixels that differ from the same pixels of another frame of the window.
    int Changes(const engine::Picture& other) const {
        int count = 0;
        for (int y = _y0; y < _y1; ++y) {
            for (int x = _x0; x < _x1; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * _picture.Width + x) * 4;
                count += !std::equal(&_picture.Pixels[at], &_picture.Pixels[at] + 3, &other.Pixels[at]);
            }
        }
        return count;
    }

    /// The colour that most of its rim shows: the rim passes beside the letters, not through them.
    engine::Color Around() const {
        std::vector<engine::Color> rim;
        for (int x = _x0; x < _x1; ++x) {
            rim.push_back(At(x, _y0));
            rim.push_back(At(x, _y1 - 1));
        }
        for (int y = _y0; y < _y1; ++y) {
            rim.push_back(At(_x0, y));
            rim.push_back(At(_x1 - 1, y));
        }
        const auto median = [&rim](float engine::Color::*channel) {
            std::vector<float> values;
            for (const engine::Color& color : rim) {
                values.push_back(color.*channel);
            }
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return values[values.size() / 2];
        };
        return {median(&engine::Color::r), median(&engine::Color::g), median(&engine::Color::b), 1};
    }

    /// The share of its pixels that show one of the colours.
    float Share(std::initializer_list<engine::Color> colors) const {
        int count = 0;
        for (int y = _y0; y < _y1; ++y) {
            for (int x = _x0; x < _x1; ++x) {
                const engine::Color pixel = At(x, y);
                count += std::any_of(colors.begin(), colors.end(), [&pixel](engine::Color color) {
                    return std::abs(pixel.r - color.r) <= InkTolerance &&
                           std::abs(pixel.g - color.g) <= InkTolerance &&
                           std::abs(pixel.b - color.b) <= InkTolerance;
                });
            }
        }
        return static_cast<float>(count) / static_cast<float>((_x1 - _x0) * (_y1 - _y0));
    }

private:
    engine::Color At(int x, int y) const {
        const std::uint8_t* const pixel =
            &_picture.Pixels[(static_cast<std::size_t>(y) * _picture.Width + x) * 4];
        return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, 1};
    }

    const engine::Picture& _picture;
    int _x0, _y0, _x1, _y1;
};

/// How much of the label comes through the groups that it lies in.
float Opacity(const engine::GameObject& object) {
    float alpha = 1;
    for (const engine::Transform* at = &object.transform(); at; at = at->Parent()) {
        if (const auto* const group = at->gameObject().GetComponent<engine::CanvasGroup>()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

engine::Color Over(engine::Color color, float alpha, engine::Color below) {
    const float a = color.a * alpha;
    return {color.r * a + below.r * (1 - a), color.g * a + below.g * (1 - a), color.b * a + below.b * (1 - a),
            1};
}

} // namespace

void ExpectLegible(Drive::Driver& player, std::string_view view) {
    player.Wait(1);
    const auto labels = player.Until(view).GetComponentsInChildren<UiLabel>();
    ASSERT_FALSE(labels.empty()) << view;
    for (const UiLabel* label : labels) {
        SCOPED_TRACE(label->gameObject().Path() + ": " + label->Text());
        ExpectNoRawKeyOrOverflow(*label);
    }
    KeepShot(player, view);
}

void ExpectReadable(Drive::Driver& player, std::string_view view) {
    const auto labels = player.Until(view).GetComponentsInChildren<UiLabel>();
    const engine::Picture picture = player.Pixels();
    int shown = 0;
    for (const UiLabel* label : labels) {
        engine::GameObject& object = label->gameObject();
        const Patch patch(picture, Drive::WindowRect(object));
        if (!Drive::IsShown(object) || label->Text().empty() || patch.IsEmpty()) {
            continue;
        }
        SCOPED_TRACE(object.Path() + ": " + label->Text());
        ++shown;
        ExpectNoRawKeyOrOverflow(*label);
        const engine::Color around = patch.Around();
        const float alpha = Opacity(object);
        const engine::Color fill = Over(label->Label->GetColor(), alpha, around);
        const auto& material = label->Label->GetMaterial();
        const bool isOutlined = material && material->OutlineColor.a > 0 && material->OutlineWidth > 0;
        const engine::Color outline = isOutlined ? Over(material->OutlineColor, alpha, around) : fill;
        EXPECT_GE(std::max(ContrastRatio(fill, around), ContrastRatio(outline, around)), SmallestContrast)
            << "around " << around.r << " " << around.g << " " << around.b;
        EXPECT_GE(patch.Share({fill, outline}), SmallestInk);
    }
    EXPECT_GT(shown, 0) << view;
    KeepShot(player, view);
}

void ExpectFullSize(std::string_view label) {
    engine::GameObject* const object = Drive::FindShown(label);
    ASSERT_NE(object, nullptr) << label;
    const UiLabel& shown = object->RequireComponent<UiLabel>();
    SCOPED_TRACE(object->Path() + ": " + shown.Text());
    ExpectNoRawKeyOrOverflow(shown);
    EXPECT_EQ(shown.Label->Layout().Size(), shown.Label->FontSize());
    EXPECT_EQ(shown.Label->Layout().LineCount(), 1);
}

void ExpectCovered(Drive::Driver& player, std::string_view name) {
    engine::GameObject* const object = Drive::FindShown(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Picture with = player.Pixels();
    object->SetActive(false);
    const engine::Picture without = player.Pixels();
    object->SetActive(true);
    const Patch patch(with, Drive::WindowRect(*object));
    ASSERT_FALSE(patch.IsEmpty()) << name;
    EXPECT_EQ(patch.Changes(without), 0) << name << " shows through";
}

void KeepShot(Drive::Driver& player, std::string_view view) {
    const char* const folder = std::getenv("BREVANOR_SHOTS");
    if (!folder || !*folder) {
        return;
    }
    std::string name(view);
    std::ranges::replace(name, '/', '_');
    const std::filesystem::path base =
        std::filesystem::path(folder) / fmt::format("{}.{}", name, currentLook);
    std::filesystem::path file = base.string() + ".png";
    for (int copy = 2; std::filesystem::exists(file); ++copy) {
        file = fmt::format("{}.{}.png", base.string(), copy);
    }
    std::filesystem::create_directories(folder);
    player.Shot(file);
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> languages;
    for (const std::string_view language : LanguageUtil::GetImplementedLanguages()) {
        languages.emplace_back(language);
    }
    // The tests are listed before any of them runs: what the asset lookup made for this goes before the
    // first.
    engine::EndRun();
    return languages;
}

std::string NameOfLanguage(const testing::TestParamInfo<std::string>& language) {
    return language.param;
}

void InEachShape(Drive::DriverOptions& options, std::string_view language,
                 const std::function<void()>& look) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << language << " at " << width << "x" << height);
        options.Platform.FixedDevice->Language = language;
        options.Width = width;
        options.Height = height;
        currentLook = fmt::format("{}.{}x{}", language, width, height);
        look();
    }
    currentLook = "as launched";
}

} // namespace Tolvane
