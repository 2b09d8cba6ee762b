// Counting heap allocations, for code that promises to make none.
#pragma once

#include <cstddef>
#include <functional>

/// How often this thread allocates with `new` while the action runs.
std::size_t CountAllocations(const std::function<void()>& action);
