/*
 * Gives each parser of outside text one entry point that takes a single string, and lists those
 * entry points with sample texts in one table. A function here runs its parser, and where the
 * result has rules to keep it checks them with Require. An engine::Error from a parser is let
 * through to the caller as a refusal, while a broken rule surfaces as std::logic_error, so the two
 * outcomes stay distinct. The functions share no changing state, so they can be called in any
 * order and as often as a caller likes.
 */
#include "endurance/Readers.h"

#include "app/ZembrikSecurity.h"
#include "app/storage/Json.h"
#include "app/web/HttpUtility.h"
#include "challenges/ChallengeList.h"
#include "engine/assets/Data.h"
#include "engine/core/Error.h"
#include "engine/text/RichText.h"
#include "game/level/LevelFile.h"
#include "game/svg/SvgParser.h"
#include "model/records/RemoteBinding.h"
#include "quests/RemoteQuestData.h"
#include "services/localization/TextTable.h"
#include "services/update/VersionNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Tolvane;

namespace {

// Throws something other than engine::Error on purpose: callers that accept a refusal would
// otherwise swallow a broken rule as well.
void Require(bool holds, const char* what) {
    if (!holds) {
        throw std::logic_error(what);
    }
}

void ReadLevel(std::string_view text) {
    const auto level = LevelFile{"Level.json", std::string(text)}.Parse();
    for (const LineData& pin : level->Sticks) {
        // A length that is not a number fails too, since NaN > 0 is false. A pin with fewer than
        // two points makes at() throw instead of reading past the end.
        Require(glm::distance(pin.Points.at(0), pin.Points.at(1)) > 0, "A pin has no direction");
    }
}

// Walks the table by its own keys, so each text is also parsed as rich text. A key that is listed
// but cannot be found makes value() throw, which counts as a fault.
void ReadTexts(std::string_view text) {
    const TextTable table(text);
    for (const std::string& key : table.Keys()) {
        const engine::RichText shown = engine::RichText::Parse(table.Find(key).value());
        Require(shown.Styles.size() == shown.Characters.size(), "A character has no style");
        for (const engine::RichText::Style& style : shown.Styles) {
            // The signed size matters: a negative Link compares as smaller and passes, whereas
            // against an unsigned size -1 would turn into a huge number.
            Require(style.Link < std::ssize(shown.Links), "A character belongs to no known link");
        }
    }
}

// Gives the same text to both SVG parsers. The shapes are dropped, so the only thing tested is how
// parsing itself ends.
void ReadSvg(std::string_view text) {
    Brevanor::SvgParsing::SvgParser::Parse(text, 1);
    SvgParser::Parse(text, 1, 0.1F);
}

// Parses the text once as a bare query and once as a whole address, and writes both results out
// again so that the parsed pairs are used as well.
void ReadQuery(std::string_view text) {
    HttpUtility::ToString(HttpUtility::ParseQueryString(text));
    HttpUtility::ToString(HttpUtility::ParseQueryString(HttpUtility::Uri{text}));
}

void ReadVersion(std::string_view text) {
    const std::optional<VersionNumber> version = VersionNumber::Parse(text);
    // Both sides are optionals, and an empty one sorts below any value. Without the first test, a
    // text that gives no version would be reported as too old.
    Require(!version || version >= VersionNumber::Parse("0.0"), "A version is older than the oldest");
}

// Treats the text as a JSON object or list and serves its items one at a time as the only remote
// value, so that one bad item cannot hide behind another.
void ReadRemoteValues(std::string_view text) {
    const engine::Data served = engine::Data::FromJson(text, "remote-config.json");
    for (const engine::Data& item : served.Items) {
        const platform::ConfigValues values{{"App_Field", {item.Text}}};
        const RemoteBinding remote("App", values);
        // The tuple starts zeroed, so the check on the float reads a defined number even if Read
        // leaves the field alone.
        std::tuple<bool, int, float, std::string> fields;
        // Reads the one value as each of the four types in turn, whatever type it looks like.
        std::apply([&](auto&... field) { (remote.Read("Field", field), ...); }, fields);
        // The sample's 3.5e38 is above the largest float, about 3.4e38, so a plain conversion to
        // infinity would be caught here.
        Require(std::isfinite(std::get<float>(fields)), "A remote number is not finite");
        // The island world's multipliers and counts keep their own value unless the server's is above 0.
        float multiplier = 1;
        int count = 1;
        remote.ReadPositive("Field", multiplier);
        remote.ReadPositive("Field", count);
        Require(std::isfinite(multiplier) && multiplier > 0 && count > 0, "A positive remote value is not");
    }
}

void ReadQuests(std::string_view text) {
    constexpr std::string_view Key = "K7q2Zt9LmW4xB8vR1nC6pD3sF5hJ0gYa";
    // As it arrives, and as plain text that decrypts, so that the search reaches the collections.
    try {
        // The result is dropped, and a refusal is expected for most texts. Any other exception
        // still escapes.
        DecryptQuestCollections(text, Key);
    } catch (const engine::Error&) {
    }
    if (text.empty()) {
        return;
    }
    // Encrypting with the same key undoes the decryption, so the text itself reaches the parser
    // behind it. A refusal here goes to the caller.
    const std::vector<QuestCollection> collections =
        DecryptQuestCollections(ZembrikSecurity::EncryptStringAES(text, Key), Key);
    for (const QuestCollection& collection : collections) {
        Require(collection.CollectionQuestTimer >= 0, "A collection rests for less than nothing");
        for (const QuestData& quest : collection.Quests) {
            // A goal must be at least 1, but a reward or an amount may be 0, as in the sample's
            // second quest.
            Require(quest.Goal > 0 && quest.Reward >= 0 && quest.Amount >= 0,
                    "A quest with impossible numbers is kept");
        }
    }
    // What was read is what the collections say: written out and read again, they stay the same.
    const std::string written = JsonHelper::ToJson(collections);
    std::string again;
    try {
        again =
            JsonHelper::ToJson(DecryptQuestCollections(ZembrikSecurity::EncryptStringAES(written, Key), Key));
    } catch (const engine::Error& error) {
        // Changes the type of the error: refusing our own output is a fault, and an engine::Error
        // would pass for a sound refusal of the input.
        throw std::logic_error(
            fmt::format("The quest collections, written out, are refused: {}", error.what()));
    }
    // Compares two outputs of ToJson, not the output with the input, whose spacing and unknown
    // fields may rightly differ.
    Require(again == written, "The quest collections read differently the second time");
}

/// An optional first line with the increment, the end increment, the count and whether entries are halved,
/// then the remote list.
void ReadChallengeList(std::string_view text) {
    constexpr int MostChallenges = 1000;
    const std::size_t lineEnd = text.find('\n');
    // Without a line break the whole text is the list and there are no settings. A first line that
    // does not parse also counts as no settings.
    const std::vector<int> settings =
        lineEnd == std::string_view::npos
            ? std::vector<int>()
            : ParseChallengeList(text.substr(0, lineEnd), "Settings").value_or(std::vector<int>());
    // Settings go by position, and those left out at the end take defaults: a first line of "7,30"
    // sets both increments and leaves the count at 50 and halving off.
    const auto setting = [&](std::size_t at, int otherwise) {
        return at < settings.size() ? settings[at] : otherwise;
    };
    const int increment = setting(0, 5);
    const int endIncrement = setting(1, 20);
    // The count comes from the text and drives the loop below, so it is bounded at both ends: -3
    // becomes 0 and 2000000 becomes 1000.
    const int count = std::clamp(setting(2, 50), 0, MostChallenges);
    const bool halved = setting(3, 0) != 0;

    const std::string_view listText = lineEnd == std::string_view::npos ? text : text.substr(lineEnd + 1);
    const std::optional<std::vector<int>> list = ParseChallengeList(listText, "RemoteCosts");
    if (list) {
        // Commas separate entries, so "3,6,10" with its two commas must give three.
        Require(std::ssize(*list) == std::ranges::count(listText, ',') + 1, "A list lost or gained an entry");
    }
    ChallengeSeries series(list, increment, endIncrement, count, halved);
    // A rising list with rising steps never falls, however far the series goes on.
    const bool rising = list && std::ranges::is_sorted(*list) && increment > 0 && endIncrement > 0;
    int previous = std::numeric_limits<int>::min();
    for (int index = 0; index < count; ++index) {
        const int value = series.Next(index);
        // A sum that wrapped past the largest int would turn negative and show up as a fall. Other
        // series are still computed, but not compared.
        Require(!rising || value >= previous, "A rising series fell");
        previous = value;
    }
}

// Points and colours appear in more than one notation, so that mutations start from each of them.
constexpr std::string_view LevelSample = R"({
"Border": [{"Points": [{"x": -3, "y": -16, "z": 0}, {"x": -8, "y": 6, "z": 0}, {"x": 8, "y": 6, "z": 0}]}],
"Sticks": [{"Id": 1, "Points": [{"x": -8, "y": 7, "z": 0}, [10.5, 7e0, 0]]}],
"Balls": [{"Position": [0, 8, 0], "Radius": 0.55, "Color": {"r": 0.2, "g": 1, "b": 0, "a": 1}, "Enabled": true}],
"Bombs": [{"Position": [2, 8, 0], "Radius": 1}], "Spikes": [{"Position": [4, 0, 0], "Bounds": [2, 1, 0]}],
"Finish": {"Position": [0, -20, 0], "Bounds": [9, 4, 9], "Color": "#ff000080"},
"Basket": [0, -18], "Bounds": [100, 480], "ChallengeOption": {"ChallengeType": 1, "Value": 2}})";

