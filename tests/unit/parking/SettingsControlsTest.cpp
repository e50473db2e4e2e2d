// The parking settings' controls: the two-picture toggle, the note that hides itself, and the
// panel that writes the sound and vibration settings and applies the volume at once.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/parking/DelayedObjectDisabler.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/OrvaneToggle.h"
#include "src/parking/SettingsPanel.h"
#include "src/parkingdata/SettingsStore.h"
#include "tests/unit/parking/ParkingFixture.h"

#include <vector>

namespace mm {
namespace {

using Orvane::SettingsKey;
using Orvane::SettingsStore;

// Clicks and sets values on real toggle, note and panel components and checks what is shown,
// reported and stored. ToggleRig holds a toggle with its two pictures and a list that a test may
// fill from the toggle's change event. The panel tests wire two such toggles to a settings panel
// beside an audio controller, then follow a click from the toggle through the panel to the stored
// setting and the volume of the audio sources. Settings live in the fixture's in-memory store, so
// each test starts with an empty one.
struct ToggleRig {
    OrvaneToggle* toggle;
    GameObject* on;
    GameObject* off;
    std::vector<bool> reports;
};

// Reports stay empty until the caller subscribes. The rig is returned by value, so a listener must
// be bound to the caller's copy.
ToggleRig MakeToggleRig(bool clickOnly) {
    GameObject* object = GameObject::Create("Toggle");
    ToggleRig rig{object->AddComponent<OrvaneToggle>(),
                  GameObject::Create("On", object->GetTransform()),
                  GameObject::Create("Off", object->GetTransform()),
                  {}};
    rig.toggle->trueSprite = rig.on;
    rig.toggle->falseSprite = rig.off;
    rig.toggle->clickOnly = clickOnly;
    return rig;
}

class SettingsControlsTest : public ParkingFixture {};

TEST_F(SettingsControlsTest, AToggleShowsItsValueAndReportsWhatItsKindReports) {
    enum class Act { Click, SetFalse, SetTrue };
    struct Case {
        const char* name;
        bool clickOnly;
        bool interactable;
        std::vector<Act> acts;
        bool value;
        std::vector<bool> reports;
    };
    // The plain kind reports clicks and sets alike, the click-only kind just clicks. In the fourth
    // row the value starts true, the set to false is silent, and the click flips it back and
    // reports true, so the list is {true}.
    const std::vector<Case> cases = {
        {"a click flips and reports", false, true, {Act::Click, Act::Click}, true, {false, true}},
        {"a set is reported", false, true, {Act::SetFalse, Act::SetTrue}, true, {false, true}},
        {"click-only reports clicks once", true, true, {Act::Click}, false, {false}},
        {"click-only keeps sets quiet", true, true, {Act::SetFalse, Act::Click}, true, {true}},
        {"not interactable ignores clicks", false, false, {Act::Click}, true, {}},
        {"not interactable still takes sets", true, false, {Act::SetFalse, Act::Click}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToggleRig rig = MakeToggleRig(c.clickOnly);
        rig.toggle->SetInteractable(c.interactable);
        // The listener writes into this round's rig, so the toggle is destroyed at the end of the
        // round while rig still exists.
        rig.toggle->onValueChange.Add([&rig](bool value) { rig.reports.push_back(value); });
        Runtime::Step(1.0f / 60);
        EXPECT_TRUE(rig.toggle->Value()) << "on by default";
        EXPECT_TRUE(rig.on->ActiveSelf());
        EXPECT_FALSE(rig.off->ActiveSelf());
        for (Act act : c.acts) {
            if (act == Act::Click) rig.toggle->Click();
            if (act != Act::Click) rig.toggle->SetValue(act == Act::SetTrue);
        }
        EXPECT_EQ(rig.toggle->Value(), c.value);
        EXPECT_EQ(rig.reports, c.reports);
        EXPECT_EQ(rig.on->ActiveSelf(), c.value);
        EXPECT_EQ(rig.off->ActiveSelf(), !c.value);
        GameObject::Destroy(rig.toggle->GetGameObject());
        Runtime::Step(1.0f / 60);
    }
}

TEST_F(SettingsControlsTest, ANoteHidesItselfADelayAfterEachTimeItIsShown) {
    GameObject* note = GameObject::Create("Note");
    note->SetActive(false);
    // Added while the note is hidden, so the delay is in place before the first showing starts the
    // count.
    note->AddComponent<DelayedObjectDisabler>()->delay = 1;
    note->SetActive(true);
    Seconds(0.8f);
    EXPECT_TRUE(note->ActiveSelf());
    // Now 1.1 s after the showing, just past the delay of 1 s; the check before was at 0.8 s.
    Seconds(0.3f);
    EXPECT_FALSE(note->ActiveSelf());

    // Hidden early and shown again: the whole delay counts from the new showing.
    note->SetActive(true);
    // At 0.6 s the note is hidden and shown again. A count left over from the first showing would
    // hide it 0.4 s into the second, so the check 0.8 s in proves that the old count was dropped.
    Seconds(0.6f);
    note->SetActive(false);
    note->SetActive(true);
    Seconds(0.8f);
    EXPECT_TRUE(note->ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(note->ActiveSelf());
}

class SettingsPanelTest : public ParkingFixture {
protected:
    // The base class opens the store first, before anything that uses settings exists. The panel
    // gets all its parts before the first frame runs.
    void SetUp() override {
        ParkingFixture::SetUp();
        audio = GameObject::Create("Audio")->AddComponent<GameAudioController>();
        panel = GameObject::Create("Panel")->AddComponent<SettingsPanel>();
        panel->panelRoot = GameObject::Create("Root");
        // Both toggles are of the plain kind, which reports sets as well as clicks, so the panel
        // has to tell its own updates from the player's.
        sound = MakeToggleRig(false);
        vibration = MakeToggleRig(false);
        panel->soundToggle = sound.toggle;
        panel->vibrationToggle = vibration.toggle;
        panel->soundOffNote = GameObject::Create("Sound Off");
        panel->vibrationOffNote = GameObject::Create("Vibration Off");
        // Hidden at first, so a note seen active later was shown by the panel.
        panel->soundOffNote->SetActive(false);
        panel->vibrationOffNote->SetActive(false);
        Runtime::Step(1.0f / 60);
    }
    // Volumes come in component order. The click test relies on this when it takes the last as the
    // music and the first as a source at full volume.
    std::vector<float> Volumes() const {
        std::vector<float> volumes;
        for (AudioSource* source : audio->GetGameObject()->GetComponents<AudioSource>())
            volumes.push_back(source->Volume());
        return volumes;
    }
    GameAudioController* audio = nullptr;
    SettingsPanel* panel = nullptr;
    ToggleRig sound, vibration;
};

TEST_F(SettingsPanelTest, OpeningShowsTheStoredSwitchesAndWritesNothing) {
    SettingsStore::SetFloat(SettingsKey::Volume, 0.4f);  // any volume but 0 is sound on
    SettingsStore::SetBool(SettingsKey::Vibration, false);
    EXPECT_FALSE(panel->IsOpen());
    panel->Open();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(sound.toggle->Value());
    EXPECT_FALSE(vibration.toggle->Value());
    // Switching sound on by a click stores 1, so a set during Open that was treated like a click
    // would have replaced the 0.4.
    EXPECT_FLOAT_EQ(SettingsStore::GetFloat(SettingsKey::Volume), 0.4f);
    EXPECT_FALSE(SettingsStore::GetBool(SettingsKey::Vibration));
    EXPECT_FALSE(panel->soundOffNote->ActiveSelf());
    panel->Close();
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(SettingsPanelTest, EachClickWritesItsSettingAndTheVolumeFollowsAtOnce) {
    panel->Open();
    sound.toggle->Click();
    EXPECT_EQ(SettingsStore::GetFloat(SettingsKey::Volume), 0);
    EXPECT_FALSE(GameAudioController::SoundEnabled());
    // Checked with no frame step after the click: the new volume has to reach each source within
    // the click itself.
    for (float volume : Volumes()) EXPECT_EQ(volume, 0);
    EXPECT_TRUE(panel->soundOffNote->ActiveSelf());

    sound.toggle->Click();
    EXPECT_EQ(SettingsStore::GetFloat(SettingsKey::Volume), 1);
    EXPECT_GT(Volumes().back(), 0) << "the music is heard again";
    EXPECT_EQ(Volumes().front(), 1);

    vibration.toggle->Click();
    EXPECT_FALSE(SettingsStore::GetBool(SettingsKey::Vibration));
    EXPECT_TRUE(panel->vibrationOffNote->ActiveSelf());
    // The vibration note has to take the place of the sound note that the first click brought up.
    EXPECT_FALSE(panel->soundOffNote->ActiveSelf()) << "one note at a time";
    vibration.toggle->Click();
    EXPECT_TRUE(SettingsStore::GetBool(SettingsKey::Vibration));
}

}  // namespace
}  // namespace mm
