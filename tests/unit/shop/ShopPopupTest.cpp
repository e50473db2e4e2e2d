// The popup around the rows: opening and closing as a dialog, the tabs, the scrolling lists of
// five reused rows, the interstitial pacing on closing, and how it looks.

#include "ShopFixture.h"
#include "tests/harness/UiLook.h"

#include <set>

namespace mm {
namespace {

// Drives the shop popup with simulated taps, drags and frames, then checks what that leaves in the
// view, in the application's dialog slot and in the pacing globals. Every test calls Build before
// it touches Shop or View, and sets the screen or player data it needs ahead of that. Open then
// enables the shop and lets the pop-in finish, while tests that care about the first moment call
// EnableShop themselves. The small dialog type takes the dialog slot away from the shop, to show
// that the shop gives way.
struct OtherDialog : IDialog {
    bool isOpen = false;
    void DisableHud() override { isOpen = false; }
    void EnableHud() override { isOpen = true; }
};

class ShopPopupTest : public ShopFixture {
protected:
    // The search starts at the popup's hub. Build must have run, because View is null until then.
    Button* FindButton(const char* name) const { return FindNamed(View->GetParts().Hub, name, false); }
};

TEST_F(ShopPopupTest, OpensAsTheOneDialogAndPopsIn) {
    Build();
    ApplicationManager* application = ApplicationManager::Instance();
    EXPECT_FALSE(View->GetParts().Hub->ActiveSelf());

    Shop->EnableShop();
    EXPECT_EQ(application->OpenDialog(), Shop);
    EXPECT_TRUE(View->IsReady());
    // No frame has run since EnableShop, so the scale is still 0 although the popup already counts
    // as ready.
    EXPECT_EQ(View->GetParts().Panel->LocalScale().x, 0);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(View->GetParts().Panel->LocalScale().x, 1);  // the designed screen has room
    EXPECT_EQ(View->GetParts().LabelShop->GetText(), "Car Shop");

    Tap(FindButton("Close"));
    EXPECT_FALSE(View->GetParts().Hub->ActiveSelf());
    // Closing has to release the dialog slot as well as hide the hub, or the application would
    // still hold the shop as its open dialog.
    EXPECT_EQ(application->OpenDialog(), nullptr);
    EXPECT_FALSE(application->IsDialogEnable);

    // Another popup opening closes the shop.
    OtherDialog other;
    Open();
    application->SetDialog(&other);
    EXPECT_FALSE(View->IsReady());
    EXPECT_FALSE(View->GetParts().Hub->ActiveSelf());
}

TEST_F(ShopPopupTest, PanelFitsTheDesignedAndNotchedScreens) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        EdgeInsets insets;
    };
    const Case cases[] = {
        {"designed screen", {720, 1280}, {}},
        {"notch", {720, 1280}, {0, 140, 0, 0}},
        {"tall phone with notch and home bar", {1080, 2400}, {0, 130, 0, 60}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // SetUp runs once for the whole test, so each case clears the scene itself. Screen and
        // insets are set after the reset and before Build, so the popup is built and opened on
        // this case's screen.
        Reset();
        Canvas::SetScreenSize(k.screen);
        Canvas::SetSafeAreaInsets(k.insets);
        Build();
        Open();
        ExpectInsideSafeArea(View->GetParts().Panel->GetGameObject()->GetComponent<RectTransform>());
    }
}

TEST_F(ShopPopupTest, TabsSwitchBetweenCarsAndEquipment) {
    Build();
    Open();
    const UIShopManager::Parts& parts = View->GetParts();
    EXPECT_TRUE(parts.ItemScroll->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.OtherScroll->GetGameObject()->ActiveSelf());

    Tap(FindButton("Tab Other"));
    EXPECT_TRUE(View->IsShopOtherEnable());
    EXPECT_FALSE(parts.ItemScroll->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.OtherScroll->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.TabOtherActive->ActiveSelf());
    const UIOtherView::Parts& first = parts.OtherViews[0]->GetParts();
    EXPECT_EQ(first.Name->GetText(), "Turbo Kit 1");
    // The text is the template from SetUp, "Cars earn {0}% more", with this row's 5 put in place
    // of {0}.
    EXPECT_EQ(first.Description->GetText(), "Cars earn 5% more");
    EXPECT_EQ(parts.OtherViews[0]->AbilityId(), EquipmentEnums::AbilityId::IncreaseEarnCoins);

    Tap(FindButton("Tab Item"));
    EXPECT_TRUE(View->IsShopItemEnable());
    EXPECT_TRUE(parts.ItemScroll->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.TabItemActive->ActiveSelf());
}

TEST_F(ShopPopupTest, FiveRowsShowEveryCarAsTheListScrolls) {
    PlayerData::LastLevelUnlocked = 40;
    Build();
    Open();
    const UIShopManager::Parts& parts = View->GetParts();
    const ItemNodeGroupData& cars = GameData::Current().ItemNodes;
    // Distance from the top of one row to the top of the next: data row i covers i * step to i *
    // step + Height, measured down from the top of the list.
    const float step = parts.Height + parts.Distance;
    const float viewport = parts.ItemScroll->GetComponent<RectTransform>()->Size().y;

    auto expectRowsCoverTheViewport = [&] {
        const float offset = parts.ItemScroll->ScrollOffset();
        std::set<int> shown;
        for (int view = 0; view < UIShopManager::_MaxItem; ++view) {
            // A view is one of the reused row objects and an index is a row of the car data.
            // Scrolling changes which index a view holds, so the expected content is looked up
            // through the index and not the view number.
            const int index = View->ItemIndexOf(view);
            shown.insert(index);
            const UIItemView* row = parts.ItemViews[view];
            const int level = cars.GetDataWithIndex(index)->Level;
            EXPECT_EQ(row->Level(), level);
            EXPECT_EQ(row->GetParts().Picture->Level(), level);
            EXPECT_EQ(row->GetParts().Name->GetText(), GameData::Current().ShopDetail.GetName(level));
            // Rows are placed by their centre and y falls going down the list: row 0 sits at
            // -Height / 2, row 2 at -(Height / 2 + 2 * step).
            EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->AnchoredPosition().y,
                            -(parts.Height / 2 + index * step));
        }
        // The set drops duplicates, so a size of 5 proves that no two views hold the same data
        // row.
        EXPECT_EQ(shown.size(), 5u);
        for (int index = 0; index < cars.GetSize(); ++index) {
            // A row is visible when its span overlaps the viewport. The comparisons are strict, so
            // a row that only touches an edge may be absent.
            const bool isVisible = index * step < offset + viewport && index * step + parts.Height > offset;
            if (isVisible) EXPECT_TRUE(shown.count(index)) << "row " << index << " at offset " << offset;
        }
    };

