// The insets that keep the interface clear of notches and system bars.
#pragma once

#include "model/Systems.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane {

/// Reads the device's insets once, and keeps `SafeAreaFactor` in step with `SafeArea`.
class SafeAreaSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SafeAreaSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(AppEntity entity) const override { return entity.hasSafeArea(); }
    void Execute(const Entities& entities) override;
    void SetSafeAreaFactor(const SafeAreaComponent& safeArea);
};

namespace SafeAreaUtil {

/// A vertical distance in pixels of the screen, in whole units of the canvas.
int CalculatePhysicalHeight(float height);

inline int CalculatePhysicalHeight(int height) {
    return CalculatePhysicalHeight(static_cast<float>(height));
}

/// Tells `listener` the present insets at once, and later ones through a fresh `listenerEntity`.
void Follow(ListenerEntity<AppEntity>& listenerEntity, const engine::Ref<IAnySafeAreaListener>& listener);

} // namespace SafeAreaUtil
} // namespace Tolvane
