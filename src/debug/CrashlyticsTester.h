// Raises an exception now and every 121st frame after, for proving that crash reports arrive.
#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

class CrashlyticsTester final : public engine::Component {
public:
    static constexpr int FramesBetween = 120;

private:
    void Update() override;

    int _updatesBeforeException = 0;
};

} // namespace Tolvane
