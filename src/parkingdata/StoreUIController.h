#pragma once
// StoreUIController: the skin store screen — a coin panel, a close button, one tab per product
// type, the large preview of the selected product, pages of product cells that a horizontal
// drag flips, and the random-unlock button with its roulette. It works on the scene's
// StoreController (StoreController::instance).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/parkingdata/StoreAnimationConfig.h"
#include "src/parkingdata/StoreEnums.h"

#include <array>
#include <vector>

namespace mm {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class StoreProduct;
class Text;
class Transform;
}  // namespace mm

namespace mm::Orvane {

class StoreDragPanel;
class StoreItemUI;
class StorePage;
class StoreTab;
class StoreUIController;

// Builds the store screen, closed, on a new screen-space canvas under `parent` (a scene root
// when null) drawn above everything with sort order `sortOrder`, and returns its controller.
// The scene needs a StoreController before the store is opened.
StoreUIController* BuildSkinStore(Transform* parent = nullptr, int sortOrder = 50);

class StoreUIController : public Component {
public:
    static inline StoreUIController* instance = nullptr;

    // The views BuildSkinStore makes.
    struct Parts {
        Ref<GameObject> canvasObject;  // on while the store is open
        Ref<Image> background;         // in the previewed product's colour; a press closes
        Ref<Image> circle;             // swells behind the preview
        Ref<RectTransform> preview;
        Ref<Image> previewImage;
        Ref<Text> productName;
        Ref<RectTransform> panel;
        Ref<CanvasGroup> panelGroup;
        Ref<CanvasGroup> previewGroup;
        Ref<GameObject> coinPanel;
        Ref<Text> coinText;
        Ref<GameObject> closeButton;
        std::array<StoreTab*, 2> tabs{};  // by StoreProductType
        Ref<StoreDragPanel> dragPanel;
        Ref<RectTransform> pagesContent;
        Ref<RectTransform> dots;
        Ref<GameObject> randomUnlockButton;
        Ref<Text> randomUnlockPrice;
        Ref<Text> getCoinsLabel;
    };
    void SetParts(Parts parts, StoreAnimationConfig config);

    // Shows the coins, the selected product of the current type and its pages; animates in.
    void OpenStore();
    // The close button and the background: refused while an animation or the roulette runs.
    void CloseStore();
    bool IsOpen() const { return _IsOpen; }
    bool IsRouletteRunning() const { return _IsRouletteRunning; }
    StoreProductType CurrentType() const { return _CurrentType; }
    // A tab press: rebuilds the pages for `type` and previews its selected product.
    void SelectType(StoreProductType type);
    // The random-unlock button.
    void RandomUnlock();
    // The get-coins button: only its sound (no coins are granted by it).
    void GetCoins();

    // The page on view and its cells (tests, the tutorial pointer).
    StorePage* CurrentPage() const;
    bool IsRandomUnlockShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void BuildPages();
    void ShowPage(int index);
    void RefreshCells();
    void Preview(const StoreProduct* product);
    void UpdateCoins();
    void UpdateRandomUnlockButton();
    void OnCellTapped(StoreItemUI* cell);
    void OnProductSelected(StoreProduct* product);
    void PlayButtonSound();
    void RunStages(bool isOpening);
    void PopIn(Transform* transform);
    void PopOut(Transform* transform);
    Routine Roulette(std::vector<StoreProduct*> lockedSet);

    Parts _Parts;
    StoreAnimationConfig _Config;
    std::vector<StorePage*> _Pages;
    std::vector<Image*> _Dots;
    StoreProductType _CurrentType = StoreProductType::CharacterSkin;
    bool _IsOpen = false;
    bool _IsAnimating = false;
    bool _IsRouletteRunning = false;
};

}  // namespace mm::Orvane
