// The choice of language, and the texts that are shipped.
#include "services/localization/LocalizationFeature.h"

#include "app/startup/StartupFailure.h"
#include "engine/assets/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "services/ServiceTest.h"
#include "services/localization/LanguageUtil.h"
#include "services/localization/Localization.h"
#include "skins/screen/SkinScreenParts.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Tolvane {
namespace {

using namespace testing;
using platform::Platform;

class LocalizationFeatureTest : public ServiceTest {
protected:
    // The device's language and any text files must be in place before this call, because the
    // texts are loaded during it. Call it once in a test, as it adds the feature to the systems.
    void StartIn(const std::string& language) {
        Platform::ThisDevice().Language = language;
        systems.Add<LocalizationFeature>(contexts);
        systems.Initialize();
        Step();
    }

    // Reads the component anew each time, so it sees the texts that a change of language has put
    // there.
    std::string PlayText() const { return contexts.app.localization().value->MainMenuPlayButton(); }
};

TEST_F(LocalizationFeatureTest, StartsInTheDevicesLanguageWhateverIsStored) {
    // The stored language differs from the device's, so the German text below can only come from
    // the device.
    Platform::Prefs().SetString("Tolvane.Localization.Language", "Russian");
    StartIn("German");
    EXPECT_EQ(PlayText(), "Spielen");

    // No translation is shipped for Thai, so the base texts are shown, yet the choice itself is
    // stored.
    contexts.app.ReplaceLanguage("Thai");
    Step();
    EXPECT_EQ(PlayText(), "Play");
    EXPECT_EQ(Platform::Prefs().GetString("Tolvane.Localization.Language"), "Thai");
}

TEST_F(LocalizationFeatureTest, PolishAndRussianKeepAOneLetterWordOnTheLineOfTheNextAndOtherLanguagesDoNot) {
    assets.Write("texts/Polish.txt", "MainMenu.PlayButton = Graj w to");
    assets.Write("texts/Russian.txt", "MainMenu.PlayButton = Играть в игру");
    // German has one-letter words here too, but its blank must stay an ordinary one.
    assets.Write("texts/German.txt", "MainMenu.PlayButton = a b");
    StartIn("Polish");
    EXPECT_EQ(PlayText(), "Graj w\u00A0to");

    contexts.app.ReplaceLanguage("Russian");
    Step();
    EXPECT_EQ(PlayText(), "Играть в\u00A0игру");

    contexts.app.ReplaceLanguage("German");
    Step();
    EXPECT_EQ(PlayText(), "a b");
}

TEST_F(LocalizationFeatureTest, ADamagedTranslationIsReportedAndTheBaseTextsServe) {
    assets.Write("texts/German.txt", "MainMenu.PlayButton = Los\nkaputt");
    StartIn("German");

    // The first line of the file is sound, but "Los" is not shown: one bad line discards the whole
    // translation, not just that line.
    EXPECT_EQ(PlayText(), "Play");
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                ElementsAre(StartsWith("texts/German.txt: line 2: Invalid key: kaputt (")));
}

TEST_F(LocalizationFeatureTest, DamagedBaseTextsStopTheStartWithTheirLineAndLaterKeepTheShownTexts) {
    assets.Write("texts/base.txt", "MainMenu.PlayButton = Play\n\nbroken");
    systems.Add<LocalizationFeature>(contexts);
    systems.Initialize();
    // Initialize passes and the first frame raises the error, as there are no texts yet that could
    // be shown instead.
    EXPECT_ERROR(Step(), "texts/base.txt: line 3: Invalid key: broken");
    EXPECT_THAT(StartupFailure::Message(), Optional(HasSubstr("texts/base.txt: line 3")));

    assets.Write("texts/base.txt", "MainMenu.PlayButton = Play");
    contexts.app.ReplaceLanguage("German");
    Step();
    // The base is damaged again only after German has loaded. The change to English then fails, is
    // logged instead of raised, and leaves the German texts standing.
    assets.Write("texts/base.txt", "still broken");
    contexts.app.ReplaceLanguage("English");
    Step();
    EXPECT_EQ(PlayText(), "Spielen");
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                Contains(StartsWith("texts/base.txt: line 1: Invalid key: still broken")));
}

// The names between "${" and "}", each once and without their order, so a translation may move or
// repeat a placeholder. In "x ${one}" the start is 2 and the brace is at 7, which gives 3 letters
// from 4 on: "one". Without a closing brace the name runs to the end of the text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> names;
    for (auto start = text.find("${"); start != std::string::npos; start = text.find("${", start + 1)) {
        names.insert(text.substr(start + 2, text.find('}', start) - start - 2));
    }
    return names;
}

