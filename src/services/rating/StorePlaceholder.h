// What a desktop shows where a phone would open the store's page or its review sheet.
#pragma once

#include "engine/core/Callback.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// It lies on a canvas of its own above the whole game, as the store would, and on no modal stack.
class StorePlaceholder final : public engine::Component {
public:
    /// Shows a placeholder for whatever the store stand-in opens.
    static void AnswerStoreWhile(engine::Owner owner);

    engine::Ref<UiLabel> Title;
    engine::Ref<UiLabel> Copy;
    engine::Ref<UiLabel> Package;
    engine::Ref<UiButton> CloseButton;

    ENGINE_FIELDS_AFTER(Component, Title, Copy, Package, CloseButton)

private:
    /// `textKey` is the stem of the keys of its title and its text.
    static void Open(const std::string& textKey, std::string_view package, engine::Callback<> onClosed);
    void Close();

    engine::Callback<> _onClosed;
    GoBackEntry _goBack;
};

} // namespace Tolvane
