// The systems that keep the attribution service informed, and ask it for the device id.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Ends the attribution service's delayed start, once start-up is over.
class AddAdjustSessionCallbackParameterSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AddAdjustSessionCallbackParameterSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Keeps the session parameter "game" equal to the name of the active game.
class AddAdjustGameSwitchSessionCallbackParameterSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AddAdjustGameSwitchSessionCallbackParameterSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Asks for the attribution service's device id until there is one, and stores it as AdId.
class GetAdjustAdIdSystem : public ReactiveSystem<AppEntity> {
public:
    explicit GetAdjustAdIdSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
