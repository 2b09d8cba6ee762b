// The text format, and how a text is looked up and filled in.
#include "services/localization/Localization.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string_view>
#include <tuple>

namespace Tolvane {
namespace {

using namespace testing;

TEST(TextTable, ReadsTheValueOfAKey) {
    // The rows cover in turn: blanks trimmed and only the first equals sign splitting; a byte
    // order mark, comments and Windows line ends; a backslash that joins lines across blanks and
    // comments; a backslash before a trailing blank, which joins nothing; a last line that never
    // ends and is dropped; escapes, where an unknown one stays; the later of two equal keys;
    // references, which are filled once and not again inside what they bring in; and an open
    // reference that ends with its line.
    const std::pair<const char*, const char*> cases[] = {
        {" \tk =  a = b # c \t", "a = b # c"},
        {"\xEF\xBB\xBF# comment\r\n   # k = comment\r \t\rk=v\r\n", "v"},
        {"k = one \\\n\n# between\n    two\\\n  s", "one twos"},
        {"k = a\\ \nj = b", "a\\"},
        {"k = kept\nk = never ends\\", "kept"},
        {"k = a\\tb\\q\"\\n", "a\tb\\q\"\n"},
        {"k = first\nk = second", "second"},
        {"k = ${a} ${missing} ${} ${a\na = <${b}>\nb = no", "<${b}> ${missing} ${} ${a"},
        {"k = ${x\\n${a}\na = A", "${x\nA"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(TextTable(text).Find("k"), value) << text;
    }
}

TEST(TextTable, NamesALineThatIsNoPair) {
    EXPECT_THAT([] { TextTable("a = 1\n# note\n\n  no \\\n pair"); },
                ThrowsMessage<engine::Error>(StrEq("line 4: Invalid key: no pair")));
}

TEST(Localization, FallsBackFromLanguageToBaseToKey) {
    const Localization texts("b = base\na = base\nc = base\nb = again", "a = ${b}\nc =\nd = own");

    // The translation refers to a key that only the base has, so the reference stays as written:
    // each table fills references from itself alone.
    EXPECT_EQ(texts.Item("a"), "${b}");
    EXPECT_EQ(texts.Item("b"), "again");
    // An empty translation counts as one and does not fall back to the base.
    EXPECT_EQ(texts.Item("c"), "");
    // Keys are matched by case, and an unknown key comes back as its own text.
    EXPECT_EQ(texts.Item("B"), "B");
    // The keys are the base's, in order of first appearance. The repeated b is there once, and the
    // translation's own d is missing.
    EXPECT_THAT(texts.Keys(), ElementsAre("b", "a", "c"));
}

TEST(Localization, APicturesNameIsTranslatedWhereTheTextsHaveItAndShownAsItStandsElsewhere) {
    const Localization texts("Puzzle.Name.Hot Air Balloon = Hot Air Balloon\nPuzzle.Name.Snail = Snail",
                             "Puzzle.Name.Hot Air Balloon = Montgolfière");

    EXPECT_EQ(texts.PuzzleName("Hot Air Balloon"), "Montgolfière");
    EXPECT_EQ(texts.PuzzleName("Snail"), "Snail");
    // Falls back to the bare name, not to the key with its prefix.
    EXPECT_EQ(texts.PuzzleName("Comet"), "Comet");
}

TEST(Localization, JoinsTheLanguagesOneLetterWordsToTheNextButNotTheBaseTexts) {
    constexpr std::string_view Polish = "aiouwzAIOUWZ";
    // Each of these letters takes two bytes in UTF-8, so a search by single bytes would find them
    // inside longer words.
    constexpr std::string_view Russian = "вксуоиаяВКСУОИАЯ";
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {Polish, "Zmień w ustawieniach w każdej chwili", "Zmień w\u00A0ustawieniach w\u00A0każdej chwili"},
        {Polish, "W sklepie, a i o z ${level}", "W\u00A0sklepie, a\u00A0i\u00A0o\u00A0z\u00A0${level}"},
        // Only a word of one letter, and of the language's letters; a line may still end in one.
        {Polish, "ś w lot b x znaw ow", "ś w\u00A0lot b x znaw ow"},
        {Polish, "tylko w", "tylko w"},
        // Letters of two bytes: a word is one whole letter, not the last byte of a longer one.
        {Russian, "В игре и в меню", "В\u00A0игре и\u00A0в\u00A0меню"},
        {Russian, "к тебе, я с ним: ё в", "к\u00A0тебе, я\u00A0с\u00A0ним: ё в"},
        {Russian, "ив в", "ив в"},
        {Russian, "Двери вниз", "Двери вниз"},
        {Russian, "(у вас) 5 а", "(у\u00A0вас) 5 а"},
    };
    for (const auto& [letters, own, shown] : cases) {
        const Localization texts("k = a b\nbase = a b", fmt::format("k = {}", own), letters);
        EXPECT_EQ(texts.Item("k"), shown) << own;
        // This text comes from the base, so its "a" is not joined although Polish lists that
        // letter.
        EXPECT_EQ(texts.Item("base"), "a b");
    }
    // Without a list of letters nothing is joined.
    EXPECT_EQ(Localization("k = a b", "k = w lot").Item("k"), "w lot");
}

TEST(Localization, FillsPlaceholdersOneAfterAnother) {
    const Localization texts("Quests.Progress = ${current}/${goal}/${current}", std::nullopt);

    EXPECT_EQ(texts.QuestsProgress("1", "2"), "1/2/1");
    // All places of current are filled first, then those of goal, including the one that came in
    // with current's value. The inserted "${current}" stays, because its turn is over.
    EXPECT_EQ(texts.QuestsProgress("${goal}${current}", "2"), "2${current}/2/2${current}");
}

} // namespace
} // namespace Tolvane
