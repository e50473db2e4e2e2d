// The player record over the preference store: defaults of a new player, the keys each save writes,
// the write-on-change rule of amounts, the shop purchase list, and amount texts that read back
// exactly whatever the number format of the device.

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/PlayerData.h"
#include "src/data/StoredNumber.h"
#include "src/shell/Helper.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <optional>

namespace mm {
namespace {

// Drives the player record through its static fields and the preference store beneath it: a test
// loads, changes fields, calls the saves, then loads again or reads the keys directly. The fields
// are shared by the whole process and outlive a test, and SetUp empties only the store, so values
// are dependable only after a Load. Amount rules run as one table of cases over both coins and
// coca. A second fixture repeats the exact round trip of amount texts while the process runs under
// different number formats, and puts the former format back afterwards.
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerDataTest, NewPlayerDefaults) {
    // The clock may tick while Load runs, so it is read on both sides and the loaded moment has to
    // equal one of the two readings.
    const std::string before = Helper::GetUtcTimeString();
    PlayerData::Load();
    const std::string after = Helper::GetUtcTimeString();

    EXPECT_EQ(PlayerData::Level, 1);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 1);
    EXPECT_EQ(PlayerData::Coins, 0);
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_EQ(PlayerData::Coca, 0);
    EXPECT_EQ(PlayerData::CocaUnit, 0);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(PlayerData::Exp, 0);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 0);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 0);
    EXPECT_EQ(PlayerData::TotalTimeFlightMultiRewardCoins, 0);
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 3);
    // These times start at a fixed past date, unlike _LastTimeOnline, which starts at the current
    // moment and is compared with the clock readings below.
    for (const std::string* time :
         {&PlayerData::_LastTimeSpinLucky, &PlayerData::_LastTimeWatchAdsForFreeDiamonds,
          &PlayerData::_LastTimeAppearBonusReward, &PlayerData::_LastTimeMultiRewardCoins,
          &PlayerData::_LastTimeFlightMultiRewardCoins, &PlayerData::_LastTimeDailyQuest}) {
        EXPECT_EQ(*time, "01/01/2000");
    }
    EXPECT_EQ(PlayerData::DefaultLanguage, "en");
    EXPECT_TRUE(PlayerData::ShopItemProfitPercent.empty());
    // The list sizes set the accepted ids: 0 to 5 for tutorials and 0 to 10 for missions.
    // IdsOutsideTheListsAreRefused uses 6 and 11, the first ids past these ends, so it has to
    // change together with the sizes.
    EXPECT_EQ(PlayerData::TutorialId, std::vector<int>(6, 0));
    EXPECT_EQ(PlayerData::MissionId, std::vector<int>(11, 0));
    EXPECT_EQ(PlayerData::MissionLevel, std::vector<int>(11, 0));
    // With nothing saved for a pair of indices the answer is -1, which keeps it apart from a saved
    // 0.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), -1);
    EXPECT_EQ(PlayerData::LoadItemMoving(3, 4), -1);

    // "Now" until the first pause stores a moment: a first start pays no offline earnings.
    EXPECT_TRUE(PlayerData::_LastTimeOnline == before || PlayerData::_LastTimeOnline == after)
        << PlayerData::_LastTimeOnline;
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerTimeOnline"));
}

