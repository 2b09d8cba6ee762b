// What is stored about the tutorial and hints.
#pragma once

#include "app/storage/UserData.h"

namespace Tolvane::Brevanor {

class SavegameService {
public:
    /// Whether the tutorial levels are behind the player.
    static bool TutorialComplete() { return UserData::Read(TutorialKey, 0) != 0; }
    static void SetTutorialComplete(bool isComplete) { UserData::Write(TutorialKey, isComplete); }

    static bool GetHintActive(int level) { return UserData::Read(HintKey(level), 0) != 0; }
    static void SetHintActive(int level) { UserData::Write(HintKey(level), true); }

private:
    static constexpr const char* TutorialKey = "Brevanor.TutorialComplete";

    static std::string HintKey(int level) { return "Brevanor.HintActive" + std::to_string(level); }
};

} // namespace Tolvane::Brevanor
