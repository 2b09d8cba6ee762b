// Stores what the player's ads have earned.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"

namespace Tolvane {

/// `Ltv` is summed in double precision, but the store keeps it as a float.
class LtvUserDataSystem : public ReactiveSystem<AppEntity> {
public:
    explicit LtvUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::Ltv().Added()) {}

    void Initialize() override { _contexts.app.ReplaceLtv(UserData::Read(Key, 0.0F)); }

private:
    static constexpr const char* Key = "Tolvane.Ads.Ltv";

    bool Filter(AppEntity entity) const override { return entity.hasLtv(); }
    void Execute(const Entities&) override {
        UserData::Write(Key, static_cast<float>(_contexts.app.ltv().Value));
    }
};

} // namespace Tolvane