// Runs each save alone on an emptied store, so a key that is found can only come from that save.
// Only the presence of the key is checked here; RecordSurvivesRestart checks the values.
TEST_F(PlayerDataTest, EachSaveWritesItsKey) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"PlayerCoins",
         [] {
             // An amount is written only when it differs from what was last saved, so the field
             // has to move off its loaded 0 first. Without this change SaveCoins would leave no
             // key to find.
             PlayerData::Coins = 12;
             PlayerData::SaveCoins();
         }},
        {"PlayerCoinsUnit",
         [] {
             // Value and unit are tracked separately: here the value stays 0 and only the unit
             // changes, which must be enough to write the unit key.
             PlayerData::CoinUnit = 2;
             PlayerData::SaveCoins();
         }},
        {"PlayerCoca",
         [] {
             PlayerData::Coca = 3;
             PlayerData::SaveCoca();
         }},
        {"PlayerCocaUnit",
         [] {
             PlayerData::CocaUnit = 1;
             PlayerData::SaveCoca();
         }},
        {"PlayerDiamonds", [] { PlayerData::SaveDiamonds(); }},
        {"PlayerLevel", [] { PlayerData::SaveLevel(); }},
        {"PlayerExp", [] { PlayerData::SaveExp(); }},
        {"PlayerTime", [] { PlayerData::SaveTime(); }},
        {"PlayerLevelUnlocked", [] { PlayerData::SaveUnlockItemLevel(); }},
        {"PlayerTotalTimeMultiRewardCoins", [] { PlayerData::SaveTotalTimeMultiRewardCoins(); }},
        {"PlayerTotalTimeFlightMultiRewardCoins", [] { PlayerData::SaveTotalTimeFlightMultiRewardCoins(); }},
        {"PlayerNumberTurnSpin", [] { PlayerData::SaveNumberTurnSpin(); }},
        {"PlayerTimeOnline", [] { PlayerData::SaveLastTimeOnline(); }},
        {"PlayerTimeSpin", [] { PlayerData::SaveLastTimeSpinLucky(); }},
        {"PlayerTimeWatchAdsFreeDiamonds", [] { PlayerData::SaveLastTimeWatchAdsForFreeDiamonds(); }},
        {"PlayerAppearBonus", [] { PlayerData::SaveLastTimeAppearBonusReward(); }},
        {"PlayerMultiRewardCoins", [] { PlayerData::SaveLastTimeMultiRewardCoins(); }},
        {"PlayerFlightMultiRewardCoins", [] { PlayerData::SaveLastTimeFlightMultiRewardCoins(); }},
        {"PlayerTimeDailyQuest", [] { PlayerData::SaveTimeDailyQuest(); }},
        {"PlayerLanguage", [] { PlayerData::SaveDefaultLanguage(); }},
        {"PlayerTotalItemMoving", [] { PlayerData::SaveTotalItemMoving(4); }},
        {"ItemMoving-3-1", [] { PlayerData::SaveItemMoving(7, 3, 1); }},
        {"ItemStatic-2-4", [] { PlayerData::SaveItemStatic(5, 2, 4); }},
        {"TutorialId-5", [] { PlayerData::SaveTutorial(5, true); }},
        {"MissionId-10", [] { PlayerData::SaveMissionValue(10, 3); }},
        {"MissionLevel-0", [] { PlayerData::SaveMissionLevel(0, 2); }},
    };
    for (const auto& [key, save] : cases) {
        // The order matters: the keys of the previous case go first, then Load puts the fields
        // back to their defaults. Loading before the delete would carry the earlier case's amounts
        // into this one.
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        save();
        // All cases share this one assertion, so the key is streamed to show which save failed.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
}

