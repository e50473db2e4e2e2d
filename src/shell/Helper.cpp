#include "src/shell/Helper.h"

#include "engine/core/Log.h"

#include <cmath>

namespace mm {

namespace {

template <class T>
void DownNormalise(T& value, int& unit) {
    while (value < 1000 && unit > 0) {
        value *= 1000;
        --unit;
    }
}

// -1, 0 or 1 as the first amount is smaller than, equal to or larger than the second. Both are
// brought to a magnitude in [1, 1000) first, so amounts in any form compare exactly.
int Compare(double value1, int unit1, double value2, int unit2) {
    auto sign = [](double v) { return (v > 0) - (v < 0); };
    if (sign(value1) != sign(value2)) return sign(value1) < sign(value2) ? -1 : 1;
    if (value1 == 0) return 0;
    auto scale = [](double& magnitude, int& unit) {
        while (magnitude >= 1000 && std::isfinite(magnitude)) {
            magnitude /= 1000;
            ++unit;
        }
        while (magnitude < 1) {
            magnitude *= 1000;
            --unit;
        }
    };
    double m1 = std::fabs(value1), m2 = std::fabs(value2);
    scale(m1, unit1);
    scale(m2, unit2);
    int order = unit1 != unit2 ? (unit1 < unit2 ? -1 : 1) : (m1 < m2 ? -1 : (m1 > m2 ? 1 : 0));
    return value1 > 0 ? order : -order;
}

}  // namespace

void Helper::FixNumber(double& value, int& unit) {
    DownNormalise(value, unit);
}

void Helper::FixNumber(float& value, int& unit) {
    DownNormalise(value, unit);
}

int Helper::FixUnit(double& value, int& unit) {
    // An infinite value would never get smaller.
    while (value > 1000 && std::isfinite(value)) {
        value /= 1000;
        ++unit;
    }
    return unit;
}

void Helper::AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
    if (unitAdd < unit) {
        value += std::pow(0.001, unit - unitAdd) * valueAdd * times;
    } else {
        value = valueAdd * times + value * std::pow(0.001, unitAdd - unit);
        unit = unitAdd;
    }
    FixUnit(value, unit);
}

void Helper::MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                        int& unitOut) {
    int difference = unit - unitMinus;
    if (difference < 0) {
        // A subtrahend written in a larger unit is larger, unless it is not normalised
        // (0.5 in unit 1 from 800 in unit 0 leaves 300).
        double inUnit = valueMinus * std::pow(1000.0, -difference);
        if (inUnit > value) {
            Log::Error("[Minus] Error minus.");
            value = 0;
            unit = 0;
        } else {
            value -= inUnit;
        }
    } else if (difference <= 5) {
        value -= std::pow(0.001, difference) * valueMinus;
    }
    if (value < 0) {
        value = 0;
        unit = 0;
    }
    DownNormalise(value, unit);
    FixUnit(value, unit);
    valueOut = value;
    unitOut = unit;
}

void Helper::GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                  double coinExchange, int coinExchangeUnit) {
    coins = exchange * coinExchange;
    unit = unitExchange + coinExchangeUnit;
    FixUnit(coins, unit);
}

void Helper::GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                           int& unitOut) {
    if (valueIn == 0) {
        Log::Error("[Helper] Ratio of an amount to zero, taken as 0.");
        valueOut = 0;
        unitOut = 0;
        return;
    }
    valueOut = coins / valueIn;
    unitOut = unit - unitIn;
    // A ratio below one unit is a fraction of plain units.
    if (unitOut < 0) {
        valueOut *= std::pow(0.001, -unitOut);
        unitOut = 0;
    }
    DownNormalise(valueOut, unitOut);
}

bool Helper::IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    return Compare(valueSmaller, unitSmaller, valueBigger, unitBigger) <= 0;
}

bool Helper::IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    return Compare(valueBigger, unitBigger, valueSmaller, unitSmaller) < 0;
}

}  // namespace mm
