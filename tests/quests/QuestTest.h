// The fixture for tests of quests and daily quests, which the game registers only for developers.
#pragma once

#include "levels/FlowTest.h"
#include "model/values/QuestTypes.h"

namespace Tolvane {

class QuestTest : public FlowTest {
protected:
    QuestTest() {
        options.Platform.DeveloperFeatures = {"quests"};
        UseLevels(std::vector<std::string>(8, "TwoPins"), {"TwoPins"});
    }

    static Contexts& Shared() { return Contexts::sharedInstance(); }
    static GameEntity QuestOf(int collection) { return Game().GetEntityWithQuestData(collection); }
    static std::string Stored(const std::string& key) {
        if (!Prefs().HasKey(key)) {
            return "absent";
        }
        const platform::PreferenceValue& value = Prefs().All().find(key)->second;
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                          : std::to_string(Prefs().GetInt(key));
    }
};

} // namespace Tolvane
