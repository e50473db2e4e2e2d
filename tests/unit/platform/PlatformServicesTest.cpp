/*
 * Checks the platform helpers through their return values and the lines they log: which addresses
 * may be opened, what a vibration request writes, how insets cut a screen rectangle, where the
 * data folder ends up and how long paced frames take. Where the log matters, a LogCapture is
 * created before the calls and searched after them. The headless flag, insets, data path and frame
 * rate are state shared by the whole process, so the tests that change them set them back at the
 * end.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SafeArea.h"
#include "engine/platform/Url.h"
#include "engine/platform/Vibration.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

using namespace mm;
namespace fs = std::filesystem;

TEST(Url, OnlySecureWebAndStoreAddressesOpen) {
    struct Case {
        std::string url;
        bool isAllowed;
    };
    // The case with the zero byte passes its length, 21: 19 characters of address, the zero and
    // the x. Without the length the string would end at the zero and equal an allowed address.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://Example.com", true},
        {"market://details?id=x", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://details#Intent;end", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"market:details?id=x", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com\n--flag", false},
        {std::string("https://example.com\0x", 21), false},
        {"httpsx://example.com", false},
    };
    Application::SetHeadless(true);
    for (const Case& c : cases) {
        // A fresh capture per case keeps the lines of one address from satisfying the checks of
        // the next.
        LogCapture log;
        EXPECT_EQ(Url::IsAllowed(c.url), c.isAllowed) << c.url;
        EXPECT_EQ(Url::Open(c.url), c.isAllowed) << c.url;
        EXPECT_EQ(log.Contains("[Platform] Refused to open the address"), !c.isAllowed) << c.url;
        EXPECT_EQ(log.Contains("[Platform] Open the address " + c.url), c.isAllowed) << c.url;
    }
    Application::SetHeadless(false);
}

TEST(Vibration, LogsOnDesktop) {
    LogCapture log;
    Vibration::Vibrate(40);
    Vibration::Vibrate(0);
    // Two calls but one line: a duration of 0 logs nothing.
    EXPECT_EQ(log.Count("[Platform] Vibrate"), 1);
    EXPECT_TRUE(log.Contains("[Platform] Vibrate 40 ms"));
}

TEST(SafeArea, InsetsShrinkTheScreen) {
    struct Case {
        SafeAreaInsets insets;
        SafeAreaRect area;  // of a 720 x 1280 screen
    };
    // The insets come as top, bottom, left, right, and y counts from the bottom edge. For {88, 34,
    // 10, 20} the origin is (10, 34), the width 720 - 10 - 20 = 690 and the height 1280 - 88 - 34
    // = 1158. Negative insets count as 0, and a size that would fall below 0 stops there.
    const Case cases[] = {
        {{}, {0, 0, 720, 1280}},
        {{88, 0, 0, 0}, {0, 0, 720, 1192}},
        {{88, 34, 10, 20}, {10, 34, 690, 1158}},
        {{-5, -5, -5, -5}, {0, 0, 720, 1280}},
        {{1000, 1000, 500, 500}, {500, 1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SafeArea::SetInsets(c.insets);
        EXPECT_EQ(SafeArea::Area(720, 1280), c.area) << c.insets.top << " " << c.insets.bottom;
    }
    SafeArea::SetInsets({});
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        root = fs::temp_directory_path() / ("mm_data_folder_" + std::to_string(getpid()));
        fs::remove_all(root);
        previous = Application::PersistentDataPath();
    }
    void TearDown() override {
        Application::SetPersistentDataPath(previous);
        fs::remove_all(root);
    }
    fs::path root;
    std::string previous;
};

TEST_F(DataFolderTest, OverrideIsMadeAndPublished) {
    fs::path folder = root / "nested" / "data";
    // Both levels are missing at this point, and the trailing slash must be gone from the
    // published path.
    ASSERT_TRUE(DataFolder::Init(folder.string() + "/"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Application::PersistentDataPath(), folder.string());
    // An existing folder is fine too.
    EXPECT_TRUE(DataFolder::Init(folder.string()));
}

TEST_F(DataFolderTest, AFileInTheWayFailsAndKeepsThePath) {
    fs::create_directories(root);
    std::ofstream(root / "taken") << "x";
    Application::SetPersistentDataPath("before");
    LogCapture log;
    // The first target is itself a plain file, the second would need a directory below that file.
    // Each attempt fails and logs once.
    EXPECT_FALSE(DataFolder::Init((root / "taken").string()));
    EXPECT_FALSE(DataFolder::Init((root / "taken" / "below").string()));
    EXPECT_EQ(Application::PersistentDataPath(), "before");
    EXPECT_EQ(log.Count("[Platform] Cannot make the data folder"), 2);
}

TEST_F(DataFolderTest, DefaultIsThePreferenceFolder) {
    // SDL puts it under $XDG_DATA_HOME; point that into the sandbox.
    const char* old = getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    bool isMade = DataFolder::Init("");
    // The environment is put back before the assertion, which would leave the test early on
    // failure.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(isMade);
    EXPECT_EQ(Application::PersistentDataPath(), (root / "MergeMotors" / "MergeMotors").string());
    EXPECT_TRUE(fs::is_directory(Application::PersistentDataPath()));
}

TEST(FramePacer, HoldsTheTargetRate) {
    int rate = Application::TargetFrameRate();
    Application::SetTargetFrameRate(100);
    FramePacer pacer;
    // The first call has no earlier frame to measure from, so it gives 0 and does not count
    // towards the sum.
    EXPECT_EQ(pacer.NextFrame(), 0.0f);
    // Only a lower bound on the sum: a loaded machine may take longer, never shorter, while a
    // single frame may be short when it makes up for a late one.
    float total = 0;
    // At 100 frames a second each frame is due after 10 ms, so four take at least 40 ms. The bound
    // of 0.0399 leaves a little room for float rounding.
    for (int i = 0; i < 4; ++i) total += pacer.NextFrame();
    EXPECT_GE(total, 0.0399f);
    Application::SetTargetFrameRate(rate);
}
