#pragma once
// A merge scene with only what the popups need: the event bus, the application manager, the
// message manager, a 720 x 1280 canvas with every popup, and a bonus car. The preference store
// is in memory and the game's own tables are loaded.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "tests/harness/PopupSceneTest.h"

namespace mm {

class PopupFixture : public PopupSceneTest {
protected:
    void SetUp() override {
        PopupSceneTest::SetUp();
        Transform* root = canvas->GetTransform();
        bonusCar = BuildBonusCar(nullptr, {0, 0, 0});
        BuildUnlockPopup(root);
        BuildMergeRewardPopup(root);
        BuildSuperMergePopup(root);
        BuildBonusPopup(root, bonusCar);
        Frames(1);
    }

    // Not ready for an interstitial: the popups never ask for one.
    static FakeAds* AddAds() {
        FakeAds* ads = FeatureSceneTest::AddAds();
        ads->isInterstitialReady = false;
        return ads;
    }

    template <class T>
    static T* Find() {
        return World::FindObjectOfType<T>();
    }

    GameObject* bonusCar = nullptr;
};

}  // namespace mm
