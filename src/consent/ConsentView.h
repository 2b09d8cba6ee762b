// What the views about privacy share.
#pragma once

#include "ui/modals/ModalUnityView.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// A popup or screen whose listeners all end together, when it leaves or is answered.
template <class Base>
class ConsentView : public Base, public IModalDelegate {
public:
    void AddListeners() override {}
    void RemoveListeners() override { _listening.Renew(); }

protected:
    /// The owner for listeners that are added in AddListeners.
    engine::Owner Listening() const { return _listening; }

    template <class Button, class Action>
    void OnClick(const engine::Ref<Button>& button, Action action) {
        button->AddClickListener({_listening, std::move(action)});
    }

    void Close() {
        RemoveListeners();
        this->DestroyLinkedEntity();
    }

    const Localization& Texts() const { return *this->_contexts.app.localization().value; }

private:
    engine::Tracked _listening;
};

} // namespace Tolvane
