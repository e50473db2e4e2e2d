/*
 * Fills the HUD from PlayerPrefs when the scene starts and handles its buttons and the win panel.
 * The stored level links the scenes: the next button advances it before loading, and Start reads
 * it back. A touched coin raises the label through AddCoin, and the same coin raises a stored
 * count through plusCoins once it lands.
 */
#include "src/pathlevels/IngameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/AdsManager.h"
#include "src/ads/RateGameScript.h"
#include "src/pathlevels/AudioManager.h"
#include "src/pathlevels/PathLevelRules.h"
#include "src/settings/StringExtensions.h"

#include <string>

namespace mm {

namespace {

constexpr float kWinInterstitialDelay = 1;
constexpr int kWinInterstitialAfterLevel = 4;
constexpr int kBackInterstitialFromLevel = 3;

void HideMediumRectangle() {
    if (AdsManager* ads = AdsManager::InstanceOrLog()) ads->HideMRecAds();
}

}  // namespace

void IngameUi::Start() {
    if (!cam) cam = Camera::Main();
    // Green is fixed at 0.9 while red and blue are random, so the background stays bright whatever
    // is drawn.
    if (cam) cam->backgroundColor = Color(Random::Value(), 0.9f, Random::Value(), 1);
    coins = PlayerPrefs::GetInt(PathLevelKeys::kCoins, 0);
    if (coinscount) coinscount->SetText(std::to_string(coins));
    // The stored level counts from 0; players count from 1.
    int level = PlayerPrefs::GetInt(PathLevelKeys::kLevel, 0) + 1;
    if (LevelText)
        LevelText->SetText(
            StringExtensions::WithNumber(StringExtensions::Localize("Text_label_level"), level));
    if (CurLevelText) CurLevelText->SetText(std::to_string(level));
    if (NextLevelText) NextLevelText->SetText(std::to_string(level + 1));
    if (environment) environment();
    if (coinsGather) coinsGather->SetPosition(CoinsWorldPoint());
}

void IngameUi::LateUpdate() {
    if (coinsGather) coinsGather->SetPosition(CoinsWorldPoint());
}

glm::vec3 IngameUi::CoinsWorldPoint() const {
    // Without a camera or counter the result is the world origin, so the trigger and the flying
    // coins still share one target.
    if (!cam || !coinspos) return glm::vec3(0);
    // Rect positions are window pixels with y down; cameras take them with y up.
    glm::vec2 pixel = coinspos->ScreenPosition();
    // On a screen 1920 pixels high, a counter at y 100 from the top becomes y 1820 from the
    // bottom.
    return cam->ScreenToWorldPoint({pixel.x, Canvas::ScreenSize().y - pixel.y, kCoinsDepth});
}

void IngameUi::onNextButtonPress() {
    PlayerPrefs::SetInt(PathLevelKeys::kLevel, PlayerPrefs::GetInt(PathLevelKeys::kLevel, 0) + 1);
    HideMediumRectangle();
    SceneManager::LoadScene(NextLevelBuildIndex(SceneManager::GetActiveScene().buildIndex, ALL_STG));
}

void IngameUi::onRetryButtonPress() {
    HideMediumRectangle();
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
    levelfail_ads();
}

void IngameUi::levelfail_ads() {
    // The count lives in PlayerPrefs because a retry reloads the scene, and a field here would
    // start afresh. CountRetry decides both whether an ad is due and what to store next.
    RetryCount retry = CountRetry(PlayerPrefs::GetInt(PathLevelKeys::kLevelFailAds, 0));
    if (retry.isInterstitial) AdPolicy::ShowInterstitial();
    PlayerPrefs::SetInt(PathLevelKeys::kLevelFailAds, retry.stored);
}

void IngameUi::menuBackMainScreen() {
    // The stored level is one below the displayed one, so the ad first appears on the level shown
    // as 4.
    if (PlayerPrefs::GetInt(PathLevelKeys::kLevel, 0) >= kBackInterstitialFromLevel)
        AdPolicy::ShowInterstitial();
    HideMediumRectangle();
    SceneManager::LoadScene("Scene-Loading");
}

void IngameUi::PrivacyPolicyy() {
    if (RateGameScript::RateMyGame)
        RateGameScript::RateMyGame();
    else
        Log::Warning("[Ingame UI] No store link, rating skipped");
}

void IngameUi::Levelcomplete() {
    if (Levelcompletepanel) Levelcompletepanel->SetActive(true);
    if (peff) peff->Play();
    if (peff2) peff2->Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayLevelComplete();
    // The level is not advanced until the next button is pressed, so this still tests the level
    // just won: the first to qualify is stored as 5 and shown as 6.
    if (PlayerPrefs::GetInt(PathLevelKeys::kLevel, 0) > kWinInterstitialAfterLevel)
        Invoke([] { AdPolicy::ShowInterstitial(); }, kWinInterstitialDelay);
}

void IngameUi::plusCoins() {
    PlayerPrefs::SetInt(PathLevelKeys::kBestScore, PlayerPrefs::GetInt(PathLevelKeys::kBestScore, 1) + 1);
}

void IngameUi::AddCoin() {
    coins += 1;
    if (coinscount) coinscount->SetText(std::to_string(coins));
}

}  // namespace mm
