// The puzzle browsers: the packs as tiles that open a pack's screen, or as rows of small tiles; and the
// button of the game's interface that opens them.
#include "engine/canvas/Image.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/picture/Puzzle.h"
#include "puzzles/screens/LinkedViews.h"
#include "puzzles/screens/PuzzleUiView.h"
#include "services/localization/Localization.h"
#include "ui/looks/LookData.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

/// The museum's pack is known here by its name.
constexpr char MuseumPackName[] = "Museum Weekend";

/// The packs in pack order, without the museum's while the museum is off.
std::vector<GameEntity> ListedPacks(Contexts& contexts) {
    std::vector<GameEntity> packs;
    const bool museum = contexts.config.brevanor().EnableWeekendMuseum();
    for (int pack = 0;; ++pack) {
        const GameEntity entity = contexts.game.GetEntityWithPuzzlePack(pack);
        if (!entity) {
            return packs;
        }
        if (museum || entity.puzzlePackData().Value->Name != MuseumPackName) {
            packs.push_back(entity);
        }
    }
}

void ShowPuzzle(GameContext& game, GameEntity puzzle) {
    if (puzzle) {
        ViewGameContextExtension::CreateGamePopup(game, "PuzzlePopup")
            .ReplaceSelectedPuzzle(
                PuzzleIndexData{puzzle.puzzleIndex().PackIndex, puzzle.puzzleIndex().PuzzleIndex});
    }
}

} // namespace

/// Opens the new or the old browser; it shows only while the puzzles are on.
class PuzzleButton final : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void Awake() override {
        gameObject().SetActive(Contexts::sharedInstance().config.brevanor().PuzzleFeatureEnabled());
    }
    void OnEnable() override { Button->AddClickListener({this, &PuzzleButton::Open}); }
    void OnDisable() override { Button->RemoveClickListener({this, &PuzzleButton::Open}); }

    void Open() {
        if (LevelService::HasLevelEnded()) {
            return;
        }
        Contexts& contexts = Contexts::sharedInstance();
        ViewGameContextExtension::CreateGamePopup(
            contexts.game,
            contexts.config.brevanor().EnableNewPuzzleUi() ? "AllPuzzlesScreen" : "PuzzlesScreen");
    }
};

/// A pack's tile in the new browser: a tap opens the pack's screen.
class PuzzleCollectionElement final : public UnityView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        UnityView::Link(contexts, entity);
        const Brevanor::PuzzlePack& pack = *entity.puzzlePackData().Value;
        PuzzleCollectionLabel->SetText(contexts.app.localization().value->PuzzleName(pack.Name));
        PuzzleCollectionIcon->SetSprite(pack.Icon);
        Button->AddClickListener({this, &PuzzleCollectionElement::Open});
    }
    void Unlink() override {
        Button->RemoveAllClickListeners();
        UnityView::Unlink();
    }

    engine::Ref<engine::Image> PuzzleCollectionIcon;
    engine::Ref<UiLabel> PuzzleCollectionLabel;
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(UnityView, PuzzleCollectionIcon, PuzzleCollectionLabel, Button)

private:
    void Open() {
        if (const GameEntity pack = LinkedEntity()) {
            ViewGameContextExtension::CreateGameScreen(_contexts.game, "PuzzlesCollectionScreen")
                .ReplaceSelectedPuzzleCollection(pack.puzzlePackData().Value->Name);
        }
    }
};

/// A puzzle's large tile on a pack's screen; a tap shows it in the puzzle popup.
class SinglePuzzleUi final : public UnityView, public engine::IPointerClickHandler {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        UnityView::Link(contexts, entity);
        const Brevanor::PuzzleData& data = *entity.puzzleData().Value;
        Puzzle->Setup(data, entity.puzzleState().Value, entity.isPuzzleCompleted(),
                      Tolvane::Puzzle::LargeTileScale, false);
        PuzzleNameLabel->SetText(contexts.app.localization().value->PuzzleName(data.Name));
        NameParent->SetActive(!contexts.config.brevanor().EnableRemovePuzzleTitles());
    }
    void OnPointerClick(const engine::PointerEvent&) override { ShowPuzzle(_contexts.game, LinkedEntity()); }

    engine::Ref<Tolvane::Puzzle> Puzzle;
    engine::Ref<UiLabel> PuzzleNameLabel;
    engine::Ref<engine::GameObject> NameParent;

    ENGINE_FIELDS_AFTER(UnityView, Puzzle, PuzzleNameLabel, NameParent)
};

