// Loading the UI themes, and choosing the active one.
#pragma once

#include "model/Systems.h"

#include <string>

namespace Tolvane {

/// Makes an App entity of every theme in "Themes Config".
class InitThemesSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Activates the stored theme, or else the default one, and stores the id of whichever becomes active.
class ThemeUserDataSystem : public ReactiveSystem<ConfigEntity> {
public:
    static constexpr const char* DefaultThemeId = "Default";

    explicit ThemeUserDataSystem(Contexts& contexts);

    static std::string CurrentThemeId();
    void Initialize() override;

private:
    bool Filter(ConfigEntity entity) const override { return entity.hasThemeConfig(); }
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
