/*
 * Puts a TimeManager and two recording components on one game object, then runs frames through the
 * fixture. Each registered component adds its name to a shared list, so the list shows both who
 * was called and in what order.
 */
#include "src/shell/TimeManager.h"
#include "tests/unit/core/CoreFixture.h"

#include <string>
#include <vector>

using namespace mm;

namespace {

class Ticker : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void Tick() { calls->push_back(name); }
    // Each call builds a new callback, yet unregistering with a second one removes the first, so
    // callbacks match by their target and not by identity.
    TimeManager::UpdateCallback Callback() { return TimeManager::UpdateCallback::From(this, &Ticker::Tick); }
};

class TimeManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        GameObject* object = GameObject::Create("timer");
        _Timer = object->AddComponent<TimeManager>();
        for (const char* name : {"a", "b"}) {
            Ticker* ticker = object->AddComponent<Ticker>();
            ticker->calls = &_Calls;
            ticker->name = name;
            _Tickers.push_back(ticker);
        }
    }
    TimeManager* _Timer = nullptr;
    std::vector<Ticker*> _Tickers;
    std::vector<std::string> _Calls;
};

TEST_F(TimeManagerTest, CallsRegisteredCallbacksEveryFrameInOrderUntilUnregistered) {
    // The second ticker registers first, so the expected order is that of registration, not of
    // creation.
    EXPECT_EQ(_Timer->RegisterTimeUpdate(_Tickers[1]->Callback()), _Timer);
    _Timer->RegisterTimeUpdate(_Tickers[0]->Callback());
    Frames(2);
    EXPECT_EQ(_Calls, (std::vector<std::string>{"b", "a", "b", "a"}));

    _Calls.clear();
    EXPECT_EQ(_Timer->UnregisterTimeUpdate(_Tickers[1]->Callback()), _Timer);
    Frames(1);
    EXPECT_EQ(_Calls, (std::vector<std::string>{"a"}));
}

TEST_F(TimeManagerTest, CountsScaledSecondsFromItsFirstFrame) {
    Frames(3, 0.1f);
    EXPECT_NEAR(_Timer->CurrentTime(), 0.3f, 1e-5f);
    // The new scale applies to later frames only: 0.3 + 2 x 0.1 x 0.5 = 0.4.
    Time::SetTimeScale(0.5f);
    Frames(2, 0.1f);
    EXPECT_NEAR(_Timer->CurrentTime(), 0.4f, 1e-5f);
}

}  // namespace
