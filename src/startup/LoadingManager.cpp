/*
 * Runs a scene change as one coroutine: fade in, begin callback, background load, activation, fade
 * out, end callback, hide. RegisterEvent belongs before Execute, because without the splash screen
 * the routine reaches both callbacks without suspending once.
 */
#include "src/startup/LoadingManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/shell/LogGame.h"

#include <fmt/format.h>

#include <algorithm>

namespace mm {

LoadingManager* LoadingManager::Execute(const std::string& sceneLoad, bool isFade, bool isUseSplashScreen,
                                        const std::string& message) {
    // Hide left the object inactive, so it is switched on before its routine starts.
    GetGameObject()->SetActive(true);
    if (UILoadingInformation && !message.empty()) UILoadingInformation->SetText(message);
    SetOpacity(0);
    // A new request replaces a load routine still under way; two of them would fight over the
    // opacity.
    if (_Loading) StopRoutine(_Loading);
    // Set before the routine starts: the path without splash screen never suspends, and its Hide
    // must be the last to write the flag.
    _IsLoading = true;
    _Loading = StartRoutine(LoadingTime(sceneLoad, isFade, isUseSplashScreen));
    return this;
}

LoadingManager* LoadingManager::RegisterEvent(Callback onBegin, Callback onEnd) {
    _OnBeginLoading = std::move(onBegin);
    _OnEndLoading = std::move(onEnd);
    return this;
}

float LoadingManager::Opacity() const {
    return _CanvasGroup ? _CanvasGroup->Alpha() : 0.0f;
}

void LoadingManager::SetOpacity(float alpha) {
    if (_CanvasGroup) _CanvasGroup->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void LoadingManager::Hide() {
    _IsLoading = false;
    GetGameObject()->SetActive(false);
}

// The scene name is taken by value because the coroutine outlives the caller's string.
Routine LoadingManager::LoadingTime(std::string sceneLoad, bool isFade, bool isUseSplashScreen) {
    auto begin = [this] {
        // Moved out and cleared before the call, so it runs once and may itself register a new
        // one.
        Callback onBegin = std::move(_OnBeginLoading);
        _OnBeginLoading = nullptr;
        if (onBegin) onBegin();
    };
    if (!isUseSplashScreen) {
        begin();
        SceneManager::LoadScene(sceneLoad);
        if (_OnEndLoading) _OnEndLoading();
        Hide();
        co_return;
    }
    if (isFade) {
        while (Opacity() < 1.0f) {
            // At a steady 60 frames per second each step adds about 0.083, so the fade takes about
            // 12 frames or 0.2 s.
            SetOpacity(Opacity() + 5.0f * Time::SmoothDeltaTime());
            // Without a group Opacity() stays 0 and the loop would never end.
            if (!_CanvasGroup) break;
            co_await NextFrame{};
        }
    } else {
        co_await NextFrame{};
    }
    begin();

    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneLoad);
    if (!load) {
        Hide();
        co_return;
    }
    // Activation is withheld so the new scene cannot appear before the screen covers it; the load
    // counts as ready at 0.9 progress.
    load->SetAllowSceneActivation(false);
    double startTime = Time::TimeSinceStart();
    int64_t startFrame = Time::FrameCount(), startShown = RenderSystem::FramesShown();
    LogGame::Log(fmt::format("[Loading Manager] Loading \"{}\" at frame {}", sceneLoad, startFrame));
    while (load->Progress() < 0.9f) co_await NextFrame{};

    SetOpacity(1);
    if (isFade) {
        double elapsed = Time::TimeSinceStart() - startTime;
        // Fills the load up to one second: 0.3 s elapsed leaves a hold of 0.7 s, while 1.4 s is
        // clamped to no hold.
        float hold = static_cast<float>(std::max(0.0, std::min(1.0, 1.0 - elapsed)));
        if (hold > 0) co_await WaitForSeconds{hold};
    }
    // What the hold cost: frames that looked like the one before were not drawn.
    LogGame::Log(fmt::format("[Loading Manager] \"{}\" ready after {:.2f} s: {} frames, {} drawn", sceneLoad,
                             Time::TimeSinceStart() - startTime, Time::FrameCount() - startFrame,
                             RenderSystem::FramesShown() - startShown));
    load->SetAllowSceneActivation(true);
    // Gives the activation a frame before the screen starts to reveal the scene.
    co_await NextFrame{};

    while (Opacity() > 0.0f && _CanvasGroup) {
        SetOpacity(Opacity() - 5.0f * Time::DeltaTime());
        co_await NextFrame{};
    }
    // Runs before Hide, so IsLoading() is still true inside the callback.
    if (_OnEndLoading) _OnEndLoading();
    Hide();
}

}  // namespace mm
