#include "engine/core/BuildSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace mm;

TEST(Smoke, Builds) {
    GameObject* o = GameObject::Create("a");
    EXPECT_EQ(o->Name(), "a");
    Runtime::Step(0.016f);
    Runtime::Shutdown();
}
