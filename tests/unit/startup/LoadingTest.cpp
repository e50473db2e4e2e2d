/*
 * Checks the fallback of the scene loader when no loading screen exists: the target scene is
 * loaded directly and the caller gets no manager back.
 */
#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "src/startup/LoadingManagerExtension.h"

#include <gtest/gtest.h>

using namespace mm;

TEST(LoadingTest, WithoutALoadingScreenTheSceneLoadsDirectlyAndCallbacksRunInOrder) {
    BuildSettings::Clear();
    BuildSettings::Add("Scene-Init", [] {});
    BuildSettings::Add("Scene-Dev", [] {});
    SceneManager::LoadSceneImmediate(0);
    std::vector<std::string> order;
    LogCapture log;
    LoadingManager* manager = LoadingManagerExtension::ExecuteLoading(
        "Scene-Dev", [&] { order.push_back("start"); }, [&] { order.push_back("end"); });
    EXPECT_EQ(manager, nullptr);
    // Checked before the runtime steps: both callbacks have run by the time the call returns, and
    // the new scene becomes active only afterwards.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(log.Contains("[Loading Manager] Loading with default scene load system!"));
    Runtime::Step(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-Dev");
    Runtime::Shutdown();
    BuildSettings::Clear();
    Time::Reset();
}
