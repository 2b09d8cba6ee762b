// The GPU's copies of shared objects.
#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// Makes a `Copy` of a `Source` when it is first asked for, and drops it once the source is gone.
template <class Source, class Copy>
class Mirrors {
public:
    Copy& Of(const Source& source) { return _entries.try_emplace(&source, source).first->second.Mirror; }

    /// Call before each frame, since a new source can have the address of a dead one.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Original.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const Source& source) : Original(source.weak_from_this()), Mirror(source) {}

        std::weak_ptr<const Source> Original;
        Copy Mirror;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace engine::gl
