#include "src/shell/Singleton.h"
#include "tests/unit/core/CoreFixture.h"

namespace mm {

// Outside the anonymous namespace so its logged name is a plain game type name.
class Probe : public Singleton<Probe> {
public:
    int startups = 0;
    void Awake() override {
        Singleton::Awake();
        if (!IsInstance()) return;
        ++startups;
    }
};

}  // namespace mm

using namespace mm;

namespace {

class SingletonTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        BuildSettings::Add("Scene-A", [] {});
        BuildSettings::Add("Scene-B", [] {});
        SceneManager::LoadSceneImmediate(0);
    }
    // Made inactive so the flag is set before the creation hook runs, as scene builders do.
    static Probe* Make(const char* name, bool persistent = false) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        Probe* probe = object->AddComponent<Probe>();
        probe->SetIsPersistent(persistent);
        object->SetActive(true);
        return probe;
    }
};

TEST_F(SingletonTest, FirstRegistersAndLogsItsTypeName) {
    LogCapture log;
    Probe* first = Make("first");
    EXPECT_EQ(Probe::Instance(), first);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Probe Awake Completed!");
}

TEST_F(SingletonTest, DuplicateDestroysItsObjectWithoutRunningTheManagerStartUp) {
    Probe* first = Make("first");
    Probe* second = Make("second");
    Ref<GameObject> secondObject(second->GetGameObject());
    EXPECT_EQ(second->startups, 0);
    Frames(1);
    EXPECT_FALSE(secondObject);
    // The copy's destruction must not unregister the one that stays.
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(first->startups, 1);
}

TEST_F(SingletonTest, PersistenceDecidesWhetherTheInstanceOutlivesASceneLoad) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent);
        Probe* probe = Make("probe", persistent);
        SceneManager::LoadScene("Scene-B");
        Frames(1);
        EXPECT_EQ(Probe::Instance(), persistent ? probe : nullptr);
        SceneManager::Reset();
        EXPECT_EQ(Probe::Instance(), nullptr);  // never dangles, even when persistent
        SceneManager::LoadSceneImmediate(0);
    }
}

TEST_F(SingletonTest, PersistentFlagSetAfterRegistrationStillKeepsTheObject) {
    Probe* probe = GameObject::Create("late")->AddComponent<Probe>();
    probe->SetIsPersistent(true);
    SceneManager::LoadScene("Scene-B");
    Frames(1);
    EXPECT_EQ(Probe::Instance(), probe);
}

TEST_F(SingletonTest, InstanceAwakeFindsAnUnregisteredManager) {
    EXPECT_EQ(Probe::InstanceAwake(), nullptr);
    GameObject* object = GameObject::Create("inactive");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    EXPECT_EQ(Probe::InstanceAwake(), nullptr);  // inactive objects are not searched
    object->SetActive(true);                     // wakes and registers
    EXPECT_EQ(Probe::InstanceAwake(), probe);
}

}  // namespace
