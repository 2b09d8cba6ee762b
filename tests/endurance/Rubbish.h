// What damaged and hostile input looks like.
#pragma once

#include "engine/core/Random.h"
#include "platform/Preferences.h"

#include <vector>

/// Extremes and nonsense of each type that can be stored, the most troublesome first.
const std::vector<platform::PreferenceValue>& HostileValues();

/// The bytes after a few random cuts, repeats and overwrites.
std::string Scrambled(std::string bytes, engine::Random& random);
