// The services of the store and of the device's own dialogs.
#include "services/rating/StoreSystems.h"

#include "platform/sdk/Store.h"
#include "services/rating/StorePlaceholder.h"

namespace Tolvane {

void AppStoreService::OpenPlayStore(const std::string& appId) {
    platform::Platform::Sdk<platform::IStore>().OpenPlayStore(appId);
}

void InitAppStoreSystem::Initialize() {
    AppStoreService::SetInstance(std::make_unique<AppStoreService>());
    StorePlaceholder::AnswerStoreWhile(this);
}

void InitNativeUiSystem::Initialize() {
    NativeUiService::SetInstance(std::make_unique<NativeUiService>());
}

} // namespace Tolvane
