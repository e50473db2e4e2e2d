#pragma once
// FrameStatsReport: `--stats` logs what the renderer did, once a second of frame time — frames,
// and per frame the draw calls, triangles and uploads (count and bytes) averaged over that second.

#include "engine/render/RenderSystem.h"

namespace mm {

class FrameStatsReport {
public:
    // After each frame; logs when a second of unscaled time has gathered.
    void AddFrame(const FrameStats& frame, float unscaledSeconds);

private:
    FrameStats _Sum;
    int _Frames = 0;
    float _Seconds = 0;
};

}  // namespace mm