// In a raw string the backslashes reach the parser as written, including the one that ends a line
// before its continuation.
constexpr std::string_view TextsSample = R"(# A comment
Name = Brevanör
Welcome = <color=#FF8800>${Name}</color>\n\t\
    <link="terms">Условия <color=#00000080>${Unknown}</color></link>
)";

// The named delimiter is needed because the text itself contains a bracket followed by a quote, as
// after rotate(45 1 2), which would end a plain raw string.
constexpr std::string_view SvgSample = R"svg(<svg width="100" height="200" viewBox="0 0 100 200">
<path d="M1 2L3.5 -4H10V20C1 2 30 40 5 6Z" stroke="#12ab34" stroke-width="2" fill="none"/>
<g><rect x="1" y="2" width="30" height="4" transform="rotate(45 1 2)" fill="rgba(1,2,3,0.5)"/></g>
<circle cx="1,000.5" cy="2" r="3" fill="red"/><ellipse cx="1" cy="2" rx="3" ry="4" fill="rgb(1,2,3)"/>
<defs><clipPath id="a"><rect width="5" height="6"/></clipPath></defs></svg>)svg";

} // namespace

// The table is built on the first call and lives until the program ends. Callers that loop over it
// pick up a new entry by themselves.
const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        {"level", ReadLevel, LevelSample},
        {"texts", ReadTexts, TextsSample},
        {"svg", ReadSvg, SvgSample},
        {"query", ReadQuery, "https://localhost/play?level=12&id=a%20b+c%C3%BC&&flag&level=3#top"},
        {"version", ReadVersion, " 1.20.300.2147483647"},
        {"remote", ReadRemoteValues,
         R"({"a": "Yes", "b": -4294967297, "c": "3.5e38", "d": " 0.25", "e": true})"},
        {"quests", ReadQuests,
         R"({"items": [{"CollectionQuestTimer": 30, "Quests": [{"Type": {"Value": "EarnCoins"}, "Goal": 100,)"
         R"( "Reward": 15, "Amount": 4}, {"Type": {"Value": "PinsPulled"}, "Goal": 2, "Reward": 0}]}, {}]})"},
        {"challenges", ReadChallengeList, "5, 20,12 ,1\n3,6, +10,15,2147483000"},
    };
    return readers;
}
