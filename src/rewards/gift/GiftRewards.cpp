/*
 * Holds the steps of paying and showing a gift that several views call: finding and giving a skin,
 * putting a puzzle piece on offer, and animating the box and the reward. The functions keep no
 * state of their own; they write to the game context or to the objects passed in, and the tweens
 * they return are the caller's to keep and kill.
 */
#include "rewards/gift/GiftRewards.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Numbers.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "rewards/gift/GiftBoxView.h"
#include "services/audio/AudioRequests.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"

namespace Tolvane {

// Turns a missing skin into an exception, so callers can use the reference without a null check.
const SkinData& GiftRewards::RequireSkin(const std::string& id) {
    const SkinData* const skin = SkinService::FindSkin(id);
    if (!skin) {
        throw engine::Error("The gift's skin \"{}\" is in no skin catalogue", id);
    }
    return *skin;
}

engine::Asset<engine::Sprite> GiftRewards::IconOf(const SkinData& skin) {
    return skin.ProgressIconOverride ? skin.ProgressIconOverride : skin.Icon;
}

void GiftRewards::GiveSkin(GameContext& game, const SkinData& skin) {
    const GameEntity entity = game.GetEntityWithSkinId(skin.Id);
    entity.isSkinUnlocked(true);
    SkinService::Select(entity);
}

// An empty name key is never looked up, and a name of nothing but spaces counts as none, so the
// label does not end in stray blanks.
std::string GiftRewards::UnlockedText(const Localization& texts, const SkinData& skin) {
    const std::string name = skin.LocalizedName.empty() ? "" : texts.Item(skin.LocalizedName);
    const std::string unlocked = texts.SkinProgressUnlockedLabel();
    return engine::Trim(name).empty() ? unlocked : unlocked + " " + name;
}

// The piece and its tracking are written before the ready flag goes up, so they are in place for
// whatever reacts to the flag.
void GiftRewards::OfferPiece(GameContext& game, const PuzzleIndexData& puzzle, int piece,
                             const std::string& location, const std::string& method) {
    game.ReplacePuzzlePieceReward(puzzle, piece);
    game.ReplacePuzzlePieceUnlockTracking(location, method);
    game.isPuzzlePieceReady(true);
    game.isPuzzleSkipLevelComplete(true);
}

void GiftRewards::PlayRewardSound(Contexts& contexts) {
    GameAudioContextExtenstion::CreateGameAudio(contexts.audio, contexts.config.skin().SkinFull());
}

// The parts are hidden when this is called, not when the step is reached, so they stay invisible
// through any earlier steps of the sequence. All the tweens start together and the longest takes
// one second. The group must carry a CanvasGroup.
engine::Tween GiftRewards::Reveal(const engine::Tween& sequence, engine::RectTransform& group,
                                  engine::Transform& flare, engine::Transform& text,
                                  engine::Transform& icon) {
    namespace tween = engine::tween;
    using engine::Ease;
    using engine::Vec3;
    auto& fade = group.gameObject().RequireComponent<engine::CanvasGroup>();
    fade.SetAlpha(0);
    for (engine::Transform* part : {static_cast<engine::Transform*>(&group), &flare, &text, &icon}) {
        part->SetLocalScale(Vec3(0));
    }
    constexpr float FadeSeconds = 0.5F;
    return sequence.Append(tween::Scale(group, 1, 1).WithEase(Ease::OutElastic))
        .Join(tween::Fade(fade, 1, FadeSeconds))
        .Join(tween::Scale(flare, 1, 0.2F))
        .Join(tween::Scale(text, 1, 1).WithEase(Ease::OutElastic))
        .Join(tween::Scale(icon, 1, 1).WithEase(Ease::OutElastic));
}

// The box's own animations start right away and are not part of the returned sequence, which holds
// just the fade and the reveal. Killing it before `seconds` have passed therefore means that
// `reveal` does not run. The time counts from the start, not from the end of the fade.
engine::Tween GiftRewards::OpenBox(engine::Owner owner, GiftBoxView& box, engine::CanvasGroup& before,
                                   float seconds, engine::tween::Action reveal) {
    constexpr float FadeSeconds = 0.5F;
    box.BoxBounce();
    box.UnwrapGift();
    box.OpenGift();
    return engine::tween::Sequence(owner)
        .Join(engine::tween::Fade(before, 0, FadeSeconds))
        .InsertCallback(seconds, std::move(reveal));
}

void GiftRewards::ShowRewardParts(engine::CanvasGroup& before, engine::CanvasGroup& after,
                                  engine::GameObject& group, engine::GameObject& flare,
                                  engine::GameObject& icon) {
    // Only switches objects and clears `after`; the scales and the alpha of the group are left as
    // they are.
    icon.SetActive(true);
    before.gameObject().SetActive(false);
    after.gameObject().SetActive(true);
    after.SetAlpha(0);
    group.SetActive(true);
    flare.SetActive(true);
}

} // namespace Tolvane