/// The views that a browser keeps, which go when its entity does.
template <class View>
class PuzzleBrowser : public ModalUiScreen, public IModalDelegate {
public:
    void AddListeners() override {}
    void RemoveListeners() override {}

    void OnDestroyed(GameEntity entity) override {
        _views.Clear();
        ModalUiScreen::OnDestroyed(entity);
    }

    engine::Ref<engine::RectTransform> PuzzleParent;

    ENGINE_FIELDS_AFTER(ModalUiScreen, PuzzleParent)

protected:
    void Keep(Contexts& contexts, GameEntity entity) {
        ModalUiScreen::Link(contexts, entity);
        entity.isGameUiIgnoreModal(true);
    }

    LinkedViews<View> _views;
};

/// The new browser: a tile for each pack. Its close button is the screen's back button.
class AllPuzzlesScreenView final : public PuzzleBrowser<PuzzleCollectionElement> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        Keep(contexts, entity);
        for (const GameEntity pack : ListedPacks(contexts)) {
            _views.Add(contexts, "PuzzleCollectionElement", *PuzzleParent, pack);
        }
    }

    engine::Ref<UiImageButton> CloseButton;

    ENGINE_FIELDS_AFTER(PuzzleBrowser, CloseButton)
};

/// One pack's puzzles as large tiles, with the skin that finishing them wins.
class PuzzleCollectionScreenView final : public PuzzleBrowser<SinglePuzzleUi> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        Keep(contexts, entity);
        const std::string name =
            entity.hasSelectedPuzzleCollection() ? entity.selectedPuzzleCollection().Value : "";
        Title->SetText(contexts.app.localization().value->PuzzleName(name));
        Claimed->SetActive(false);
        for (const GameEntity pack : ListedPacks(contexts)) {
            if (pack.puzzlePackData().Value->Name != name) {
                continue;
            }
            const Brevanor::PuzzlePack& data = *pack.puzzlePackData().Value;
            for (int puzzle = 0; puzzle < std::ssize(data.Puzzles); ++puzzle) {
                if (const GameEntity entry =
                        contexts.game.GetEntityWithPuzzleIndex(pack.puzzlePack().Value, puzzle)) {
                    _views.Add(contexts, "SinglePuzzleUi", *PuzzleParent, entry);
                }
            }
            const GameEntity skin = data.RewardSkinName.empty()
                                        ? GameEntity()
                                        : contexts.game.GetEntityWithSkinId(data.RewardSkinName);
            RewardIcon->gameObject().SetActive(static_cast<bool>(skin));
            if (skin) {
                RewardIcon->SetSprite(skin.skinData().Value->Icon);
                Claimed->SetActive(skin.isSkinUnlocked());
            }
            return;
        }
    }

    engine::Ref<UiLabel> Title;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::GameObject> Claimed;

    ENGINE_FIELDS_AFTER(PuzzleBrowser, Title, RewardIcon, Claimed)
};

/// The old browser: each pack as a row of small tiles.
class PuzzleScreenView final : public PuzzleBrowser<PuzzleUiView> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        Keep(contexts, entity);
        for (const GameEntity pack : ListedPacks(contexts)) {
            _views.Add(contexts, "PuzzleUiView", *PuzzleParent, pack);
        }
    }

    engine::Ref<UiImageButton> CloseButton;

    ENGINE_FIELDS_AFTER(PuzzleBrowser, CloseButton)
};

ENGINE_COMPONENT(PuzzleButton);
ENGINE_COMPONENT(PuzzleCollectionElement);
ENGINE_COMPONENT(SinglePuzzleUi);
ENGINE_COMPONENT(AllPuzzlesScreenView);
ENGINE_COMPONENT(PuzzleCollectionScreenView);
ENGINE_COMPONENT(PuzzleScreenView);

} // namespace Tolvane
