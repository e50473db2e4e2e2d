/*
 * Assembles the loading screen from panels and labels and hands its fading group and information
 * line to the LoadingManager on the same root. The root stays inactive meanwhile, so the manager
 * wakes only after its persistence, group and label are set.
 */
#include "scenes/shell/LoadingScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/UiFactory.h"
#include "src/startup/LoadingManager.h"
#include "src/startup/UILoadingSpinner.h"

namespace mm {

GameObject* BuildLoadingScreen() {
    Canvas* canvas = MakeCanvas("Loading Screen", 1000);
    GameObject* root = canvas->GetGameObject();
    root->SetActive(false);  // the manager must be persistent before it wakes
    Transform* t = root->GetTransform();

    auto* group = root->AddComponent<CanvasGroup>();
    // Alpha 0 keeps the screen invisible even once the root is activated at the end.
    group->SetAlpha(0);
    Image* backdrop = MakeStretched(t, "Backdrop")->GetGameObject()->AddComponent<Image>();
    backdrop->SetColor(Color::Hex(0x1F2A44));
    MakePanel(t, "Road", {0.5f, 0.5f}, {0, -40}, {760, 120}, Color::Hex(0x2E3B5C));
    // Seven marks, 110 apart, centred from x -330 to 330; each is 60 wide, so the outermost end at
    // 360, inside the road's edge at 380.
    for (int i = -3; i <= 3; ++i)
        MakePanel(t, "Lane Mark", {0.5f, 0.5f}, {i * 110.0f, -40}, {60, 10}, Color::Hex(0xF5D547), 5);

    Text* title =
        MakeLabel(t, "Title", "Merge Motors", 88, Color::Hex(0xFFFFFF), {0.5f, 0.5f}, {0, 220}, {680, 120});
    title->SetFont("Comfortaa-Bold");
    title->SetOutline(4, Color::Hex(0x0E1526));
    MakeLabel(t, "Subtitle", "merge · race · park", 34, Color::Hex(0xA9B8D9), {0.5f, 0.5f}, {0, 140},
              {680, 60});

    Image* track = MakePanel(t, "Spinner Track", {0.5f, 0.5f}, {0, -260}, {120, 120}, Color::Hex(0x3A4A70));
    track->SetShape(ImageShape::Ring, 12);
    Image* arc = MakePanel(t, "Spinner", {0.5f, 0.5f}, {0, -260}, {120, 120}, Color::Hex(0xF5D547));
    arc->SetShape(ImageShape::Ring, 12);
    arc->SetFilled(true);
    arc->SetFillMethod(FillMethod::Radial360, FillOrigin::Top);
    // 0.3 of the ring is an arc of 108 degrees, laid over the full track of the same size.
    arc->SetFillAmount(0.3f);
    arc->GetGameObject()->AddComponent<UILoadingSpinner>();
    Text* info =
        MakeLabel(t, "Information", "", 30, Color::Hex(0xA9B8D9), {0.5f, 0.5f}, {0, -380}, {680, 60});

    auto* manager = root->AddComponent<LoadingManager>();
    manager->SetIsPersistent(true);
    manager->SetCanvasGroup(group);
    manager->SetUILoadingInformation(info);
    root->SetActive(true);
    return root;
}

}  // namespace mm