    const float bottom = parts.ItemScroll->MaxScrollOffset();
    // Short steps, long jumps, the very bottom and moves back up, because rows have to be reused
    // correctly in both directions.
    const float offsets[] = {0, 120, 700, 1500, 5000, bottom, bottom - 300, 2000, 10, 0};
    for (float offset : offsets) {
        SCOPED_TRACE(offset);
        parts.ItemScroll->SetScrollOffset(offset);
        Runtime::Step(1.0f / 60);
        expectRowsCoverTheViewport();
    }
    EXPECT_EQ(View->ItemIndexOf(0), 0);

    // A finger dragging the list up moves it with the finger.
    glm::vec2 at = parts.ItemScroll->GetComponent<RectTransform>()->ScreenPosition();
    // The flags after the position act as pressed now, held, and released now: one press, twenty
    // held moves, then one release.
    UIInput::Process({at, true, true, false});
    Runtime::Step(1.0f / 60);
    for (int i = 1; i <= 20; ++i) {
        UIInput::Process({at - glm::vec2(0, 30 * i), false, true, false});
        Runtime::Step(1.0f / 60);
    }
    UIInput::Process({at - glm::vec2(0, 600), false, false, true});
    Runtime::Step(1.0f / 60);
    // From offset 0 the finger travels 20 * 30 = 600. More than 500 of it must arrive as
    // scrolling, which leaves some slack for travel that does not move the list.
    EXPECT_GT(parts.ItemScroll->ScrollOffset(), 500);
    expectRowsCoverTheViewport();
}

TEST_F(ShopPopupTest, ClosingShowsAnInterstitialNowAndThen) {
    Build();
    FakeAds* ads = AddAds(nullptr, "Ads");
    ads->isRewardReady = false;
    struct Closing {
        float wait;  // seconds of game time before the closing
        int count;   // the pacing counter after it
        int shown;   // interstitials so far
    };
    // Each closing raises the counter until it stands at 4. From there a closing shows the advert
    // only if more than 120 s have passed, and otherwise leaves the counter at 4 so the next one
    // can try again. In the last round 60 s is too soon, but 65 s more makes 125 and the advert
    // comes.
    const Closing closings[] = {
        {0, 1, 0},   {0, 2, 0},  {0, 3, 0},
        {0, 4, 0},   {1, 4, 0},  // fifth closing, too soon after the start: no count, no advert
        {125, 0, 1},             // more than 120 s: the advert, and the pacing starts again
        {0, 1, 1},   {0, 2, 1},  {0, 3, 1},
        {0, 4, 1},   {60, 4, 1},  // only 60 s since the last advert
        {65, 0, 2},
    };
    int step = 0;
    for (const Closing& k : closings) {
        SCOPED_TRACE(step++);
        Seconds(k.wait);
        Shop->EnableShop();
        View->Close();
        EXPECT_EQ(Contains::NumberTimeOpenShop, k.count);
        EXPECT_EQ(ads->interstitials, k.shown);
    }
    EXPECT_NEAR(Contains::LastTimeShowFSAShop, Time::TimeSinceStart(), 0.05);
    // One hide and one show for each of the twelve open and close pairs, with or without an
    // interstitial.
    EXPECT_EQ(ads->bannerHides, std::size(closings));
    EXPECT_EQ(ads->bannerShows, std::size(closings));
}

TEST_F(ShopPopupTest, OpenShopPicture) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    PlayerData::LastLevelUnlocked = 6;
    PlayerData::Coins = 900;
    PlayerData::Diamonds = 6;
    PlayerData::SaveItemProfitCoefficient(1, 2);
    Build();
    Open();

    // The shop as it opens, further down the list (diamond prices, hidden prices, silhouettes)
    // and the equipment tab.
    const std::optional<Bitmap> shot = SavePicture("shop_open");
    ScrollItemsTo(3);
    SavePicture("shop_scrolled");
    View->EnableTabOther();
    Runtime::Step(1.0f / 60);
    SavePicture("shop_equipment");
    // Checked only after all three pictures were requested, so a missing first one does not stop
    // the others. It must hold before the pixel is read through it.
    ASSERT_TRUE(shot);
    // The header's sky blue at the top, the panel's white-blue body in the middle.
    const Color header = shot->Pixel(360, 1280 - (640 + 15 + 420 - 40));
    EXPECT_NEAR(header.b, 0.9f, 0.05f);
}

}  // namespace
}  // namespace mm
