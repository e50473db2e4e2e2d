#pragma once
// Gives each test a clean world: no objects, no scenes, no routines, time at zero.

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        mm::Runtime::Shutdown();
        mm::Routines::StopAll();
        mm::BuildSettings::Clear();
        mm::Time::Reset();
    }
    static void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) mm::Runtime::Step(dt);
    }
};
