#pragma once
// AmountText: amounts with unit as text ("12.346" + the second suffix), and the HUD's cached
// coin and coca texts. Unit u >= 1 prints the suffix at index u - 1 of the unit table, which
// the owner passes in as `suffix`. Numbers always print with a point, whatever the device
// language. One builder serves every conversion.

#include "src/shell/StringFast.h"

#include <functional>
#include <string>

namespace mm {

class AmountText {
public:
    // Index -> suffix; an empty function prints no suffixes.
    using SuffixLookup = std::function<std::string(int)>;

    explicit AmountText(SuffixLookup suffix = {});
    void SetSuffixLookup(SuffixLookup suffix) { _Suffix = std::move(suffix); }

    // With a unit and _needFloat: three decimals; otherwise whole digits (ties to even).
    std::string AppendFromUnit(double value, int unit, bool _needFloat);
    std::string AppendFromUnit(float value, int unit);
    std::string AppendFromUnit(int value, int unit);
    // The suffix at `unit` itself (no - 1).
    std::string GetUnit(int unit) const;

    // Cached while the amount is unchanged to a thousandth, then rebuilt with three decimals.
    const std::string& GetPlayerCoinsText(double value, int unit);
    // Cached while the printed whole number and the unit are unchanged.
    const std::string& GetPlayerCocaText(double value, int unit);

private:
    std::string Finish(int unit);

    SuffixLookup _Suffix;
    double _CoinsUpdate = 0;
    int _CoinsUnit = 0;
    std::string _CoinsText = "0";
    double _CocaUpdate = 0;
    int _CocaUnit = 0;
    std::string _CocaText = "0";
    StringFast _StringFast{32};
};

}  // namespace mm
