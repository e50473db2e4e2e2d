#pragma once
// Helper: the game's shared static operations.
//
// Amounts with unit: coins, coca, prices and rewards are a pair (value, unit) meaning
// value x 1000^unit. Up-normalised: value at most 1000 (exactly 1000 stays). Down-normalised:
// value at least 1000, or unit 0. Writers end in up-normalised form.
//
// Time: every stored moment is UTC text "MM/dd/yyyy HH:mm:ss" (always "/" and ":", 24-hour
// clock, whatever the device language); the daily reset keeps the date part only. An absent
// time key reads as "01/01/2000".

#include "src/shell/DateTime.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// Where and how long the network time query may look.
struct NetworkTimeSettings {
    std::vector<std::string> Servers;  // Daytime servers answering in NIST's format
    uint16_t Port = 13;
    std::chrono::milliseconds ConnectTimeout{800};
    std::chrono::milliseconds ReadTimeout{1500};
    // The whole query gives up after this, whatever attempts are left.
    std::chrono::milliseconds TotalTimeout{4000};
};

class Helper {
public:
    // ---- Amounts ----
    // Down-normalises.
    static void FixNumber(double& value, int& unit);
    static void FixNumber(float& value, int& unit);
    // Up-normalises and returns the unit.
    static int FixUnit(double& value, int& unit);
    // value += valueAdd x times (an amount in unitAdd), up-normalised.
    static void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times = 1);
    // valueOut = value - valueMinus, never below 0; a subtrahend more than five units smaller
    // than the minuend is too small to matter.
    static void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                           int& unitOut);
    // coins = exchange x coinExchange, up-normalised.
    static void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                     double coinExchange, int coinExchangeUnit);
    // The ratio of two amounts, down-normalised.
    static void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                              int& unitOut);
    // Whether the second amount is not larger than the first.
    static bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
    // Whether the first amount is strictly smaller than the second.
    static bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

    // ---- Start-up ----
    // The game always starts in "Scene-Init": any other first scene is replaced by it.
    static void LoadScene(std::string& sceneAboutToLoad);

    // ---- Time ----
    static DateTime GetUtcTime();
    static std::string GetUtcTimeString();
    static std::string UtcNowToString(const DateTime& utc);
    static std::string GetUtcTimeStringNonHours();
    static std::string GetDefaultUTCTimeString() { return "01/01/2000"; }
    static DateTime GetDefaultUTCTime();
    // 01/01/1000 00:00:00: no network time could be had.
    static DateTime GetDummyDate();
    // Reads stored time text, with or without the time of day (kind Unspecified).
    static bool TryParseTime(std::string_view text, DateTime& out);
    // As TryParseTime; bad text is logged and reads as the default time.
    static DateTime ParseTime(std::string_view text);
    // Seconds as a countdown "HH:mm:ss"; hours are not wrapped at 24. Negative counts read as 0.
    static std::string ConvertToTime(int time);

    // ---- Network time ----
    // The date from a public time server (Daytime protocol), or GetDummyDate() marked UTC when
    // none answered. Blocks for at most about the settings' TotalTimeout.
    static DateTime GetNISTDate();
    static const NetworkTimeSettings& GetNetworkTimeSettings();
    static void SetNetworkTimeSettings(NetworkTimeSettings settings);
    // Repeat passes of the running query; 0 between queries.
    static int CountGetTime() { return count_gettime; }

private:
    static inline int count_gettime = 0;
};

}  // namespace mm
