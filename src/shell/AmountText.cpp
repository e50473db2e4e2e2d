/*
 * Formats amounts through one shared builder and keeps the last coin and coca texts for reuse.
 * Each conversion clears the builder, appends the number and ends in Finish, which adds the
 * suffix. The cached getters compare against the value last formatted, not the value last asked
 * for.
 */
#include "src/shell/AmountText.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace mm {

AmountText::AmountText(SuffixLookup suffix) : _Suffix(std::move(suffix)) {}

std::string AmountText::Finish(int unit) {
    // Unit 1 takes the suffix at index 0, unit 2 the one at index 1; unit 0 and below print the
    // bare number.
    if (unit >= 1 && _Suffix) _StringFast.Append(_Suffix(unit - 1));
    return _StringFast.ToString();
}

std::string AmountText::AppendFromUnit(double value, int unit, bool _needFloat) {
    _StringFast.Clear();
    // 12.3456 with unit 1 gives "12.346" before the suffix, while unit 0 never shows decimals
    // here, even with _needFloat.
    if (unit != 0 && _needFloat)
        _StringFast.Append(fmt::format("{:.3f}", value));
    else
        _StringFast.Append(value);
    return Finish(unit);
}

std::string AmountText::AppendFromUnit(float value, int unit) {
    _StringFast.Clear().Append(value);
    return Finish(unit);
}

std::string AmountText::AppendFromUnit(int value, int unit) {
    _StringFast.Clear().Append(value);
    return Finish(unit);
}

std::string AmountText::GetUnit(int unit) const {
    return _Suffix ? _Suffix(unit) : std::string();
}

const std::string& AmountText::GetPlayerCoinsText(double value, int unit) {
    // Small steps add up because _CoinsUpdate moves only on a rebuild: after 5.0000, the amounts
    // 5.0003, 5.0006 and 5.0009 reuse the text and 5.0012 rebuilds it.
    if (unit == _CoinsUnit && std::fabs(value - _CoinsUpdate) < static_cast<double>(0.001f))
        return _CoinsText;
    _CoinsText = AppendFromUnit(value, unit, true);
    _CoinsUpdate = value;
    _CoinsUnit = unit;
    // The reference points at the cached member, so its text changes with the next rebuild; copy
    // it to keep it.
    return _CoinsText;
}

const std::string& AmountText::GetPlayerCocaText(double value, int unit) {
    Log::Info("GetPlayerCocaText=> value:{} unit:{}", value, unit);
    // Compared as printed: 12.3 and 12.9 print differently although their whole parts match.
    if (unit == _CocaUnit && std::nearbyint(value) == std::nearbyint(_CocaUpdate)) return _CocaText;
    _CocaText = AppendFromUnit(value, unit, false);
    _CocaUpdate = value;
    _CocaUnit = unit;
    return _CocaText;
}

}  // namespace mm
