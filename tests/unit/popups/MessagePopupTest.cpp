// The message box: opens half a second after a request, closes three seconds after the last
// one, then runs the last request's action.

#include "tests/unit/popups/PopupFixture.h"

#include "engine/ui/Text.h"
#include "src/ads/AdPolicy.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/features/message/UIMessageManager.h"

namespace mm {
namespace {

class MessagePopupTest : public PopupFixture {
protected:
    GameObject* Box() const { return canvas->GetTransform()->Find("Message Popup/Root")->GetGameObject(); }
    std::string BoxText() const {
        return canvas->GetTransform()
            ->Find("Message Popup/Root/Message")
            ->GetGameObject()
            ->GetComponent<Text>()
            ->GetText();
    }
};

TEST_F(MessagePopupTest, ShowsAfterHalfASecondAndClosesThreeSecondsAfterTheRequest) {
    int runs = 0;
    MessageManagerExtension::ShowMessage(nullptr, "Hello", [&] { ++runs; });
    struct Step {
        float at;  // seconds since the request
        bool isShown;
        int runs;
    } steps[] = {{0.4f, false, 0}, {0.6f, true, 0}, {2.9f, true, 0}, {3.1f, false, 1}, {6.0f, false, 1}};
    float now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(Box()->ActiveSelf(), step.isShown);
        EXPECT_EQ(runs, step.runs);
    }
    EXPECT_EQ(BoxText(), "Hello");
}

TEST_F(MessagePopupTest, ALaterRequestReplacesTextAndActionAndRestartsTheCountdown) {
    int firstRuns = 0, secondRuns = 0;
    MessageManagerExtension::ShowMessage(nullptr, "First", [&] { ++firstRuns; });
    Seconds(2);
    MessageManagerExtension::ShowMessage(nullptr, "Second", [&] { ++secondRuns; });
    EXPECT_TRUE(Box()->ActiveSelf());
    EXPECT_EQ(BoxText(), "Second");
    // The countdown ticks whole seconds, so a repeat request closes 3 to 4 s after it.
    Seconds(2.9f);
    EXPECT_TRUE(Box()->ActiveSelf());
    Seconds(1.2f);
    EXPECT_FALSE(Box()->ActiveSelf());
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
}

TEST_F(MessagePopupTest, AlertsAndRestTipsOfTheAdRulesArriveInTheBox) {
    AdPolicy::ShowMessage(nullptr, "From the ad rules");
    Seconds(0.6f);
    EXPECT_TRUE(Box()->ActiveSelf());
    EXPECT_EQ(BoxText(), "From the ad rules");
}

}  // namespace
}  // namespace mm
