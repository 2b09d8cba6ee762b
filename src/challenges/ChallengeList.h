// The remote series of the challenges: which level unlocks each, what it costs and what it pays.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Tolvane {

/// The whole numbers of a comma-separated remote list, blanks and a sign allowed. An empty text is no list,
/// and so is one with a piece that is no whole number, empty pieces included: that one is logged with
/// `name`, and the series that it would have set follows its curve.
std::optional<std::vector<int>> ParseChallengeList(std::string_view text, std::string_view name);

/// One of the three series of the catalogue: the list's entries, then steps that ease from the list's last
/// step to the end increment in whole multiples of the increment.
class ChallengeSeries {
public:
    /// With `halved`, two challenges share each entry, and only the first half of the list is used.
    ChallengeSeries(const std::optional<std::vector<int>>& list, int increment, int endIncrement, int count,
                    bool halved = false);

    /// The value of challenge `index`; call it for every index in turn.
    int Next(int index);

private:
    int Curve(int index) const;

    std::vector<int> _list;
    int _increment;
    int _start;
    int _end;
    int _count;
    bool _halved;
    int _value;
};

} // namespace Tolvane
