#pragma once
// A loaded scene, optionally with the fake controller, and a message sink that records what
// the policy would show.

#include "engine/core/GameObject.h"
#include "src/ads/AdPolicy.h"
#include "tests/unit/ads/FakeAdsManager.h"
#include "tests/unit/core/CoreFixture.h"

#include <string>
#include <vector>

namespace mm {

class AdsFixture : public CoreFixture {
protected:
    struct Message {
        std::string text;
        AdAction action;
    };
    static inline std::vector<Message> Messages;

    void SetUp() override {
        CoreFixture::SetUp();
        BuildSettings::Add("Scene-Test", [] {});
        SceneManager::LoadSceneImmediate(0);
        Messages.clear();
        AdPolicy::SetMessageSink([](const Component*, const std::string& text, AdAction action) {
            Messages.push_back({text, std::move(action)});
        });
    }
    void TearDown() override {
        AdPolicy::SetMessageSink(nullptr);
        CoreFixture::TearDown();
    }

    static FakeAdsManager* MakeController() {
        return GameObject::Create("AdsManager")->AddComponent<FakeAdsManager>();
    }
};

}  // namespace mm
