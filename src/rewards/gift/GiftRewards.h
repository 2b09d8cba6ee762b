// What the gift popups share in paying a reward.
#pragma once

#include "engine/tween/Tween.h"
#include "model/Contexts.h"
#include "model/values/PuzzleTypes.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace Tolvane {

class GiftBoxView;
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
void OfferPiece(GameContext& game, const PuzzleIndexData& puzzle, int piece, const std::string& location,
                const std::string& method = "rewarded");
void PlayRewardSound(Contexts& contexts);
/// The reward's entrance: the group grows in with its flare, text and icon from nothing. Added to `sequence`
/// as its next step, which it returns.
engine::Tween Reveal(const engine::Tween& sequence, engine::RectTransform& group, engine::Transform& flare,
                     engine::Transform& text, engine::Transform& icon);
/// Opens the box, a hop and a shake and its lid thrown, while `before` fades out; `reveal` follows after
/// `seconds`. The sequence belongs to `owner`.
engine::Tween OpenBox(engine::Owner owner, GiftBoxView& box, engine::CanvasGroup& before, float seconds,
                      engine::tween::Action reveal);
/// Puts away what showed before the box opened, and shows the reward's parts, with `after` still clear.
void ShowRewardParts(engine::CanvasGroup& before, engine::CanvasGroup& after, engine::GameObject& group,
                     engine::GameObject& flare, engine::GameObject& icon);

} // namespace GiftRewards
} // namespace Tolvane
