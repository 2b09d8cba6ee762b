/*
 * Holds the three shared random sources and builds the ranged draws on each service's own
 * generator. A draw advances that generator, so the number and order of draws on a source decide
 * what it yields later.
 */
#include "app/random/RandomService.h"

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

#include <limits>

namespace Tolvane {
namespace {

constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The seeds are fixed and differ from one another, so the sources yield different but repeatable
// sequences until they are reassigned.
struct SharedSources {
    RandomService App{1};
    RandomService View{2};
    RandomService Game{3};
};

engine::PerRun<SharedSources> sources;

} // namespace

RandomService& RandomService::App() {
    return sources->App;
}

RandomService& RandomService::View() {
    return sources->View;
}

RandomService& RandomService::Game() {
    return sources->Game;
}

int RandomService::Int() {
    // The upper bound is excluded, so the largest int itself is never drawn.
    return Int(std::numeric_limits<int>::max());
}

int RandomService::Int(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw engine::Error("Cannot draw a number from {} up to {}", minValue, maxValue);
    }
    return _random.Range(minValue, maxValue);
}

// The braces fix the order of the draws.

engine::Vec2 RandomService::Vector2(engine::Vec2 min, engine::Vec2 max) {
    return {Float(min.x, max.x), Float(min.y, max.y)};
}

engine::Vec3 RandomService::Vector3(engine::Vec3 min, engine::Vec3 max) {
    return {Float(min.x, max.x), Float(min.y, max.y), Float(min.z, max.z)};
}

std::string RandomService::String(int length) {
    std::string text;
    // std::ssize is signed, so a negative length yields an empty text instead of being converted
    // to a huge unsigned number.
    while (std::ssize(text) < length) {
        text += Element(Characters);
    }
    return text;
}

std::size_t RandomService::IndexBelow(std::size_t count) {
    // Int(0, 0) would pass the range check in Int, which refuses only a minimum above the maximum,
    // so an empty list must be caught here.
    if (count == 0) {
        throw engine::Error("Cannot draw an element of an empty list");
    }
    return Int(0, static_cast<int>(count));
}

} // namespace Tolvane
