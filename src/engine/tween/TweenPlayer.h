// The engine module that keeps the running tweens and advances them every frame.
#pragma once

#include "engine/core/Lifetime.h"

#include <memory>
#include <vector>

namespace engine::tween {

class Animation;

class TweenPlayer : public Tracked {
public:
    TweenPlayer();

    void Add(std::shared_ptr<Animation> animation) { _animations.push_back(std::move(animation)); }
    /// How many tweens were running after the last update, or have been started since.
    std::size_t Count() const { return _animations.size(); }

private:
    void Step();

    std::vector<std::shared_ptr<Animation>> _animations;
};

} // namespace engine::tween
