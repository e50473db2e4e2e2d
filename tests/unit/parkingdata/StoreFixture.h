/*
 * Gives store tests a fresh scene, empty preferences and a private data folder, and puts a
 * counting host in place of the parking game. SetUp prepares these without creating a store; the
 * test calls AddStore when its files and preferences are ready, then moves time on with Frames or
 * Seconds. The controller reaches the host through a static pointer and keeps its record in static
 * savedData, so both are set before a test and cleared after it.
 */
#pragma once
// A parking scene with a skin store over a small product list, an in-memory preference store
// and a data folder of its own; the parking game is stood in for by a host that counts.

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "src/parkingdata/CarSkinProduct.h"
#include "src/parkingdata/CommingSoonProduct.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace mm::Orvane {

class CountingStoreHost : public StoreHost {
public:
    int coins = 0;
    int buttonSounds = 0;
    // Products are recorded in call order. The pointers are borrowed from the store database,
    // which owns the products.
    std::vector<CarSkinProduct*> carSkins;
    std::vector<EnvironmentSkinProduct*> environmentSkins;

    int CoinsCount() const override { return coins; }
    // There is no check against going below zero, so a purchase that should have been refused
    // shows up as a negative balance.
    void SpendCoins(int amount) override { coins -= amount; }
    void SetCarSkin(CarSkinProduct* product) override { carSkins.push_back(product); }
    void SetEnvironmentSkin(EnvironmentSkinProduct* product) override { environmentSkins.push_back(product); }
    void PlayButtonSound() override { ++buttonSounds; }
};

class StoreFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // Clears the build list among other things, so it has to run before the scene is added
        // below.
        ResetScene();
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names make the folder unique, so tests running at the same time in
        // separate processes do not share a store file.
        Folder = std::filesystem::temp_directory_path() /
                 (std::string("parkdata-") + test->test_suite_name() + "-" + test->name());
        // A folder left by an interrupted run would hold a store file, and a first launch would
        // then look like a later one.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Application::SetPersistentDataPath(Folder.string());
        BuildSettings::Add("Game", [] {});
        SceneManager::LoadSceneImmediate(0);
        StoreController::savedData = {};
        StoreController::SetHost(&Host);
    }
    void TearDown() override {
        // The scene goes first, while the host and the data folder it may still use exist.
        ResetScene();
        // Host is a member of the fixture and dies with it, so the static pointer must not outlast
        // the test.
        StoreController::SetHost(nullptr);
        StoreController::savedData = {};
        std::filesystem::remove_all(Folder);
        PlayerPrefs::Close();
    }
    static void ResetScene() {
        Runtime::Shutdown();
        Routines::StopAll();
        BuildSettings::Clear();
        Tweens::KillAll();
        Time::Reset();
        UIInput::Reset();
        Input::Reset();
        Canvas::SetScreenSize({720, 1280});
    }

    // Returns a borrowed pointer for further setup; the database owns the product. The pointer
    // stays valid when the list grows, because the vector moves the unique_ptr and not the product
    // itself.
    template <class Product>
    static Product* AddProduct(StoreDatabase& store, int id, StoreProductType type, StorePageName page,
                               bool isDefault = false) {
        auto product = std::make_unique<Product>();
        product->id = id;
        product->productName = "Skin " + std::to_string(id);
        product->type = type;
        product->page = page;
        product->isDefault = isDefault;
        // Taken before the move, which leaves product null.
        Product* raw = product.get();
        store.products.push_back(std::move(product));
        return raw;
    }

    // Car skins 1 (default), 2 and 3 and a coming-soon cell on page 1, car skin 4 on page 2;
    // environment skins 10 (default) and 11.
    static std::shared_ptr<StoreDatabase> SmallStore() {
        auto store = std::make_shared<StoreDatabase>();
        store->characterSkinPrice = 300;
        store->environmentSkinPrice = 600;
        const auto car = StoreProductType::CharacterSkin, environment = StoreProductType::EnvironmentSkin;
        AddProduct<CarSkinProduct>(*store, 1, car, StorePageName::Page1, true);
        AddProduct<CarSkinProduct>(*store, 2, car, StorePageName::Page1);
        AddProduct<CarSkinProduct>(*store, 3, car, StorePageName::Page1);
        AddProduct<CommingSoonProduct>(*store, 9, car, StorePageName::Page1)->behaviourType =
            BehaviourType::Dummy;
        AddProduct<CarSkinProduct>(*store, 4, car, StorePageName::Page2);
        AddProduct<EnvironmentSkinProduct>(*store, 10, environment, StorePageName::Page1, true);
        AddProduct<EnvironmentSkinProduct>(*store, 11, environment, StorePageName::Page1);
        return store;
    }

    // The default argument is evaluated on every call, so each store gets its own product list and
    // edits in one test cannot reach another.
    StoreController* AddStore(std::shared_ptr<StoreDatabase> store = SmallStore()) {
        return GameObject::Create("Store")->AddComponent<StoreController>(std::move(store));
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
    }
    // Adding a half rounds to the nearest frame: 1 second gives 60 and 0.5 gives 30, where plain
    // truncation could lose a frame to float error.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::filesystem::path StoreFile() const { return Folder / "StoreData.dat"; }

    std::filesystem::path Folder;
    CountingStoreHost Host;
};

}  // namespace mm::Orvane
