// The settings popup's switches and flag, and the language popup's flags: opening, switching,
// what is stored, and which flag can be pressed.

#include "SettingsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/Contains.h"

namespace mm {
namespace {

// Track 180 wide, knob 80: the knob's centre sits 50 from the middle at either end.
constexpr float kKnobEnd = 50;

class SettingsPopupTest : public SettingsFixture {
protected:
    // Opens and lets the pop-in finish, so taps land.
    template <class Popup>
    static void Open(Popup* popup) {
        popup->EnableHud();
        Seconds(0.3f);
    }
};

TEST_F(SettingsPopupTest, OpeningPlacesEachKnobWhereItsSwitchSays) {
    struct Case {
        bool isSoundOn;
        bool isMusicOn;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    // One build serves all four cases, so each opening has to read the switches afresh rather than
    // rely on what was true at build time.
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.isSoundOn << " music " << c.isMusicOn);
        Contains::SetIsSoundOn(c.isSoundOn);
        Contains::SetIsMusicOn(c.isMusicOn);
        Settings->EnableHud();
        // No frame passes between opening and this check, so the knob must be placed at its end at
        // once, without the slide that a press starts.
        EXPECT_EQ(KnobX("Sound Switch"), c.isSoundOn ? kKnobEnd : -kKnobEnd);
        EXPECT_EQ(KnobX("Music Switch"), c.isMusicOn ? kKnobEnd : -kKnobEnd);
        Settings->DisableHud();
    }
}

TEST_F(SettingsPopupTest, OpeningShowsTheTextsAndHoldsTheOpenPopupSlotUntilClosed) {
    Build("fr");
    Open(Settings);
    EXPECT_TRUE(View->IsEnable());
    EXPECT_EQ(ApplicationManager::Instance()->IsDialogEnable, true);
    // The labels are compared with the members of ApplicationLanguage rather than with literals,
    // so a reworded translation does not break this test.
    EXPECT_EQ(FindNamed<Text>("Title")->GetText(), ApplicationLanguage::Text_label_settings);
    EXPECT_EQ(FindNamed<Text>("Sound Label")->GetText(), ApplicationLanguage::Text_label_sound);
    EXPECT_EQ(FindNamed<Text>("Music Label")->GetText(), ApplicationLanguage::Text_label_music);
    EXPECT_EQ(FindNamed<Text>("Language Label")->GetText(), ApplicationLanguage::Text_label_language);
    Tap(FindNamed("Close"));
    EXPECT_FALSE(View->IsEnable());
    EXPECT_FALSE(ApplicationManager::Instance()->IsDialogEnable);
}

TEST_F(SettingsPopupTest, SwitchesFlipStoreAndSlideTheKnob) {
    struct Case {
        const char* name;
        const char* key;
        bool (*isOn)();
    } cases[] = {{"Sound Switch", "IsSoundOn", &Contains::IsSoundOn},
                 {"Music Switch", "IsMusicOn", &Contains::IsMusicOn}};
    Build();
    Open(Settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps below assume a switch that starts on: the first tap has to turn it off and
        // send the knob left.
        ASSERT_TRUE(c.isOn());
        Tap(FindNamed(c.name));
        EXPECT_FALSE(c.isOn());
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_GT(KnobX(c.name), -kKnobEnd);  // still on its way
        Seconds(0.15f);
        EXPECT_FLOAT_EQ(KnobX(c.name), -kKnobEnd);
        // Pressed again mid-slide: each press finishes the slide before; the last ends at the right.
        Tap(FindNamed(c.name));
        // Starting from off, the three presses give on, off, on, so the switch ends on and the
        // knob at +50. A slide left running by an earlier press would pull the knob away from that
        // end.
        Tap(FindNamed(c.name));
        Tap(FindNamed(c.name));
        EXPECT_TRUE(c.isOn());
        Seconds(0.15f);
        EXPECT_FLOAT_EQ(KnobX(c.name), kKnobEnd);
    }
}

TEST_F(SettingsPopupTest, SettingsShowTheStoredLanguagesFlagOrEnglish) {
    // Each flag's first part after its frame is its own field or stripe colour.
    struct Case {
        const char* stored;
        Color first;
    } cases[] = {{nullptr, Color::Hex(0x1F4AA8)},
                 {"de", Color::Hex(0x202020)},
                 {"zh-CHS", Color::Hex(0xD62A35)},
                 {"es", Color::Hex(0x1F4AA8)}};  // an unknown code shows English
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "new player");
        // Build stores a language only when the case names one, so whatever was stored earlier has
        // to go first or the new-player case would not be new.
        PlayerPrefs::DeleteAll();
        Build(c.stored);
        Settings->EnableHud();
        Transform* flag = FindNamed("Language")->GetTransform()->Find("Flag");
        ASSERT_TRUE(flag);
        // Child 0 is the frame, so at least two children are needed before child 1 can be read
        // below.
        ASSERT_GT(flag->ChildCount(), 1);
        EXPECT_EQ(flag->GetChild(1)->GetGameObject()->GetComponent<Image>()->GetColor(), c.first);
        // Each case builds its own managers and popups, so the scene is reset before the next
        // build.
        Reset();
    }
}

