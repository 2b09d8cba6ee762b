// The stored keys of the skins, each without the game's name that begins it.
#pragma once

namespace Tolvane::SkinKeys {

inline constexpr char Unlocked[] = ".Skin.Unlocked";
inline constexpr char Seen[] = ".Skin.Seen";
inline constexpr char Unlockable[] = ".Skin.Unlockable";

// The skin type follows these.
inline constexpr char Selected[] = ".Skin.Selected.";
inline constexpr char PreviousSelected[] = ".Skin.PreviousSelected.";
// The skin id follows this.
inline constexpr char UnlockTime[] = ".Skin.UnlockTime.";

inline constexpr char Progress[] = ".Skin.Progress";
inline constexpr char ProgressPreviousSkin[] = ".Skin.Progress.PreviousSkin";
inline constexpr char ProgressCurrentSkin[] = ".Skin.Progress.CurrentSkin";

} // namespace Tolvane::SkinKeys
