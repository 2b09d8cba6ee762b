/*
 * Checks how values travel between the contexts, the preferences and their text form.
 * StoredValueSystem reads its value at Initialize and writes changes when `root` has its turn, so
 * those tests step a frame before they look into `prefs`. Initialising again shows what a later
 * start would read. The date and id tests need no system and call UserData directly.
 */
#include "app/AppTest.h"
#include "app/storage/StoredValueSystem.h"

namespace Tolvane {
namespace {

using engine::DateTime;
using Storage = AppTest;

TEST_F(Storage, AValueIsReadOnceAndWrittenUnderTheActiveGamesName) {
    root.Add<StoredValueSystem<HighestLevelComponent>>(contexts, GameKey(".HighestLevel"), 3);
    EXPECT_ERROR(root.Initialize(), "no game is active");
    const AppEntity game = contexts.app.CreateEntity();
    game.AddGame("Marbles", nullptr);
    game.isActiveGame(true);
    // A string under an integer key is unusable, so the default of 3 is taken and also written.
    prefs.SetString("Marbles.HighestLevel", "of the wrong type");

    root.Initialize();
    Step();
    EXPECT_EQ(prefs.GetInt("Marbles.HighestLevel"), 3);

    contexts.game.ReplaceHighestLevel(8);
    Step();
    // Set and removed within one frame, the 9 is never stored, and the last written 8 comes back.
    contexts.game.ReplaceHighestLevel(9);
    contexts.game.RemoveHighestLevel();
    Step();
    root.Initialize();
    EXPECT_EQ(contexts.game.highestLevel().Value, 8);
}

TEST_F(Storage, OnlyOneReadsAsASetFlagAndBothChangesAreWritten) {
    prefs.SetInt("Rated", 2);
    root.Add<StoredValueSystem<AppRatedComponent>>(contexts, "Rated");
    root.Initialize();
    Step();
    EXPECT_FALSE(contexts.app.isAppRated());
    EXPECT_EQ(prefs.GetInt("Rated"), 2);

    for (const bool value : {true, false}) {
        contexts.app.isAppRated(value);
        Step();
        EXPECT_EQ(prefs.GetInt("Rated", -1), int{value});
    }
}

TEST_F(Storage, DamagedDatesAreNamedInTheLogAndNeverThrow) {
    const DateTime fallback(2000, 1, 1);
    // The third is one tick past the last date, the fourth too large for 64 bits. Damaged ticks
    // give the empty date, not the fallback that a damaged formatted date gives.
    for (const char* ticks : {"soon", "-1", "3155378976000000000", "99999999999999999999"}) {
        prefs.SetString("Date", ticks);
        EXPECT_EQ(UserData::Read("Date", fallback), DateTime()) << ticks;
    }
    for (const char* text : {"2026-02-30,10:00", "2026-02-03 10:00", "2026-02-03", "2026-+2-03,10:00", "x"}) {
        prefs.SetString("Date", text);
        EXPECT_EQ(UserData::ReadDate("Date", "yyyy-MM-dd,HH:mm", fallback), fallback) << text;
    }
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn),
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::HasSubstr("Date is no date"))));

    const DateTime date(2026, 2, 3, 10, 59);
    UserData::WriteDate("Date", "yyyy-MM-dd,HH:mm", date);
    EXPECT_EQ(UserData::ReadDate("Date", "yyyy-MM-dd,HH:mm", fallback), date);
    EXPECT_EQ(UserData::Read("Absent", fallback), fallback);
}

TEST_F(Storage, IdsAreTrimmedAndEmptyOnesDropped) {
    using Ids = std::vector<std::string>;
    UserData::Write("Ids", Ids{" a ", "", "b c"});
    EXPECT_EQ(prefs.GetString("Ids"), "a, b c");
    prefs.SetString("Ids", ",x ,, y");
    EXPECT_EQ(UserData::Read("Ids", Ids()), (Ids{"x", "y"}));
}

} // namespace
} // namespace Tolvane
