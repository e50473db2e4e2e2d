// Pools: first in first out, expansion, no double listing, registers that take their pools
// down, self-returning effects, and the facade without a manager.

#include "src/pool/PoolComponent.h"
#include "src/pool/PoolExtension.h"
#include "src/pool/PoolManager.h"
#include "src/pool/PoolRegister.h"
#include "tests/unit/core/CoreFixture.h"

namespace mm {
namespace {

using Id = PoolEnums::PoolId;

// Gives each test a live manager in an otherwise bare scene. The manager is made in SetUp because
// a register that is switched on without one has nowhere to list its pool.
class PoolTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
        manager = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    }

    // A register with one row whose copies count themselves.
    PoolRegister* MakeRegister(Id id, int quantity, bool isExpand, float duration = 0) {
        GameObject* object = GameObject::Create("PoolRegister");
        // The object stays inactive until its row is in place. Switching it on further down is
        // what makes the register fill its pool, so the copies already exist when MakeRegister
        // returns.
        object->SetActive(false);
        auto* poolRegister = object->AddComponent<PoolRegister>();
        // The id and duration are captured by value, because a pool that may expand calls this
        // function again after MakeRegister has returned.
        poolRegister->poolData.push_back({id,
                                          [this, id, duration](Transform* parent) {
                                              GameObject* copy =
                                                  GameObject::Create("copy" + std::to_string(made++), parent);
                                              auto* pooled = copy->AddComponent<PoolComponent>();
                                              pooled->poolID = id;
                                              pooled->duration = duration;
                                              return copy;
                                          },
                                          quantity, isExpand});
        object->SetActive(true);
        return poolRegister;
    }

    PoolManager* manager = nullptr;
    // Counts the calls of the row's function and also numbers the copies: copy0, copy1 and so on.
    int made = 0;
};

TEST_F(PoolTest, RegisterFillsItsPoolInactiveAndRegistersOnce) {
    PoolRegister* poolRegister = MakeRegister(Id::FxStarExp, 3, false);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(manager->PooledCount(Id::FxStarExp), 3);
    EXPECT_EQ(manager->Length(), 1);
    for (Transform* child : poolRegister->GetTransform()->Children())
        EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
    // Switching the register on has registered it already, so this second call must leave the
    // length at 1.
    PoolExtension::RegisterPoolExtension(poolRegister);
    EXPECT_EQ(manager->Length(), 1);
}

TEST_F(PoolTest, ObjectsComeBackOutInTheOrderTheyWereHandedBack) {
    MakeRegister(Id::FxItem_Coins, 3, false);
    std::vector<Transform*> taken;
    // The flag asks for the object to be switched on as it is taken. Three takes empty the pool.
    for (int i = 0; i < 3; ++i) taken.push_back(PoolExtension::GetPool(Id::FxItem_Coins, true));
    for (Transform* t : taken) ASSERT_TRUE(t && t->GetGameObject()->ActiveSelf());
    // Handed back as 2, 0, 1 (and 0 twice, which must not list it twice).
    for (int i : {2, 0, 0, 1}) PoolExtension::SetPool(Id::FxItem_Coins, taken[i]);
    EXPECT_EQ(manager->PooledCount(Id::FxItem_Coins), 3);
    EXPECT_FALSE(taken[2]->GetGameObject()->ActiveSelf());
    // The queue is now 2, 0, 1, and the takes must follow it rather than the order in which the
    // copies were made. With the pool empty again and not allowed to expand, one more take gives
    // null.
    for (int i : {2, 0, 1}) EXPECT_EQ(PoolExtension::GetPool(Id::FxItem_Coins, true), taken[i]);
    EXPECT_EQ(PoolExtension::GetPool(Id::FxItem_Coins, true), nullptr);
}

// Two takes use up the quantity of 2, so the third shows what a dry pool does: it calls the row's
// function once more, or gives null.
TEST_F(PoolTest, DryPoolMakesANewCopyOnlyWhenItMayExpand) {
    struct Case {
        bool isExpand;
        bool isThirdMade;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isExpand);
        PoolRegister* poolRegister = MakeRegister(Id::BaseItemBox, 2, c.isExpand);
        PoolExtension::GetPool(Id::BaseItemBox, true);
        PoolExtension::GetPool(Id::BaseItemBox, true);
        Transform* third = PoolExtension::GetPool(Id::BaseItemBox, true);
        ASSERT_EQ(third != nullptr, c.isThirdMade);
        if (third) {
            EXPECT_EQ(made, 3);
            // A late copy gets the same parent as the ones made at the start.
            EXPECT_EQ(third->GetParent(), poolRegister->GetTransform());
            EXPECT_TRUE(third->GetGameObject()->ActiveSelf());
        }
        // Both rounds use the same id and the same manager. The register has to go, with a frame
        // for the destruction to take effect, and the counter returns to 0 so that 3 again means
        // two first copies and one extra.
        GameObject::Destroy(poolRegister->GetGameObject());
        Frames(1);
        made = 0;
    }
}

TEST_F(PoolTest, InactiveTakeStaysInactive) {
    MakeRegister(Id::FxSunshine, 1, false);
    Transform* t = PoolExtension::GetPool(Id::FxSunshine, false);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
}

TEST_F(PoolTest, DestroyedEntriesDoNotHideLiveOnes) {
    PoolRegister* poolRegister = MakeRegister(Id::FxRaiseGold, 2, false);
    // The children stand in the order they were made, which is also their order in the pool, so
    // the destroyed one is at the front. The take has to pass over it and reach the second.
    Transform* first = poolRegister->GetTransform()->GetChild(0);
    Transform* second = poolRegister->GetTransform()->GetChild(1);
    GameObject::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_EQ(PoolExtension::GetPool(Id::FxRaiseGold, true), second);
}

