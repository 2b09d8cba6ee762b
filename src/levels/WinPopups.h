// The choice of the popup that follows a won level.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

class Contexts;

/// A popup that a feature puts after a win while its case holds: a reward to collect, a step of its own.
struct WinPopup {
    /// Whether this popup follows the win that has just happened.
    std::function<bool()> Applies;
    /// The game popup's name, asked for once it applies.
    std::function<std::string()> PopupName;
    /// It opens at once, without the delay, the haptic and the sound of the others.
    bool OpensAtOnce = false;
};

/// The features hand their popups in where the game is put together, in the order in which they take
/// precedence; the first that applies follows the win, and the plain level-complete popup follows every
/// other.
class WinPopups {
public:
    void Add(WinPopup popup) { _popups.push_back(std::move(popup)); }

    /// The popup for the win that has just happened, or none for the plain one. A popup that opens at once
    /// is passed over when another will take the place of the one chosen: nothing could take its place, so
    /// the two would stand side by side.
    std::optional<WinPopup> Choose(bool isReplacedLater) const;

    /// The popup that follows a win that no other claims.
    static std::string Plain(const Contexts& contexts);

private:
    std::vector<WinPopup> _popups;
};

} // namespace Tolvane
