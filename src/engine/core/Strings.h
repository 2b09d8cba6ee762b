// Cutting and rewriting text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EmptyPieces { Drop, Keep };

/// The pieces between any of the separator characters. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Drop);

/// Replaces from left to right, and never looks into what it has put in.
std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement);

/// Changes only the letters A to Z, whatever the locale.
std::string ToLower(std::string_view text);

} // namespace engine