TEST_F(PoolTest, DestroyedRegisterTakesItsPoolsAndRegistrationAlong) {
    // The pool may expand, yet the take at the end still gives null: the row that could make a
    // copy went down with its register.
    PoolRegister* poolRegister = MakeRegister(Id::Mission_Layout, 2, true);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> copy(poolRegister->GetTransform()->GetChild(0)->GetGameObject());
    GameObject::Destroy(poolRegister->GetGameObject());
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(manager->Length(), 0);
    EXPECT_EQ(manager->PooledCount(Id::Mission_Layout), 0);
    EXPECT_EQ(PoolExtension::GetPool(Id::Mission_Layout, true), nullptr);
}

TEST_F(PoolTest, DisableKeySwitchesListedObjectsOffAndKeepsThem) {
    PoolRegister* poolRegister = MakeRegister(Id::BaseItemGrid, 2, false);
    // The copies are switched on directly instead of being taken, so they are active and still
    // listed. Disabling the key must change the first and leave the second.
    for (Transform* child : poolRegister->GetTransform()->Children()) child->GetGameObject()->SetActive(true);
    PoolExtension::DisablePoolKeyExtension(Id::BaseItemGrid);
    for (Transform* child : poolRegister->GetTransform()->Children())
        EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->PooledCount(Id::BaseItemGrid), 2);
}

TEST_F(PoolTest, IdWithoutAPoolIsRefused) {
    MakeRegister(Id::FxSunshine, 1, false);
    // The object comes from another pool and is active. Handing it back under an id that has no
    // pool must leave it untouched, still switched on.
    Transform* t = PoolExtension::GetPool(Id::FxSunshine, true);
    LogCapture log;
    PoolExtension::SetPool(Id::Trash, t);
    EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PoolExtension::GetPool(Id::Trash, true), nullptr);
    // One line comes from the refused return and one from the refused take.
    EXPECT_EQ(log.Count("[Pool Manager] No pool for id 13"), 2);
}

// At 60 frames a second a duration of 1.5 s ends at frame 90, so the checks after 85 and 95 frames
// lie on either side of it.
TEST_F(PoolTest, EffectReturnsItselfAfterItsDurationUnlessSwitchedOffFirst) {
    MakeRegister(Id::FxExplose_Firework, 1, false, 1.5f);
    Transform* t = PoolExtension::GetPool(Id::FxExplose_Firework, true);
    GameObject* object = t->GetGameObject();
    Frames(85);  // 1.42 s
    EXPECT_TRUE(object->ActiveSelf());
    Frames(10);  // 1.58 s
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(manager->PooledCount(Id::FxExplose_Firework), 1);

    // Each activation starts the wait afresh; switching off cancels it.
    ASSERT_EQ(PoolExtension::GetPool(Id::FxExplose_Firework, true), t);
    Frames(60);
    // The 60 frames before and the 60 after add up to 120, well past 90. The count of 0 shows that
    // the wait did not run on, and that switching an object off by hand does not put it back in
    // the pool.
    object->SetActive(false);
    Frames(60);
    EXPECT_EQ(manager->PooledCount(Id::FxExplose_Firework), 0);
    // If the old wait resumed, 30 more frames would end it. Still being active after 85 shows a
    // full new wait.
    object->SetActive(true);
    Frames(85);
    EXPECT_TRUE(object->ActiveSelf());
    Frames(10);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(manager->PooledCount(Id::FxExplose_Firework), 1);
}

TEST_F(PoolTest, ZeroDurationNeverReturns) {
    // The duration is not exactly zero: 0.005 s is short enough to count as none, and the object
    // is still active after 120 frames, or 2 s.
    MakeRegister(Id::FxUIDisplaySpeedUp, 1, false, 0.005f);
    Transform* t = PoolExtension::GetPool(Id::FxUIDisplaySpeedUp, true);
    Frames(120);
    EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
}

// Each of the six calls returns null and logs one error. The two that pass a null register report
// the missing manager like the others, and the loose object stays active because the return does
// not reach it.
TEST_F(PoolTest, FacadeWithoutManagerOnlyLogs) {
    GameObject* loose = GameObject::Create("loose");
    GameObject::Destroy(manager->GetGameObject());
    Frames(1);
    LogCapture log;
    EXPECT_EQ(PoolExtension::SetPool(Id::FxStarExp, loose->GetTransform()), nullptr);
    EXPECT_EQ(PoolExtension::GetPool(Id::FxStarExp, true), nullptr);
    EXPECT_EQ(PoolExtension::RegisterPoolExtension(nullptr), nullptr);
    EXPECT_EQ(PoolExtension::RemoverPoolExtension(nullptr), nullptr);
    EXPECT_EQ(PoolExtension::RemovePoolKeyExtension(Id::FxStarExp), nullptr);
    EXPECT_EQ(PoolExtension::DisablePoolKeyExtension(Id::FxStarExp), nullptr);
    EXPECT_EQ(log.Count("[Pool Manager] Pool Manager Is Null!"), 6);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 6);
    EXPECT_TRUE(loose->ActiveSelf());
}

TEST_F(PoolTest, KeysMatchTheirIds) {
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::None), "none");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::BaseItemGrid), "base_item_grid");
    // A key is not always the id's name in lower case: this one is plural while the id is
    // singular.
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::FxItem_Diamond), "fx_item_diamonds");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::Reward_Layout), "reward_layout");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::Trash), "");
}

}  // namespace
}  // namespace mm
