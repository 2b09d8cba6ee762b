/*
 * Moves skin data from the old keys to the current ones, and only for the active game. It has to
 * run after the skin entities exist, since the selection keys are built from their types, and
 * before the systems that load the current keys in their own Initialize.
 */
#include "skins/SkinUserDataMigrationSystem.h"

#include "app/storage/UserData.h"
#include "skins/SkinKeys.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {
namespace {

using Ids = std::vector<std::string>;

StorageKey OldKey(const std::string& suffix) {
    return "Game" + suffix;
}

void MergeList(const std::string& suffix) {
    if (!UserData::Has(OldKey(suffix))) {
        return;
    }
    Ids merged;
    // Old ids come first and repeats are dropped: old [a, b] with current [b, c] gives [a, b, c].
    for (const StorageKey& key : {OldKey(suffix), GameKey(suffix)}) {
        for (const std::string& id : UserData::Read(key, Ids())) {
            if (std::ranges::count(merged, id) == 0) {
                merged.push_back(id);
            }
        }
    }
    UserData::Write(GameKey(suffix), merged);
    UserData::Delete(OldKey(suffix));
}

void MergeProgress() {
    const StorageKey oldKey = OldKey(SkinKeys::Progress);
    if (UserData::Has(oldKey)) {
        const int old = UserData::Read(oldKey, 0);
        // With no current progress the default `old` stands; otherwise 70 and 40 give 70.
        UserData::Write(GameKey(SkinKeys::Progress),
                        std::max(old, UserData::Read(GameKey(SkinKeys::Progress), old)));
        UserData::Delete(oldKey);
    }
}

void CopyUnlessPresent(const std::string& suffix) {
    if (UserData::Has(OldKey(suffix)) && !UserData::Has(GameKey(suffix))) {
        UserData::Write(GameKey(suffix), UserData::Read(OldKey(suffix), ""));
    }
}

/// A skin that is owned by now is no longer one to make progress towards.
void MoveProgressSkins() {
    const Ids owned = UserData::Read(GameKey(SkinKeys::Unlocked), Ids());
    for (const char* suffix : {SkinKeys::ProgressPreviousSkin, SkinKeys::ProgressCurrentSkin}) {
        CopyUnlessPresent(suffix);
        UserData::Delete(OldKey(suffix));
        if (std::ranges::count(owned, UserData::Read(GameKey(suffix), "")) > 0) {
            UserData::Delete(GameKey(suffix));
        }
    }
}

} // namespace

void SkinUserDataMigrationSystem::Initialize() {
    if (!_contexts.app.isActiveGame()) {
        return;
    }
    // Asked before the loop, because MergeList deletes this very key. The owned list must be
    // merged before MoveProgressSkins too, which checks against it.
    const bool hadProgressSkins = UserData::Has(OldKey(SkinKeys::Unlockable));
    for (const char* suffix : {SkinKeys::Unlockable, SkinKeys::Unlocked, SkinKeys::Seen}) {
        MergeList(suffix);
    }
    MergeProgress();
    if (hadProgressSkins) {
        MoveProgressSkins();
    }
    for (const std::string& type : SkinService::GetSkinTypes()) {
        // The old selection keys stay, but once a current key exists they are not copied again.
        CopyUnlessPresent(SkinKeys::PreviousSelected + type);
        CopyUnlessPresent(SkinKeys::Selected + type);
    }
}

} // namespace Tolvane
