// The stored rating flag, and the services of the store and of the device's own dialogs.
#pragma once

#include "app/Service.h"
#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"

#include <string>

namespace Tolvane {

/// Stores that the player has rated the app or declined to.
class AppRatingUserDataSystem : public StoredValueSystem<AppRatedComponent> {
public:
    explicit AppRatingUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.AppRating.IsAppRated", false) {}
};

class AppStoreService : public Service<AppStoreService> {
public:
    void OpenPlayStore(const std::string& appId);
};

class NativeUiService : public Service<NativeUiService> {};

class InitAppStoreSystem : public System {
public:
    using System::System;
    void Initialize() override;
};

class InitNativeUiSystem : public System {
public:
    using System::System;
    void Initialize() override;
};

} // namespace Tolvane
