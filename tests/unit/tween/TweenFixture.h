#pragma once
// Frames driven through the real frame loop; every test starts from a clean clock and world.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mm::Time::Reset();
        mm::Random::Seed(7);
    }
    void TearDown() override {
        mm::Runtime::Shutdown();
        mm::Time::Reset();
    }
    // A power-of-two frame time keeps the sums of frame times exact.
    static void Run(float seconds, float frame = 0.125f) {
        for (int i = std::lround(seconds / frame); i > 0; --i) mm::Runtime::Step(frame);
    }
    static mm::Transform* NewTransform(const char* name = "tweened") {
        return mm::GameObject::Create(name)->GetTransform();
    }
};
