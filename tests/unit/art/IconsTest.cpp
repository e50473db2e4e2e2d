/*
 * Draws the icons through a Batch2D and reads its statistics to hold them to a small triangle
 * budget and a single draw call. A second test reads the game's icon data and checks that each
 * picture key in two of its tables maps to an icon.
 */
#include "ArtFixture.h"
#include "src/art/Icons.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace mm;

namespace {

class IconsTest : public ArtFixture {};

// The drawing test walks this list, not the enum, so a new kind is only checked once it is added
// here.
constexpr IconKind kAllIcons[] = {IconKind::Coin,       IconKind::Diamond,   IconKind::Star,
                                  IconKind::Experience, IconKind::Lightning, IconKind::Gift,
                                  IconKind::Coca,       IconKind::Lock,      IconKind::Ad};

}  // namespace

TEST_F(IconsTest, EachIconIsAFewShapesInOneDrawCall) {
    Batch2D batch;
    for (IconKind kind : kAllIcons) {
        // Each icon gets its own Begin and End, so the statistics read afterwards belong to it
        // alone.
        batch.Begin(glm::mat4(1), {0, 0, 100, 100});
        DrawIcon(batch, kind, {50, 50}, 64);
        batch.End(RenderSystem::Device());
        EXPECT_EQ(batch.LastStats().drawCalls, 1) << static_cast<int>(kind);
        EXPECT_GT(batch.LastStats().triangles, 0) << static_cast<int>(kind);
        EXPECT_LE(batch.LastStats().triangles, 32) << static_cast<int>(kind);
    }
    // A whole row of them still batches into one call.
    batch.Begin(glm::mat4(1), {0, 0, 100, 100});
    for (IconKind kind : kAllIcons) DrawIcon(batch, kind, {50, 50}, 32, 0.5f);
    batch.End(RenderSystem::Device());
    EXPECT_EQ(batch.LastStats().drawCalls, 1);
}

TEST_F(IconsTest, EveryCurrencyAndRewardPictureOfTheDataHasAnIcon) {
    std::ifstream file(std::string(MM_SOURCE_DIR) + "/assets/data/icons.json");
    ASSERT_TRUE(file) << "assets/data/icons.json";
    nlohmann::json data = nlohmann::json::parse(file);
    int keys = 0;
    for (const char* table : {"CurrencyImage", "RewardIcon"})
        for (const auto& row : data.at(table)) {
            // The two key columns differ in name. The column is looked for first because reading a
            // const json object with operator[] needs the key to exist.
            std::string key = row.contains("IconCurrency") ? row["IconCurrency"] : row["Icon"];
            EXPECT_TRUE(IconKindForKey(key)) << table << ": " << key;
            ++keys;
        }
    // Without this, empty tables would pass, as the loop would check nothing.
    EXPECT_GT(keys, 0);
    EXPECT_FALSE(IconKindForKey("icon_unknown"));
    EXPECT_FALSE(IconKindForKey(""));
}
