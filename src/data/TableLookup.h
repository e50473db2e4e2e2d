#pragma once
// The two scans every data table is built on: the first row that matches wins, and weighted draws
// over a row's weights with the project's one random generator.

#include "engine/core/Random.h"

#include <vector>

namespace mm {

template <class Row, class Predicate>
const Row* FindFirst(const std::vector<Row>& rows, Predicate matches) {
    for (const Row& row : rows) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

enum class DrawStop {
    // Stop at the first running sum >= r: the first row gets one chance more than its weight, the
    // last one fewer (wheel of luck and bonus).
    AtOrAbove,
    // Stop at the first running sum > r: every row gets exactly its weight (reward boxes).
    Above,
};

// r is uniform in [0, sum of weights); returns the index of the row where the running sum stops,
// or -1 when no row qualifies (no rows, or only zero weights with DrawStop::Above).
template <class Row, class WeightOf>
int DrawWeightedIndex(const std::vector<Row>& rows, WeightOf weightOf, DrawStop stop) {
    int total = 0;
    for (const Row& row : rows) total += weightOf(row);
    const int r = Random::Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += weightOf(rows[i]);
        if (stop == DrawStop::AtOrAbove ? sum >= r : sum > r) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace mm
