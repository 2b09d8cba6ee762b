// Opening screens, popups and other canvas views.
#pragma once

#include "model/Contexts.h"
#include "ui/views/IView.h"

#include <string>

/// Each operation creates the entity of a view, which the view system then makes from the template
/// `assetName`. Flagging that entity destroyed closes the view.
namespace Tolvane::ViewGameContextExtension {

GameEntity CreateCanvasView(GameContext& context, const std::string& assetName, engine::Ref<IView> parent,
                            bool isPooled = false);
GameEntity CreateAppCanvasView(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateGameCanvasView(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateUnsafeForegroundCanvasView(GameContext& context, const std::string& assetName,
                                            bool isPooled = false);

GameEntity CreateModalCanvasView(GameContext& context, const std::string& assetName,
                                 engine::Ref<IView> parent, ModalCategory category, bool isPooled = false);
GameEntity CreateAppScreen(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateGameScreen(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateAppPopup(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateGamePopup(GameContext& context, const std::string& assetName, bool isPooled = false);
GameEntity CreateModalPopup(GameContext& context, const std::string& assetName, bool isPooled = false);

/// A view of that template is open, or about to be made.
bool IsOpen(GameContext& context, std::string_view assetName);

// The view completes `tcs` when the player has finished with it.
GameEntity CreateAsyncModalCanvasView(GameContext& context, const std::string& assetName,
                                      engine::Ref<IView> parent, ModalCategory category, bool isPooled,
                                      const engine::TaskCompletionSource<bool>& tcs);
GameEntity CreateAsyncAppPopup(GameContext& context, const std::string& assetName, bool isPooled,
                               const engine::TaskCompletionSource<bool>& tcs);
GameEntity CreateAsyncModalPopup(GameContext& context, const std::string& assetName, bool isPooled,
                                 const engine::TaskCompletionSource<bool>& tcs);

} // namespace Tolvane::ViewGameContextExtension
