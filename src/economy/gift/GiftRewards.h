// What the gift popups share in paying a reward.
#pragma once

#include "engine/tween/Tween.h"
#include "model/Contexts.h"
#include "puzzles/PuzzleTypes.h"

#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Tolvane {

class Localization;
struct SkinData;

namespace GiftRewards {

/// The skin of a reward; a catalogue that lacks it is an error that names it.
const SkinData& RequireSkin(const std::string& id);
/// The reward views' picture of a skin, or its plain icon when it has none of its own.
engine::Asset<engine::Sprite> IconOf(const SkinData& skin);
/// Owns and selects the skin.
void GiveSkin(GameContext& game, const SkinData& skin);
/// "Unlocked!", followed by the skin's name when it has one.
std::string UnlockedText(const Localization& texts, const SkinData& skin);
/// Puts the piece on offer, to be claimed by the puzzle popup instead of a level-complete popup.
void OfferPiece(GameContext& game, const PuzzleIndexData& puzzle, int piece, const std::string& location);
void PlayRewardSound(Contexts& contexts);
/// The reward's entrance: the group grows in with its flare, text and icon from nothing. Added to `sequence`
/// as its next step, which it returns.
engine::Tween Reveal(const engine::Tween& sequence, engine::RectTransform& group, engine::Transform& flare,
                     engine::Transform& text, engine::Transform& icon);

} // namespace GiftRewards
} // namespace Tolvane
