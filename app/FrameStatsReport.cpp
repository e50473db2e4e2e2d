/*
 * Adds up the renderer's per-frame counts until a second has gathered, logs the averages, then
 * restarts from zero without carrying leftover time over.
 */
#include "app/FrameStatsReport.h"

#include "engine/core/Log.h"

namespace mm {

void FrameStatsReport::AddFrame(const FrameStats& frame, float unscaledSeconds) {
    _Sum.drawCalls += frame.drawCalls;
    _Sum.triangles += frame.triangles;
    _Sum.uploads += frame.uploads;
    _Sum.uploadBytes += frame.uploadBytes;
    ++_Frames;
    _Seconds += unscaledSeconds;
    if (_Seconds < 1 - 1e-4f) return;  // sixty frames of 1/60 s make a second
    // A double divisor keeps the fraction: 90 draw calls over 60 frames give 1.5.
    double n = _Frames;
    Log::Info(
        "[Stats] {} frames in {:.2f} s; per frame {:.1f} draw calls, {:.0f} triangles, {:.1f} uploads "
        "({:.1f} KB)",
        _Frames, _Seconds, _Sum.drawCalls / n, _Sum.triangles / n, _Sum.uploads / n,
        _Sum.uploadBytes / n / 1024);
    *this = {};
}

}  // namespace mm