// Every field written by its save reads back after a restart (catches a key that Load and the save
// spell differently, or two fields that share a key).
TEST_F(PlayerDataTest, RecordSurvivesRestart) {
    PlayerData::Load();
    // None of these values equals the default of a new player, so a field that Load fails to read
    // cannot pass by accident.
    PlayerData::Coins = 123.456;
    PlayerData::CoinUnit = 4;
    PlayerData::Coca = 7.25;
    PlayerData::CocaUnit = 1;
    PlayerData::Diamonds = 42;
    PlayerData::Level = 17;
    PlayerData::LastLevelUnlocked = 23;
    PlayerData::Exp = 321;
    PlayerData::TotalTimeSpeedUp = 200;
    PlayerData::TotalTimeMultiRewardCoins = 90;
    PlayerData::TotalTimeFlightMultiRewardCoins = 45;
    PlayerData::_LastNumberTurnSpin = 1;
    // The full times lie one second apart. If two time fields shared a key, the later save would
    // win and one of them would read back with the wrong second.
    PlayerData::_LastTimeOnline = "03/04/2026 05:06:07";
    PlayerData::_LastTimeSpinLucky = "03/04/2026 05:06:08";
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = "03/04/2026 05:06:09";
    PlayerData::_LastTimeAppearBonusReward = "03/04/2026 05:06:10";
    PlayerData::_LastTimeMultiRewardCoins = "03/04/2026 05:06:11";
    PlayerData::_LastTimeFlightMultiRewardCoins = "03/04/2026 05:06:12";
    PlayerData::_LastTimeDailyQuest = "03/04/2026";
    PlayerData::DefaultLanguage = "ja";
    // The braced list compiles only because these saves share one function type without
    // parameters. Saves that take an id or a position are called one by one after the loop.
    for (const auto& save :
         {PlayerData::SaveCoins, PlayerData::SaveCoca, PlayerData::SaveDiamonds, PlayerData::SaveLevel,
          PlayerData::SaveUnlockItemLevel, PlayerData::SaveExp, PlayerData::SaveTime,
          PlayerData::SaveTotalTimeMultiRewardCoins, PlayerData::SaveTotalTimeFlightMultiRewardCoins,
          PlayerData::SaveNumberTurnSpin, PlayerData::SaveLastTimeOnline, PlayerData::SaveLastTimeSpinLucky,
          PlayerData::SaveLastTimeWatchAdsForFreeDiamonds, PlayerData::SaveLastTimeAppearBonusReward,
          PlayerData::SaveLastTimeMultiRewardCoins, PlayerData::SaveLastTimeFlightMultiRewardCoins,
          PlayerData::SaveTimeDailyQuest, PlayerData::SaveDefaultLanguage}) {
        save();
    }
    PlayerData::SaveTutorial(3, true);
    PlayerData::SaveMissionValue(8, 12);
    PlayerData::SaveMissionLevel(8, 2);
    PlayerData::SaveItemStatic(9, 1, 2);
    PlayerData::SaveItemMoving(9, 1, 2);

    // Stands in for a restart: the store stays open, and Load overwrites the fields in memory with
    // what the saves wrote.
    PlayerData::Load();

    // This compares doubles exactly, without a tolerance, so the stored text must carry enough
    // digits to give back the very same 123.456.
    EXPECT_EQ(PlayerData::Coins, 123.456);
    EXPECT_EQ(PlayerData::CoinUnit, 4);
    EXPECT_EQ(PlayerData::Coca, 7.25);
    EXPECT_EQ(PlayerData::CocaUnit, 1);
    EXPECT_EQ(PlayerData::Diamonds, 42);
    EXPECT_EQ(PlayerData::Level, 17);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 23);
    EXPECT_EQ(PlayerData::Exp, 321);
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 200);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 90);
    EXPECT_EQ(PlayerData::TotalTimeFlightMultiRewardCoins, 45);
    EXPECT_EQ(PlayerData::_LastNumberTurnSpin, 1);
    EXPECT_EQ(PlayerData::_LastTimeOnline, "03/04/2026 05:06:07");
    EXPECT_EQ(PlayerData::_LastTimeSpinLucky, "03/04/2026 05:06:08");
    EXPECT_EQ(PlayerData::_LastTimeWatchAdsForFreeDiamonds, "03/04/2026 05:06:09");
    EXPECT_EQ(PlayerData::_LastTimeAppearBonusReward, "03/04/2026 05:06:10");
    EXPECT_EQ(PlayerData::_LastTimeMultiRewardCoins, "03/04/2026 05:06:11");
    EXPECT_EQ(PlayerData::_LastTimeFlightMultiRewardCoins, "03/04/2026 05:06:12");
    EXPECT_EQ(PlayerData::_LastTimeDailyQuest, "03/04/2026");
    EXPECT_EQ(PlayerData::DefaultLanguage, "ja");
    EXPECT_TRUE(PlayerData::IsTutorialCompleted(3));
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(2));
    EXPECT_EQ(PlayerData::GetMissionValue(8), 12);
    EXPECT_EQ(PlayerData::GetMissionLevel(8), 2);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 2), 9);
    EXPECT_EQ(PlayerData::LoadItemMoving(1, 2), 9);
    // The item was saved at (1, 2). Asking for (2, 1) must find nothing, which proves that the
    // order of the two indices is part of the key.
    EXPECT_EQ(PlayerData::LoadItemMoving(2, 1), -1);
}

