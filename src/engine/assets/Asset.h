// How assets are held.
#pragma once

#include <memory>

namespace engine {

/// Something loaded by name and shared by all who use it: a template, a sprite, a sound, a record.
/// As a designer field it is written as the asset's name.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace engine
