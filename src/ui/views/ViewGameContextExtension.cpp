// The factory of view entities.
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane::ViewGameContextExtension {
namespace {

// Opens views by creating entities, not scene objects. The creating functions all end in
// CreateCanvasView, which records template name, parent and pool flag for
// AddViewFromResourcesSystem to act on; the named variants only choose a canvas and, for modal
// views, a category. Parents come from the flagged canvas entities, so the matching canvas system
// must have initialized first.
engine::Ref<IView> AppCanvas(GameContext& context) {
    return context.appCanvasEntity().view().Value;
}

engine::Ref<IView> GameCanvas(GameContext& context) {
    return context.gameCanvasEntity().view().Value;
}

} // namespace

GameEntity CreateCanvasView(GameContext& context, const std::string& assetName, engine::Ref<IView> parent,
                            bool isPooled) {
    const GameEntity entity = context.CreateEntity();
    // The added Asset is what AddViewFromResourcesSystem reacts to, and its filter takes the
    // entity only while it has no view.
    entity.AddAsset(assetName);
    entity.AddParent(parent);
    // Read again at the end of the view's life: UnityView passes this flag to Cleanup, which
    // pushes the view into the pool of its name, or destroys it if the flag is off or that pool is
    // gone.
    entity.isPooled(isPooled);
    return entity;
}

GameEntity CreateAppCanvasView(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateCanvasView(context, assetName, AppCanvas(context), isPooled);
}

GameEntity CreateGameCanvasView(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateCanvasView(context, assetName, GameCanvas(context), isPooled);
}

GameEntity CreateUnsafeForegroundCanvasView(GameContext& context, const std::string& assetName,
                                            bool isPooled) {
    return CreateCanvasView(context, assetName, context.appUnsafeForegroundCanvasEntity().view().Value,
                            isPooled);
}

GameEntity CreateModalCanvasView(GameContext& context, const std::string& assetName,
                                 engine::Ref<IView> parent, ModalCategory category, bool isPooled) {
    const GameEntity entity = CreateCanvasView(context, assetName, parent, isPooled);
    // These two marks are all that sets a modal view apart from a plain canvas view at creation.
    entity.isModal(true);
    entity.AddModalCategory(category);
    return entity;
}

GameEntity CreateAppScreen(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateModalCanvasView(context, assetName, AppCanvas(context), ModalCategory::Screen, isPooled);
}

GameEntity CreateGameScreen(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateModalCanvasView(context, assetName, GameCanvas(context), ModalCategory::Screen, isPooled);
}

GameEntity CreateAppPopup(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateModalCanvasView(context, assetName, AppCanvas(context), ModalCategory::Popup, isPooled);
}

GameEntity CreateGamePopup(GameContext& context, const std::string& assetName, bool isPooled) {
    return CreateModalCanvasView(context, assetName, GameCanvas(context), ModalCategory::Popup, isPooled);
}

GameEntity CreateModalPopup(GameContext& context, const std::string& assetName, bool isPooled) {
    // Has the same parent as CreateAppPopup; only the category differs.
    return CreateModalCanvasView(context, assetName, AppCanvas(context), ModalCategory::ModalPopup, isPooled);
}

bool IsOpen(GameContext& context, std::string_view assetName) {
    // Entities are compared, not scene objects, so a view counts from the moment it is requested.
    // One that is flagged destroyed no longer counts, even while its entity is still in the group:
    // with one closing and a second just requested from the same template, the answer is true.
    return std::ranges::any_of(
        context.GetGroup(GameMatcher::Asset()).GetEntities(),
        [assetName](GameEntity view) { return !view.isDestroyed() && view.asset().Value == assetName; });
}

GameEntity CreateAsyncModalCanvasView(GameContext& context, const std::string& assetName,
                                      engine::Ref<IView> parent, ModalCategory category, bool isPooled,
                                      const engine::TaskCompletionSource<bool>& tcs) {
    // Repeats the steps of CreateModalCanvasView instead of calling it, so a change to what makes
    // a view modal belongs in both.
    const GameEntity entity = CreateCanvasView(context, assetName, parent, isPooled);
    entity.isModal(true);
    entity.AddAsyncCanvasView(tcs);
    entity.AddModalCategory(category);
    return entity;
}

GameEntity CreateAsyncAppPopup(GameContext& context, const std::string& assetName, bool isPooled,
                               const engine::TaskCompletionSource<bool>& tcs) {
    return CreateAsyncModalCanvasView(context, assetName, AppCanvas(context), ModalCategory::Popup, isPooled,
                                      tcs);
}

GameEntity CreateAsyncModalPopup(GameContext& context, const std::string& assetName, bool isPooled,
                                 const engine::TaskCompletionSource<bool>& tcs) {
    return CreateAsyncModalCanvasView(context, assetName, AppCanvas(context), ModalCategory::ModalPopup,
                                      isPooled, tcs);
}

} // namespace Tolvane::ViewGameContextExtension
