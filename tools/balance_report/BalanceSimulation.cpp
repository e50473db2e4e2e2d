/*
 * Plays the game's economy in steps of one second, without a scene, and records when car and
 * player levels are first reached. Run owns the clock and the box timer; Player holds the board,
 * coins and prices and writes times into the result it was given. A step takes a box, buys at most
 * one car, merges, makes room if stuck and then earns, so coins earned in one second are spent in
 * the next at the earliest. The board must stay sorted, highest car first, because merging,
 * trashing and earning rely on it.
 */
#include "tools/balance_report/BalanceSimulation.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mm {

// Each unit is a factor of a thousand: 2.5 with unit 2 is 2,500,000.
double BalanceSimulation::Plain(double value, int unit) {
    return value * std::pow(1000.0, unit);
}

namespace {

class Player {
public:
    Player(const GameData& data, BalanceSimulationResult& result) : _Data(data), _Result(result) {
        // Plain numbers per car level, index = level; the price is the next purchase's.
        _Profit.assign(static_cast<size_t>(data.ItemNodes.GetMaxLevel() + 1), 0);
        _Price = _Profit;
        for (const ItemNodeData& car : data.ItemNodes._ItemNodeDatas) {
            _Profit[static_cast<size_t>(car.Level)] =
                BalanceSimulation::Plain(car.ProfitPerSec, car.ProfitPerSecUnit);
            _Price[static_cast<size_t>(car.Level)] = BalanceSimulation::Plain(car.Prices, car.PricesUnit);
        }
        // Level 1 is where play starts, so it counts as reached at second 0.
        _Result.CarLevelReached[1] = 0;
        _Result.PlayerLevelReached[1] = 0;
    }

    bool IsDone() const { return _TopCar >= _Data.ItemNodes.GetMaxLevel(); }

    // Returns whether the charged tap box was used (it stays charged while the board is full).
    bool Step(double now, bool isBoxReady) {
        _Now = now;
        const bool isBoxUsed = isBoxReady && HasRoom();
        if (isBoxUsed) Add(_Data.RandomTouchBox.GetRandomItemLevel(_Level));
        Buy();
        MergeAll();
        if (!HasRoom() && !CanMerge()) _Board.pop_back();  // sorted: the lowest car goes to the trash
        Earn();
        return isBoxUsed;
    }

private:
    bool HasRoom() const {
        return static_cast<int>(_Board.size()) < _Data.Levels.GetMaxItemWithLevel(_Level);
    }

    void Add(int carLevel) {
        _Board.push_back(carLevel);
        // Sorting puts equal cars side by side, which lets adjacent_find spot a pair.
        std::sort(_Board.begin(), _Board.end(), std::greater<>());
    }

    bool CanMerge() const { return std::adjacent_find(_Board.begin(), _Board.end()) != _Board.end(); }

    // The highest car level the shop sells for coins right now, if it is affordable.
    void Buy() {
        if (!HasRoom()) return;
        const int topForCoins = _Data.ItemNodes.GetDataItemWithLevel(_TopCar)->BuyFromLevel;
        // Searches downwards and stops at the first affordable car; if none is, the coins are
        // kept.
        for (int level = std::min(topForCoins, _TopCar); level >= 1; --level) {
            double& price = _Price[static_cast<size_t>(level)];
            if (price <= _Coins) {
                _Coins -= price;
                // price is a reference, so the raise lasts: at 100 with a coefficient of 1.1 the
                // next one costs 110.
                price *= _Data.ItemNodes.GetDataItemWithLevel(level)->PricesCoefficient;
                Add(level);
                return;
            }
        }
    }

    void MergeAll() {
        const int maxCar = _Data.ItemNodes.GetMaxLevel();
        // Searches afresh after each merge, because Add changes the vector and may form a new
        // pair: 3, 2, 2 becomes 3, 3 and then 4.
        for (auto pair = std::adjacent_find(_Board.begin(), _Board.end()); pair != _Board.end();
             pair = std::adjacent_find(_Board.begin(), _Board.end())) {
            const int made = *pair + 1;
            if (made > maxCar) break;
            _Board.erase(pair, pair + 2);
            Add(made);
            if (_Result.FirstMergeSeconds < 0) _Result.FirstMergeSeconds = _Now;
            if (made > _TopCar) {
                _TopCar = made;
                _Result.CarLevelReached.emplace(made, _Now);
            }
            GainExp(_Data.ItemNodes.GetDataItemWithLevel(made)->Exp);
        }
    }

    void GainExp(int exp) {
        if (_Level >= _Data.Levels.GetMaxLevel()) return;
        _Exp += exp;
        const int needed = _Data.Levels.GetExpWithLevel(_Level);
        if (_Exp < needed) return;
        // The surplus carries over: 13 points with 10 needed leave 3. One call raises the level
        // once at most.
        _Exp -= needed;
        ++_Level;
        _Result.PlayerLevelReached.emplace(_Level, _Now);
    }

    void Earn() {
        // The cars in play are the first ones on the board, hence the best earners.
        const int places =
            std::min(_Data.Levels.GetMaxItemInPlayWithLevel(_Level), static_cast<int>(_Board.size()));
        for (int i = 0; i < places; ++i)
            _Coins += _Profit[static_cast<size_t>(_Board[static_cast<size_t>(i)])];
    }

    const GameData& _Data;
    BalanceSimulationResult& _Result;
    std::vector<int> _Board;  // car levels, highest first
    std::vector<double> _Profit;
    std::vector<double> _Price;
    double _Coins = 0;
    double _Now = 0;
    int _TopCar = 1;
    int _Level = 1;
    int _Exp = 0;
};

}  // namespace

BalanceSimulationResult BalanceSimulation::Run(const GameData& data,
                                               const BalanceSimulationSettings& settings) {
    // A fixed seed makes the box levels repeatable for the same data and settings.
    Random::Seed(settings.Seed);
    BalanceSimulationResult result;
    Player player(data, result);
    double nextBox = 0;
    for (double now = 0; now < settings.MaxSeconds && !player.IsDone(); now += 1) {
        // The interval counts from the moment a box is used, so waiting on a full board delays the
        // next one. The first is ready at second 0.
        if (player.Step(now, now >= nextBox)) nextBox = now + settings.BoxIntervalSeconds;
    }
    return result;
}

}  // namespace mm
