// The one exception type of the lower layers and the game.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// A failure whose message names what was wrong: `throw Error("No pin has the id {}", id)`.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// A type's name as it is written in the source, for messages.
std::string TypeName(const std::type_info& type);

} // namespace engine
