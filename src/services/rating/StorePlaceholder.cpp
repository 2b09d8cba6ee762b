// What a desktop shows where a phone would open the store's page or its review sheet.
#include "services/rating/StorePlaceholder.h"

#include "app/Version.h"
#include "app/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Platform.h"

namespace Tolvane {

using engine::Callback;
using platform::Platform;

ENGINE_COMPONENT(StorePlaceholder);

void StorePlaceholder::AnswerStoreWhile(engine::Owner owner) {
    // The two events carry different things. A store page brings the package to show and nobody
    // waiting for it to close. A review sheet brings a callback for its closing but no package, so
    // this app's own identifier is shown.
    Platform::StorePageOpened().Add(
        {owner, [](const std::string& package) { Open("Store.Page", package, {}); }});
    Platform::ReviewSheetOpened().Add(
        {owner, [](const Callback<>& onClosed) { Open("Store.Review", PackageIdentifier, onClosed); }});
}

void StorePlaceholder::Open(const std::string& textKey, std::string_view package, Callback<> onClosed) {
    auto& sheet = Assets::Instantiate<StorePlaceholder>(false, "StorePlaceholder");
    sheet.Title->SetLocalizeTextKey(textKey + ".Title");
    sheet.Copy->SetLocalizeTextKey(textKey + ".Text");
    sheet.Package->SetText(package);
    sheet._onClosed = std::move(onClosed);
    sheet.CloseButton->AddClickListener({&sheet, &StorePlaceholder::Close});
    // Going back and the close button both end in Close.
    sheet._goBack.Add({&sheet, &StorePlaceholder::Close}, sheet.gameObject());
}

void StorePlaceholder::Close() {
    // The entry is bound to this sheet, so it is taken out before the object goes.
    _goBack.Remove();
    gameObject().Destroy();
    _onClosed();
}

} // namespace Tolvane
