// The query of an address, as a map and back.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tolvane::HttpUtility {

using Query = std::map<std::string, std::string, std::less<>>;

/// An address, as opposed to the text of a query alone.
struct Uri {
    std::string_view Text;
};

/// Keeps the pieces of the form key=value and decodes their percent-escapes. Of equal keys the last wins.
Query ParseQueryString(std::string_view query);
Query ParseQueryString(Uri uri);

/// Escapes nothing.
std::string ToString(const Query& query);

} // namespace Tolvane::HttpUtility
