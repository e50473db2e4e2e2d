// Triangles of the art built in code: every designed car level and every board prop, with the
// time it takes to build them. The triangle counters are what a frame submits per copy drawn.

#include "src/art/BoardProps.h"
#include "src/art/CarModel.h"
#include "src/art/CarStyle.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace mm {
namespace {

// Arg 0: the car level; arg 1: the detail (0 full, 1 board, 2 see-through on the board).
void BM_CarMesh(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    auto detail = static_cast<MeshDetail>(state.range(1));
    int triangles = 0;
    for (auto _ : state) triangles = BuildCarMesh(level, detail)->TriangleCount();
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_CarMesh)
    ->ArgsProduct({benchmark::CreateDenseRange(1, CarStyle::kDesignedLevels, 1), {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// At the full detail and at the board's.
void BM_Prop(benchmark::State& state, const std::function<std::shared_ptr<Mesh>(MeshDetail)>& build) {
    int triangles = 0, boardTriangles = 0;
    for (auto _ : state) {
        triangles = build(MeshDetail::Full)->TriangleCount();
        boardTriangles = build(MeshDetail::Board)->TriangleCount();
    }
    state.counters["triangles"] = triangles;
    state.counters["board_triangles"] = boardTriangles;
}
BENCHMARK_CAPTURE(BM_Prop, random_box,
                  [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::RandomBox, d); });
BENCHMARK_CAPTURE(BM_Prop, reward_box,
                  [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::RewardBox, d); });
BENCHMARK_CAPTURE(BM_Prop, shop_box, [](MeshDetail d) { return BuildBoxMesh(BoxEnums::BoxId::ShopBox, d); });
BENCHMARK_CAPTURE(BM_Prop, parking_cell, [](MeshDetail d) { return BuildParkingCellMesh(d); });
BENCHMARK_CAPTURE(BM_Prop, trash_can, [](MeshDetail d) { return BuildTrashCanMesh(d); });
BENCHMARK_CAPTURE(BM_Prop, track_piece_4, [](MeshDetail d) { return BuildTrackPieceMesh(4, d); });
BENCHMARK_CAPTURE(BM_Prop, finish_line, [](MeshDetail d) { return BuildFinishLineMesh(d); });
BENCHMARK_CAPTURE(BM_Prop, drop_zone, [](MeshDetail d) { return BuildDropZoneMesh(1.1f, d); });

}  // namespace
}  // namespace mm
