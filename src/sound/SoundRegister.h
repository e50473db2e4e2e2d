#pragma once
// SoundRegister: a scene component that contributes clips to the sound manager while it is
// active; with IsAutomaticClear it takes them back when it becomes inactive.

#include "engine/core/Component.h"
#include "src/sound/SoundProperties.h"

#include <string>
#include <vector>

namespace mm {

class SoundRegister : public Component {
public:
    std::vector<SoundProperties> soundItems;
    std::vector<MusicProperties> musicItems;
    bool IsAutomaticClear = false;

    // Fills the items with "<folder>/<key>.wav" for every sound and music id; a missing file
    // is logged by the clip loader and left out. Returns how many clips were loaded. Clips come
    // from the process's clip library: a register built again reads no file again.
    int LoadItems(const std::string& folder);
    // Reads the files LoadItems(folder) will want, on the calling thread (a scene's loading work).
    static void Prefetch(const std::string& folder);
    // Removes every item from the sound manager.
    void Clear();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
