// The parking HUD's settings played through the finger: sound and vibration switched off and
// on again, what the mode then plays, and what a restart keeps.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/MovableController.h"
#include "src/parking/OrvaneToggle.h"
#include "src/parking/SettingsPanel.h"
#include "src/parkingdata/SettingsStore.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mm;

namespace {

using Orvane::SettingsKey;
using Orvane::SettingsStore;

constexpr const char* kVibrateLine = "[Platform] Vibrate";

class ParkingSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = MakeParkingAssets(); }
    static void TearDownTestSuite() { std::filesystem::remove_all(assets); }

    void SetUp() override { ASSERT_TRUE(BootReturningPlayer(game)) << game.Error(); }

    // The second level: a car under the truck, so one swipe up is a hit.
    void OpenSecondLevel() {
        SettingsStore::SetInt(SettingsKey::CurrentLevelID, 1);
        SettingsStore::SetInt(SettingsKey::ActualLevelID, 1);
        ASSERT_TRUE(OpenParking(game));
    }
    void TapObject(const char* name) {
        GameObject* object = World::Find(name);
        ASSERT_NE(object, nullptr) << name;
        game.Tap(object->GetComponent<RectTransform>()->ScreenPosition());
    }
    static SettingsPanel* Panel() { return World::FindObjectOfType<SettingsPanel>(); }
    static OrvaneToggle* Toggle(const char* name) {
        GameObject* object = World::Find(name);
        return object ? object->GetComponent<OrvaneToggle>() : nullptr;
    }
    // Swipes the car under the truck into it; false when no hit came.
    bool HitTheTruck() {
        MovableController* truck = CarAt(1);
        SwipeCar(game, 2, {0, -160});
        if (!game.StepUntil([&] { return truck->IsTilting; }, 2)) return false;
        game.StepSeconds(0.5f);
        return true;
    }
    static float StoredVolume() { return PlayerPrefs::GetFloat("settings_Volume", -1); }
    static std::string StoredVibration() { return PlayerPrefs::GetString("settings_Vibration"); }

    static inline std::string assets;
    GameHarness game{HarnessOptions{.assetsDir = assets}};
};

TEST_F(ParkingSettingsTest, SwitchesOffSilenceTheModeAtOnceAndARestartKeepsThem) {
    OpenSecondLevel();
    TapObject("Settings");
    ASSERT_TRUE(Panel()->IsOpen());
    EXPECT_TRUE(Toggle("Sound")->Value());
    EXPECT_TRUE(Toggle("Vibration")->Value());
    TapObject("Sound");
    TapObject("Vibration");
    EXPECT_EQ(StoredVolume(), 0);
    EXPECT_EQ(StoredVibration(), "False");
    EXPECT_TRUE(World::Find("Vibration Off")->ActiveSelf()) << "the note for the last switch";
    game.Tap({360, 1200});  // outside the card
    EXPECT_FALSE(Panel()->IsOpen());
    EXPECT_TRUE(GameController::StartStage) << "the tap outside only closed the panel";

    // The cars bounce in and one hits the truck: no sound, no buzz.
    const int played = GameAudioController::PlayedCount();
    const int buzzes = game.Log().Count(kVibrateLine);
    ASSERT_TRUE(StartLevel(game));
    ASSERT_TRUE(HitTheTruck());
    EXPECT_EQ(GameAudioController::PlayedCount(), played);
    EXPECT_EQ(game.Log().Count(kVibrateLine), buzzes);

    ASSERT_TRUE(game.Restart());
    ASSERT_TRUE(WaitForMergeBoard(game));
    ASSERT_TRUE(OpenParking(game));
    EXPECT_EQ(GameAudioController::PlayedCount(), 0);
    TapObject("Settings");
    EXPECT_FALSE(Toggle("Sound")->Value());
    EXPECT_FALSE(Toggle("Vibration")->Value());

    // Back on: the switch's own confirmation is heard and felt at once.
    const int buzzesBefore = game.Log().Count(kVibrateLine);
    TapObject("Sound");
    TapObject("Vibration");
    EXPECT_EQ(StoredVolume(), 1);
    EXPECT_EQ(StoredVibration(), "True");
    EXPECT_GT(GameAudioController::PlayedCount(), 0);
    EXPECT_EQ(game.Log().Count(kVibrateLine), buzzesBefore + 1);
    TapObject("Close");
    EXPECT_FALSE(Panel()->IsOpen());
}

// The same hit with the switches as they come: what the test above silences is there.
TEST_F(ParkingSettingsTest, WithTheSwitchesOnAHitIsHeardAndFelt) {
    OpenSecondLevel();
    ASSERT_TRUE(StartLevel(game));
    const int played = GameAudioController::PlayedCount();
    const int buzzes = game.Log().Count(kVibrateLine);
    ASSERT_TRUE(HitTheTruck());
    EXPECT_GT(GameAudioController::PlayedCount(), played);
    EXPECT_GT(game.Log().Count(kVibrateLine), buzzes);
}

}  // namespace