using ShippedTexts = EngineTest;

TEST_F(ShippedTexts, BaseHasEveryNamedKeyWithNoPlaceholderThatStaysUnfilled) {
    // The list of keys is included with macros that turn each entry into a row: the key, and its
    // parameters' names as strings. A key added to that list is thus checked here without further
    // work.
    const struct {
        const char* Key;
        std::initializer_list<const char*> Placeholders;
    } named[] = {
#define LOCALIZED_TEXT(Name, key) {key, {}},
#define LOCALIZED_TEXT_1(Name, key, one) {key, {#one}},
#define LOCALIZED_TEXT_2(Name, key, one, two) {key, {#one, #two}},
#include "services/localization/TextKeys.inc"
    };
    const TextTable base(LanguageUtil::ReadTexts("base").value());
    for (const auto& [key, placeholders] : named) {
        // Must stop the test, since the next line reads the text that was found.
        ASSERT_TRUE(base.Find(key)) << key;
        // A text may leave out a value that it is offered, but a name that no parameter fills
        // would appear on the screen as it is written.
        EXPECT_THAT(PlaceholdersOf(*base.Find(key)), IsSubsetOf(placeholders)) << key;
    }
}

TEST_F(ShippedTexts, EveryLanguageHasBasesKeysAndPlaceholdersAndTheFontItsGlyphs) {
    // The order matters too: English stands last, after the others in alphabetical order.
    ASSERT_THAT(LanguageUtil::GetImplementedLanguages(),
                ElementsAre("French", "German", "Indonesian", "Italian", "Polish", "Portuguese", "Russian",
                            "Spanish", "Turkish", "English"));
    const TextTable base(LanguageUtil::ReadTexts("base").value());
    const auto font = engine::Resources::Current().Require<engine::Font>("Comfortaa-Bold");
    // This goes through the files themselves, so base is among them and has its own glyphs
    // checked.
    for (const std::string& language : engine::Resources::Current().List("texts", ".txt")) {
        SCOPED_TRACE(language);
        const TextTable table(LanguageUtil::ReadTexts(language).value());
        // Equal counts, together with every base key being found below, mean that a translation
        // has no keys of its own either.
        EXPECT_EQ(table.Keys().size(), base.Keys().size());
        for (const std::string& key : base.Keys()) {
            ASSERT_TRUE(table.Find(key)) << key;
            const std::string text = *table.Find(key);
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(*base.Find(key))) << key;
            // Decoded first, because a glyph belongs to a whole character and not to one of its
            // bytes. A line break is exempt, as it is never drawn.
            for (const char32_t character : engine::DecodeUtf8(text)) {
                EXPECT_TRUE(character == '\n' || font->HasGlyph(character)) << key;
            }
        }
    }
    // What joins a short word to the next where a language's typesetting wants it.
    EXPECT_TRUE(font->HasGlyph(U'\u00A0'));
}

/// Its words in capitals, as the skin screen's headings show them, split at blanks.
std::vector<std::string> WordsOf(const std::string& text, const std::string& language) {
    std::vector<std::string> words;
    // The language goes along because capitals depend on it: Turkish writes the capital of i with
    // a dot.
    std::istringstream stream(Capitals(text, language));
    // Reading by words skips blanks of any number as well as line breaks.
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

TEST_F(ShippedTexts, EachLanguageNamesAThingWithOneWordWhereverItShows) {
    // The buttons that play a challenge again, on a completed card, on a failed one and on its group.
    const std::vector<std::string> again{"Challenge.Screen.Completed.Button",
                                         "Challenge.Screen.Failed.Button", "Challenge.GroupVariant.Retry"};
    for (const std::string& language : engine::Resources::Current().List("texts", ".txt")) {
        SCOPED_TRACE(language);
        const TextTable table(LanguageUtil::ReadTexts(language).value());
        for (const std::string& key : again) {
            EXPECT_EQ(*table.Find(key), *table.Find(again.front())) << key;
        }
        // The heading of the skins that the gumball machine gives names it as its page does, each word of
        // the name beginning a word of the heading, whatever ending the language's grammar gives it.
        const std::vector<std::string> heading =
            WordsOf(*table.Find("SkinsScreen.Title.GumballMachine"), language);
        for (const std::string& word : WordsOf(*table.Find("GumballMachine.Title"), language)) {
            // The test goes one way only: a heading's "MACHINES" would satisfy the name's
            // "MACHINE", but not the reverse.
            EXPECT_TRUE(std::ranges::any_of(heading, [&word](const std::string& part) {
                return part.starts_with(word);
            })) << word;
        }
    }
}

} // namespace
} // namespace Tolvane