// One history of an amount: the text in the store before Load, the changes made afterwards, and
// what the value key and the unit key must hold at the end.
struct AmountCase {
    const char* Name;
    const char* StoredText;
    std::vector<std::pair<double, int>> Changes;  // value, unit; each followed by its save
    const char* ExpectedText;
    std::optional<int> ExpectedUnitKey;  // nothing: the unit key is never written
};

// Describes one amount by its two keys, its two fields and its save, so that the same cases run
// over coins and coca. The pointers refer to static fields and stay valid for the whole run.
struct AmountField {
    const char* ValueKey;
    const char* UnitKey;
    double* Value;
    int* Unit;
    void (*Save)();
};

// Each case runs on a store holding only the value text. For "fractions up and down", 10 is
// loaded, 10.9 is saved, then 10.2 is saved: the key ends as "10.2", and since the unit stayed 0
// its key never appears.
TEST_F(PlayerDataTest, AmountsAreWrittenExactlyWhenTheyChange) {
    // Several cases would fail if amounts were compared as whole numbers: 10.4 and 10.9 both cut
    // down to 10, the loaded value, and would look unchanged. The last case uses amounts above
    // 2147483647, which a 32-bit int cannot hold.
    const AmountCase cases[] = {
        {"a fraction writes", "10", {{10.4, 0}}, "10.4", std::nullopt},
        {"the value just below the next whole number is kept", "1", {{1.999, 2}}, "1.999", 2},
        {"fractions up and down keep the last", "10", {{10.9, 0}, {10.2, 0}}, "10.2", std::nullopt},
        {"falling below writes", "10", {{9.99, 0}}, "9.99", std::nullopt},
        {"a unit change alone writes only the unit", "10", {{10, 1}}, "10", 1},
        {"values beyond the int range still write",
         "2500000000",
         {{3500000000.5, 0}},
         "3500000000.5",
         std::nullopt},
    };
    const AmountField fields[] = {
        {"PlayerCoins", "PlayerCoinsUnit", &PlayerData::Coins, &PlayerData::CoinUnit, PlayerData::SaveCoins},
        {"PlayerCoca", "PlayerCocaUnit", &PlayerData::Coca, &PlayerData::CocaUnit, PlayerData::SaveCoca},
    };
    for (const AmountField& field : fields) {
        for (const AmountCase& c : cases) {
            PlayerPrefs::DeleteAll();
            // Only the value is stored, so a unit key found at the end must have been written by a
            // save. The text has to be in place before Load, which makes it the amount that the
            // first save compares with.
            PlayerPrefs::SetString(field.ValueKey, c.StoredText);
            PlayerData::Load();
            for (const auto& [value, unit] : c.Changes) {
                *field.Value = value;
                *field.Unit = unit;
                field.Save();
            }
            // The trace lasts until the end of the loop body and adds the key and the case name to
            // a failure of the checks below.
            SCOPED_TRACE(std::string(field.ValueKey) + ": " + c.Name);
            EXPECT_EQ(PlayerPrefs::GetString(field.ValueKey), c.ExpectedText);
            EXPECT_EQ(PlayerPrefs::HasKey(field.UnitKey), c.ExpectedUnitKey.has_value());
            if (c.ExpectedUnitKey) EXPECT_EQ(PlayerPrefs::GetInt(field.UnitKey), *c.ExpectedUnitKey);
        }
    }
}

// The capture starts after Load, so the line searched for comes from the save. It must show the
// amount and unit just written, 12.5 and 2, and not the zeros that were loaded.
TEST_F(PlayerDataTest, SaveCocaLogsWhatWasLastSaved) {
    PlayerData::Load();
    LogCapture log;
    PlayerData::Coca = 12.5;
    PlayerData::CocaUnit = 2;
    PlayerData::SaveCoca();
    EXPECT_TRUE(log.Contains("SaveCoca=> _LastCocaSaved:12.5 _LastCocaUnitSaved:2"));
}

TEST_F(PlayerDataTest, LoadLogsOnce) {
    LogCapture log;
    PlayerData::Load();
    // The searched text has two spaces after PlayerData and must match the log line character by
    // character.
    EXPECT_EQ(log.Count("PlayerData  load"), 1);
}

