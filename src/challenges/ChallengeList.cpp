/*
 * Turns a remote text into whole numbers, and those into a series that has a value for every
 * challenge, also past the list's end. ParseChallengeList yields the list or nothing, and
 * ChallengeSeries treats nothing as an empty list. Next returns list entries first, then adds a
 * step from Curve to the value it returned last, so the series carries state from call to call.
 */
#include "challenges/ChallengeList.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <cmath>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Challenges");

} // namespace

std::optional<std::vector<int>> ParseChallengeList(std::string_view text, std::string_view name) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> list;
    for (std::size_t begin = 0;;) {
        const std::size_t comma = text.find(',', begin);
        // For the last piece `comma` is npos, and substr cuts the oversized count at the end of
        // the text. After a trailing comma `begin` equals the text's size, which substr still
        // accepts; the empty piece then rejects the list.
        const std::string_view piece = text.substr(begin, comma - begin);
        const std::optional<int> value = engine::ParseInt(piece);
        if (!value) {
            Log.Error(
                "The remote list {} has \"{}\" as its entry {}, which is no whole number; it is left out",
                name, piece, list.size() + 1);
            return std::nullopt;
        }
        list.push_back(*value);
        if (comma == std::string_view::npos) {
            return list;
        }
        begin = comma + 1;
    }
}

ChallengeSeries::ChallengeSeries(const std::optional<std::vector<int>>& list, int increment, int endIncrement,
                                 int count, bool halved)
    : _list(list.value_or(std::vector<int>())), _increment(increment), _end(endIncrement), _count(count),
      _halved(halved), _value(increment) {
    // The last step of 10, 20, 35 is 15. It is subtracted in doubles, as two far-apart entries
    // could overflow an int. With fewer than two entries there is no step to take, so the
    // increment serves.
    const std::size_t n = _list.size();
    _start = n >= 2 ? engine::SaturateToInt(static_cast<double>(_list[n - 1]) - _list[n - 2]) : increment;
}

int ChallengeSeries::Next(int index) {
    if (index < std::ssize(_list)) {
        // Halved, indexes 0 and 1 read entry 0, and 2 and 3 read entry 1. With six entries, index
        // 6 then goes on from entry 2.
        _value = _list[_halved ? index / 2 : index];
    } else {
        _value = Curve(index);
    }
    return _value;
}

int ChallengeSeries::Curve(int index) const {
    // An increment of 0 or less cannot count the steps, so such a series runs on in a straight line.
    if (_end <= _start || _increment <= 0) {
        return engine::SaturateToInt(static_cast<double>(_value) + _start);
    }
    const int n = static_cast<int>(_list.size());
    // `t` runs from 0 at the first index past the list towards 2 at `_count`, and the step eases
    // in below 1 and out above. With no list, an increment of 5, an end of 25 and 10 challenges,
    // index 0 adds 5, index 5 adds 15 and index 9 adds 24.6 rounded to 25.
    const float t = static_cast<float>(index - n) / (static_cast<float>(_count - n) * 0.5F);
    const float start = static_cast<float>(_start);
    const float d = static_cast<float>(_end) - start;
    const float eased = t < 1.0F ? t * ((d * 0.5F) * t) + start
                                 : (d * -0.5F) * ((t - 1.0F) * ((t - 1.0F) - 2.0F) - 1.0F) + start;
    // The default rounding of the platform sends a half to the even neighbour.
    const float steps = std::nearbyint(eased / static_cast<float>(_increment));
    // Remote values may be anything, so the sum saturates rather than overflows.
    return engine::SaturateToInt(static_cast<double>(_value) + static_cast<double>(_increment) * steps);
}

} // namespace Tolvane
