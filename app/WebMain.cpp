// mergemotors in a browser page. The page owns the loop: one frame per animation frame, never a
// wait, and the game outlives main. The saved game is read from IndexedDB before the game boots
// and written back after every commit and when the page is hidden or closed.

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/platform/WebPage.h"
#include "engine/platform/WebStorage.h"
#include "engine/storage/PlayerPrefs.h"

#include <emscripten.h>

namespace {

struct WebGame {
    mm::AppOptions options;
    mm::GameApp app;
    bool isSaveLoaded = false;
    bool isBooted = false;
    int64_t persistedCommits = -1;  // PlayerPrefs::CommitCount() at the last write-back
};

WebGame* gGame = nullptr;  // lives as long as the page

// clang-format off
// What the page shows and what its tests read: frames run, and a game that could not start.
EM_JS(void, ReportFrame, (int frames), {
    Module.mmFrames = frames;
    if (frames == 1 && Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, ReportFailure, (const char* error), {
    if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(error));
});
// clang-format on

void PersistCommits() {
    int64_t commits = mm::PlayerPrefs::CommitCount();
    if (commits == gGame->persistedCommits) return;
    gGame->persistedCommits = commits;
    mm::WebStorage::Persist();
}

// The page goes away or out of sight: what is pending is committed and everything written back.
void KeepEverything() {
    if (!gGame->isBooted) return;
    mm::PlayerPrefs::Save();
    gGame->persistedCommits = mm::PlayerPrefs::CommitCount();
    mm::WebStorage::Persist();
}

void Stop(const std::string& error) {
    emscripten_cancel_main_loop();
    if (!error.empty()) {
        mm::Log::Error("[App] Cannot start: {}", error);
        ReportFailure(error.c_str());
    }
}

void RunFrame() {
    if (!gGame->isSaveLoaded) return;  // the loading page stays up meanwhile
    if (!gGame->isBooted) {
        std::string error;
        if (!gGame->app.Boot(gGame->options, error)) return Stop(error);
        gGame->isBooted = true;
    }
    gGame->app.Frame();
    ReportFrame(gGame->app.FramesRun());
    PersistCommits();
    if (!gGame->app.IsRunning()) {
        gGame->app.Shutdown();
        mm::WebStorage::Persist();
        Stop("");
    }
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<mm::AppOptions> options = mm::ParseCommandLineOrPrint(argc, argv, exitCode);
    if (!options) return exitCode;
    gGame = new WebGame{*options};
    mm::AppOptions& web = gGame->options;
    if (web.dataDir.empty()) web.dataDir = mm::WebStorage::kFolder;
    if (web.assetsDir.empty()) web.assetsDir = "/assets";
    if (web.safeAreaTop == 0 && web.safeAreaBottom == 0) {
        mm::SafeAreaInsets page = mm::WebPage::PageSafeArea();
        web.safeAreaTop = page.top;
        web.safeAreaBottom = page.bottom;
        mm::WebPage::FollowPageSafeArea();
    }
    mm::WebPage::Install(KeepEverything);
    mm::WebStorage::Mount([] { gGame->isSaveLoaded = true; });
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
