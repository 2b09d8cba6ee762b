/*
 * Supplies bad input in two ways: a fixed list of awkward stored values, and a function that
 * damages a sound text at random. The damage draws only on the generator passed in, so the same
 * generator state and text give the same result.
 */
#include "endurance/Rubbish.h"

#include "engine/core/DateTime.h"

#include <limits>

const std::vector<platform::PreferenceValue>& HostileValues() {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    static const std::vector<platform::PreferenceValue> values{
        std::int64_t{Int::max()},
        std::int64_t{Int::min()},
        std::string("{0} %s %n ${a} <color=#f> ../../x, \"\\ \xff\xc0 \0 end", 43),
        std::int64_t{-1},
        std::int64_t{0},
        std::int64_t{1},
        std::int64_t{2},
        std::int64_t{Int::max() - 1},
        std::numeric_limits<std::int64_t>::max(),
        double{Float::max()},
        double{Float::lowest()},
        double{Float::infinity()},
        double{Float::quiet_NaN()},
        0.5,
        std::string(),
        std::string("true"),
        std::string("0"),
        std::to_string(engine::DateTime::MaxTicks),
        // One tick past the clock's last date, and a cost or a reward that would pay the wrong way.
        std::to_string(engine::DateTime::MaxTicks + 1),
        std::int64_t{-500},
        std::string(20'000, '['),
        std::string("null"),
        std::string(R"([1, {"a": null}])"),
        std::string(R"({"Level": "x", "Type": 7, "Data": [null]})"),
    };
    return values;
}

std::string Scrambled(std::string bytes, engine::Random& random) {
    constexpr int MostEdits = 6;
    constexpr int LongestEdit = 24;
    // Reads the size at each call, because earlier edits change it.
    const auto anyPlace = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    // A cut can remove everything, and an empty text has no place left to edit.
    for (int edits = random.Range(1, MostEdits + 1); edits > 0 && !bytes.empty(); --edits) {
        const int place = anyPlace();
        const int length = random.Range(1, LongestEdit + 1);
        // One draw picks the edit: roughly a tenth cuts, a tenth repeats, and the rest is split
        // evenly between copied and random bytes.
        const float kind = random.Value();
        if (kind < 0.1F) {
            // Stops at the end of the text: 24 bytes from place 8 of 10 remove just two.
            bytes.erase(place, length);
        } else if (kind < 0.2F) {
            bytes.insert(place, bytes.substr(anyPlace(), length));
        } else if (kind < 0.6F) {
            bytes[place] = bytes[anyPlace()];
        } else {
            bytes[place] = static_cast<char>(random.NextBits());
        }
    }
    return bytes;
}