TEST_F(SettingsPopupTest, LanguagePopupOffersEveryLanguageAndOnlyOthersCanBePressed) {
    struct Case {
        const char* stored;
        int pressable;
    } cases[] = {{nullptr, 5}, {"ja", 5}, {"es", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "new player");
        PlayerPrefs::DeleteAll();
        Build(c.stored);
        ASSERT_EQ(Language->Buttons().size(), LanguageEnums::LanguageKey.size());
        int pressable = 0;
        for (const auto& entry : Language->Buttons()) {
            // A stored "ja" matches one entry and leaves five of the six buttons pressable. The
            // unknown "es" matches none, so all six stay pressable, although the settings popup
            // shows the English flag for it.
            const bool isSelected = entry.code == PlayerData::DefaultLanguage;
            EXPECT_EQ(entry.button->IsInteractable(), !isSelected) << entry.code;
            pressable += entry.button->IsInteractable();
        }
        EXPECT_EQ(pressable, c.pressable);
        // The template is the pattern for the buttons and must stay hidden, or it would appear as
        // an extra language.
        EXPECT_FALSE(FindNamed("Language Template")->GetGameObject()->ActiveSelf());
        Reset();
    }
}

TEST_F(SettingsPopupTest, FlagOpensLanguagePopupInPlaceOfSettings) {
    Build();
    Open(Settings);
    Tap(FindNamed("Language"));
    EXPECT_FALSE(View->IsEnable());
    EXPECT_TRUE(FindNamed<RectTransform>("Languages")->GetGameObject()->ActiveInHierarchy());
    // Settings gives up the open-popup slot when it closes, so the language popup must hold it
    // once the swap is done. If the release came last, the flag would read false with a popup
    // still on screen.
    EXPECT_TRUE(ApplicationManager::Instance()->IsDialogEnable);
    Language->Close();
    EXPECT_FALSE(ApplicationManager::Instance()->IsDialogEnable);
}

TEST_F(SettingsPopupTest, PressingAFlagSwitchesStoresAndAnnouncesOnce) {
    Build();
    Open(Language);
    // The fixture counts every RefreshLanguage post since Build, so the counter is zeroed after
    // opening to leave only those caused by the press.
    LanguagePosts = 0;
    Tap(LanguageButton("fr"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerLanguage"), "fr");
    EXPECT_EQ(Localization::Shared().CurrentLanguage(), "fr");
    EXPECT_EQ(LanguagePosts, 1);
    EXPECT_FALSE(LanguageButton("fr")->IsInteractable());
    EXPECT_TRUE(LanguageButton("en")->IsInteractable());
    // The selection is tracked by the button's instance id, so it must move together with the
    // interactable state checked above.
    EXPECT_EQ(Language->SelectedInstanceId, LanguageButton("fr")->InstanceId());
    // The selected flag takes no press.
    Tap(LanguageButton("fr"));
    // The count stays at 1 because the button for the current language is not interactable; a
    // repeated announcement would make listeners refresh for nothing.
    EXPECT_EQ(LanguagePosts, 1);
}

}  // namespace
}  // namespace mm
