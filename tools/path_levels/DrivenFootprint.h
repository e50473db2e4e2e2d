#pragma once
// DrivenFootprint: routes checked as the game drives them. A drawn route becomes the line
// through its cells' centres, ending in the middle of the bay; when the finger lifts every car
// follows its line at the cars' speed, all leaving together, and turns towards each new leg over
// the look time. Along the way a car's collider footprint, grown by the contact margin, must
// stay clear of every other car's and, unless the car is a truck, of every obstacle; at the end
// it must stand wholly inside its bay's painted frame.

#include "tools/path_levels/RoutePlan.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace mm {

// One car's drive sampled every `sampleSeconds` after the finger lifts: where its footprint may
// be at each sample, and where it rests for good at the end.
class DrivenTrack {
public:
    static constexpr float kFineSampleSeconds = 0.005f;  // the car moves 2.5 cm between samples

    DrivenTrack(const PathLevelData& level, size_t carIndex, const PathRoute& route,
                float sampleSeconds = kFineSampleSeconds);
    ~DrivenTrack();
    DrivenTrack(DrivenTrack&&) noexcept;

    // When this car first touches `other` (sampled alike), if ever.
    std::optional<float> FirstContact(const DrivenTrack& other) const;
    // When the car (unless it is a truck) first touches an obstacle, if ever.
    std::optional<float> FirstObstacleContact(const PathLevelData& level) const;
    glm::vec2 CentreAt(float seconds) const;
    // The parked car stands wholly inside the frame of the bay centred on `bay`.
    bool IsParkedInside(glm::vec2 bay) const;

private:
    struct Sample;
    const Sample& SampleAt(size_t index) const;

    float _SampleSeconds;
    bool _IsTruck;
    std::vector<Sample> _Samples;
};

// Empty when the driven routes (one per car, each already drivable) never bring a car's
// footprint onto another car or an obstacle and leave every car inside its bay; otherwise the
// first fault found, with the moment it happens.
std::string CheckDrivenFootprints(const PathLevelData& level, const std::vector<PathRoute>& routes);

}  // namespace mm
