#pragma once
// A clean world with an in-memory preference store and the time at zero, for the parking
// components that run without the scene around them.

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

class ParkingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        mm::PlayerPrefs::OpenInMemory();
    }
    void TearDown() override {
        Reset();
        mm::PlayerPrefs::Close();
    }
    static void Reset() {
        mm::Runtime::Shutdown();
        mm::Routines::StopAll();
        mm::Time::Reset();
    }
    static void Seconds(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds; t += dt) mm::Runtime::Step(dt);
    }
};
