/*
 * Builds the tutorial as one object tree: a canvas with the message board first and the hand layer
 * after it, so the hand draws over the messages. MakeMessageBoard returns pointers to its parts,
 * and BuildTutorial copies them with the hand into a TutorialManager::View. The holder stays
 * inactive until the manager has its view, its recall time and the board hooks, and is switched on
 * as the last step.
 */
#include "scenes/features/tutorial/TutorialScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "src/art/CarIcon.h"
#include "src/board/BoardHooks.h"
#include "src/tutorial/TutorialManagerExtension.h"

namespace mm {

namespace {

constexpr glm::vec2 kHandSize{120, 150};
constexpr glm::vec2 kMessagePanelSize{620, 300};
constexpr glm::vec2 kCarSize{160, 120};

// Shared by the glove's pieces and the tap cue. None of them is a raycast target, so these
// decorations do not take a press meant for what lies below.
Image* Shape(Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
             const Color& color, ImageShape shape, float radius = 0) {
    Image* image = MakePanel(parent, name, anchor, position, size, color, radius);
    image->SetShape(shape, radius);
    image->SetRaycastTarget(false);
    return image;
}

// A white glove pointing up; the picture's pivot is the fingertip, so the press clip pulses
// about the point it touches.
GameObject* MakeHandPicture(Transform* hand) {
    RectTransform* picture = MakeRect(hand, "Picture", {0.5f, 1}, {0.5f, 1}, {0, 0}, kHandSize);
    // 0.32 of the 120 width puts the pivot 38.4 from the left edge. The ripple and the finger are
    // anchored at the same {0.32, 1}, so all three values must change together or the pulse leaves
    // the fingertip.
    picture->SetPivot({0.32f, 1});
    Transform* at = picture->GetTransform();
    const Color glove = Color::White();
    const Color edge = Theme::kInk;
    // Creation order is drawing order: the ripple lies under the finger, the palm hides the
    // finger's lower end, and the cuff comes last to cover the palm's bottom edge.
    Shape(at, "Ripple", {0.32f, 1}, {0, 0}, {70, 70}, Theme::kSun.WithAlpha(0.8f), ImageShape::Ring, 8);
    Image* finger = Shape(at, "Finger", {0.32f, 1}, {0, -52}, {34, 92}, glove, ImageShape::RoundedRect, 17);
    finger->SetBorder(edge, 4);
    Image* palm = Shape(at, "Palm", {0.5f, 0}, {6, 40}, {92, 80}, glove, ImageShape::RoundedRect, 28);
    palm->SetBorder(edge, 4);
    Image* thumb = Shape(at, "Thumb", {0.12f, 0.42f}, {-4, 0}, {30, 54}, glove, ImageShape::RoundedRect, 15);
    thumb->SetBorder(edge, 4);
    Image* cuff = Shape(at, "Cuff", {0.5f, 0}, {6, 6}, {80, 26}, Theme::kSky, ImageShape::RoundedRect, 10);
    cuff->SetBorder(edge, 4);
    return picture->GetGameObject();
}

// Plain pointers into the object tree, which MakeMessageBoard fills and BuildTutorial copies into
// the view. The struct owns nothing.
struct MessageBoard {
    RectTransform* board = nullptr;
    CanvasGroup* mask = nullptr;
    RectTransform* cars = nullptr;
    RectTransform* panel = nullptr;
    Text* text = nullptr;
};

MessageBoard MakeMessageBoard(Transform* root) {
    MessageBoard out;
    out.board = MakeStretched(root, "Message Board");
    Image* shade = MakeShade(out.board->GetTransform(), "Mask");
    // The group sits on the shade alone. The cars and the card are not its children, so changing
    // its alpha leaves them as they are.
    out.mask = shade->GetGameObject()->AddComponent<CanvasGroup>();
    // Only the cars and the card go in the safe area; the shade hangs directly on the board and so
    // still covers the screen's edges.
    RectTransform* safe = MakeStretched(out.board->GetTransform(), "Safe Area");
    safe->SetSafeArea(true);

    out.cars = MakeRect(safe->GetTransform(), "Cars", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {520, 140});
    const int levels[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i) {
        // The x offsets are -170, 0 and 170. With a width of 160 that leaves 10 between cars and
        // 500 in total, inside the 520 of the row; the middle car stands 12 higher.
        Image* car = MakePanel(out.cars->GetTransform(), "Car", {0.5f, 0.5f},
                               {(i - 1) * 170.0f, i == 1 ? 12 : 0}, kCarSize, Color::White());
        car->SetSprite(CarIcon::Get(levels[i]));
        car->SetRaycastTarget(false);
    }

    Image* panel = MakePanel(safe->GetTransform(), "Message Panel", {0.5f, 0.5f}, {0, 0}, kMessagePanelSize,
                             Theme::kPanel, Theme::kCorner);
    panel->SetBorder(Theme::kPanelEdge, 6);
    out.panel = panel->GetRectTransform();
    Image* ribbon = MakePanel(out.panel->GetTransform(), "Ribbon", {0.5f, 1}, {0, 0},
                              {kMessagePanelSize.x, 18}, Theme::kSky, 9);
    ribbon->SetRaycastTarget(false);
    // The text box is 620 - 64 = 556 wide and 300 - 80 = 220 high; longer messages shrink to stay
    // inside it.
    out.text = MakeLabel(out.panel->GetTransform(), "Text", "", Theme::kTitleSize, Theme::kInk, {0.5f, 0.5f},
                         {0, 6}, kMessagePanelSize - glm::vec2(64, 80));
    out.text->SetFont(Theme::kFontBold);
    out.text->SetOverflow(TextOverflow::ShrinkToFit);
    // A small "tap" cue in the card's corner.
    Shape(out.panel->GetTransform(), "Tap Cue", {1, 0}, {-44, 40}, {28, 28}, Theme::kGrass,
          ImageShape::Circle, 14);

    // The cars and the card have switches of their own besides the board's, so activating the
    // board alone shows just the shade.
    out.cars->GetGameObject()->SetActive(false);
    out.panel->GetGameObject()->SetActive(false);
    out.board->GetGameObject()->SetActive(false);
    return out;
}

}  // namespace

TutorialManager* BuildTutorial(Transform* parent) {
    GameObject* holder = GameObject::Create("Tutorial", parent);
    // Inactive during the whole build, so the manager does not start with an empty view.
    holder->SetActive(false);
    Canvas* canvas = MakeCanvas("Tutorial Canvas", kTutorialSortOrder, holder->GetTransform());
    Transform* root = canvas->GetTransform();

    const MessageBoard board = MakeMessageBoard(root);

    RectTransform* layer = MakeStretched(root, "Hand Layer");
    // Anchored to the bottom-left corner of a layer that fills the canvas, so the hand's anchored
    // position is measured from that corner. Its own size is zero; the picture below it carries
    // the size.
    RectTransform* hand = MakeRect(layer->GetTransform(), "Hand", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    HandAnimation* animation = hand->GetGameObject()->AddComponent<HandAnimation>();
    animation->SetPicture(MakeHandPicture(hand->GetTransform()));
    hand->GetGameObject()->SetActive(false);

    TutorialManager* manager = holder->AddComponent<TutorialManager>();
    TutorialManager::View view;
    view.AnimationHand = animation;
    view.AnimationPress = {"Press", 0.82f, 0.35f};
    view.AnimationNormal = {"Normal", 1.08f, 0.6f};
    view.TransformHand = hand;
    view.TransformBoardMessage = board.board;
    view.PanelMaskMessage = board.mask;
    view.TransformCars = board.cars;
    view.TransformMessagePanel = board.panel;
    view.TextMessageDisplay = board.text;
    // Passed on when each pointer above is set, and before the holder is activated.
    manager->SetView(view);
    manager->SetTimeForRecallBack(kTutorialRecallSeconds);
    manager->IsAutoTutorials = true;
    // Writes into the shared hooks, so it has to come after BuildMergeScene's reset, which would
    // otherwise clear it.
    TutorialManagerExtension::FillBoardHooks(BoardHooks::Shared());
    holder->SetActive(true);
    return manager;
}

}  // namespace mm