// The list is indexed by level. A save at level 5 of an empty list first fills places 0 to 4 with
// zeros, so the stored count becomes 6, the length of the list, and not the number of purchases.
TEST_F(PlayerDataTest, ShopPurchaseCountsGrowTheListAsNeeded) {
    PlayerData::Load();
    PlayerData::SaveItemProfitCoefficient(5, 2);
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, (std::vector<int>{0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(PlayerPrefs::GetInt("ShopTotalBuyTimeSaved"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopBuyTimeItem-5"), 2);
    // The zeros put in as filler get no keys of their own; only the saved level and the count are
    // written.
    for (int level = 0; level < 5; ++level)
        EXPECT_FALSE(PlayerPrefs::HasKey("ShopBuyTimeItem-" + std::to_string(level)));

    PlayerData::SaveItemProfitCoefficient(2, 7);  // replaces inside the list
    PlayerData::SaveItemProfitCoefficient(6, 1);  // appends right after the end
    const std::vector<int> expected{0, 0, 7, 0, 0, 2, 1};
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, expected);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopTotalBuyTimeSaved"), 7);

    // The list is rebuilt from the stored count of 7. Levels 0, 1, 3 and 4 have no key and must
    // come back as 0 without shifting the others.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::ShopItemProfitPercent, expected);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(2), 7);
    // Level 7 is one past the end of the seven entries. Reading outside the list gives 0 and does
    // not make it grow.
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(7), 0);
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(-1), 0);
}

TEST_F(PlayerDataTest, IdsOutsideTheListsAreRefused) {
    PlayerData::Load();
    // The capture begins after Load, so the four warnings counted below belong to the four refused
    // saves, one for each.
    LogCapture log;
    PlayerData::SaveTutorial(6, true);
    PlayerData::SaveMissionValue(11, 5);
    PlayerData::SaveMissionLevel(-1, 5);
    PlayerData::SaveItemProfitCoefficient(-1, 5);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialId-6"));
    EXPECT_FALSE(PlayerPrefs::HasKey("MissionId-11"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ShopTotalBuyTimeSaved"));
    EXPECT_FALSE(PlayerData::IsTutorialCompleted(6));
    EXPECT_EQ(PlayerData::GetMissionValue(11), 0);
    // Unlike the purchase list, which grows on demand, the tutorial list keeps its fixed size when
    // a larger id is saved.
    EXPECT_EQ(PlayerData::TutorialId.size(), 6u);
}

// The whole text has to be a plain number with a point. "12,5" must not be read as 12 up to the
// comma, and a space on either side is enough to reject the text.
TEST_F(PlayerDataTest, UnreadableAmountTextGivesZeroAndOneLogLine) {
    for (const char* text : {"abc", "12,5", "", "1.5.2", " 12", "12 ", "0x10"}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("PlayerCoins", text);
        // A readable second amount shows that bad text in one key neither stops the load nor
        // touches the other field.
        PlayerPrefs::SetString("PlayerCoca", "7.5");
        LogCapture log;
        PlayerData::Load();
        SCOPED_TRACE(text);
        EXPECT_EQ(PlayerData::Coins, 0);
        EXPECT_EQ(PlayerData::Coca, 7.5);
        EXPECT_EQ(log.Count("\"PlayerCoins\""), 1);
        // Exactly one warning in total means the line naming "PlayerCoins" is the only one, and
        // the good coca text adds none.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    }
}

// The stored count decides how long the list becomes, so it is held between 0 and 1000: -4 gives
// an empty list and 2000000000 gives 1000 entries. Without the upper bound, a damaged count would
// ask for two billion ints. Each correction logs one line.
TEST_F(PlayerDataTest, DamagedPurchaseCountIsBounded) {
    const struct {
        int Stored;
        size_t Expected;
    } cases[] = {{-4, 0}, {2000000000, 1000}};
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("ShopTotalBuyTimeSaved", c.Stored);
        LogCapture log;
        PlayerData::Load();
        EXPECT_EQ(PlayerData::ShopItemProfitPercent.size(), c.Expected) << c.Stored;
        EXPECT_EQ(log.Count("\"ShopTotalBuyTimeSaved\""), 1) << c.Stored;
    }
}

// Number formats a device may be set to; amount texts must not depend on them.
enum class NumberFormat { Classic, CommaDecimalStreams, GermanC };

// Runs every test once for each number format. One format replaces the global C++ locale, another
// the locale of the C library, and Classic leaves both alone. Both settings hold for the whole
// process, so they are saved before the change and restored after the test.
class StoredNumberTest : public ::testing::TestWithParam<NumberFormat> {
protected:
    // Number punctuation for streams that swaps the roles of point and comma: 1234.5 comes out as
    // 1.234,5.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds the character with value 3, not the digit, and means groups of three
        // digits.
        std::string do_grouping() const override { return "\3"; }
    };

    void SetUp() override {
        // A null argument only asks for the current setting. The returned text belongs to the C
        // library and may be overwritten by a later setlocale call, so it is copied into a string.
        _PreviousCLocale = std::setlocale(LC_ALL, nullptr);
        _PreviousLocale = std::locale();
        if (GetParam() == NumberFormat::CommaDecimalStreams) {
            // The new locale takes ownership of the facet and deletes it with its last copy, so
            // there is no matching delete here.
            std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        } else if (GetParam() == NumberFormat::GermanC) {
            // When the locale is not installed, setlocale returns null and changes nothing. The
            // test is then skipped rather than run under the wrong format, and TearDown still
            // runs.
            if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
                GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
        }
    }
    void TearDown() override {
        // The C++ locale goes first because setting a named global locale also sets the C locale.
        // Restoring the C locale last makes sure its saved setting is the one that stays.
        std::locale::global(_PreviousLocale);
        std::setlocale(LC_ALL, _PreviousCLocale.c_str());
    }

private:
    std::string _PreviousCLocale;
    std::locale _PreviousLocale;
};

TEST_P(StoredNumberTest, TextsReadBackExactly) {
    // Chosen to strain the text form: 123456789.125 needs more than the six digits streams give by
    // default, 5e-324 is the smallest positive double, and infinity has to survive as well.
    const double values[] = {0,
                             1,
                             10.5,
                             0.1,
                             1.0 / 3.0,
                             999.999999999,
                             123456789.125,
                             1e-7,
                             1e300,
                             5e-324,
                             -2.75,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        const std::string text = StoredNumber::ToText(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const std::optional<double> back = StoredNumber::Parse(text);
        // Stops the test here when the text cannot be parsed, since the next line reads the value
        // out of the optional.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
    }
    // Reading back exactly would also allow a longer text such as 10.500, so this pins the short
    // form.
    EXPECT_EQ(StoredNumber::ToText(10.5), "10.5");
}

TEST_P(StoredNumberTest, RecordAmountsSurviveRestart) {
    // This fixture handles only locales, so the test opens and closes the store itself.
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::DeleteAll();
    PlayerData::Load();
    // Four digits before the point are enough to bring in a grouping mark, so both the decimal
    // sign and the grouping of the active format would show in the stored text.
    PlayerData::Coins = 1234.5678;
    PlayerData::SaveCoins();
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Coins, 1234.5678);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerCoins"), "1234.5678");
    PlayerPrefs::Close();
}

INSTANTIATE_TEST_SUITE_P(NumberFormats, StoredNumberTest,
                         ::testing::Values(NumberFormat::Classic, NumberFormat::CommaDecimalStreams,
                                           NumberFormat::GermanC),
                         [](const auto& info) {
                             // The returned text becomes the suffix of the test name. GoogleTest
                             // accepts only letters, digits and underscores there, and each name
                             // must be unique.
                             switch (info.param) {
                                 case NumberFormat::Classic:
                                     return "Classic";
                                 case NumberFormat::CommaDecimalStreams:
                                     return "CommaDecimalStreams";
                                 case NumberFormat::GermanC:
                                     return "GermanC";
                             }
                             // Reached only by a value outside the enumerators; it gives every
                             // path of the lambda a result.
                             return "Unknown";
                         });

}  // namespace
}  // namespace mm
