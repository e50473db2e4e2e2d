#pragma once
// AudioDevice: the one sound output of the process. Open() takes the default device; without
// one it says so in one log line and carries on with the silent driver, so a machine without a
// sound card runs the game unchanged. Opened on first use when nobody opened it. While the app
// is paused the output holds still.
//
// Close it after the last clip and source are gone (after Runtime::Shutdown); a clip or source
// that outlives its output plays nothing rather than touching a closed device.

#include "engine/audio/AudioDriver.h"

#include <cstdint>
#include <memory>

namespace mm {

class AudioDevice {
public:
    // Does nothing when an output is open already.
    static void Open();
    // Replaces the output with `driver` (the silent one in tests that need a fake clock).
    static void Open(std::unique_ptr<AudioDriver> driver);
    static void Close();
    static bool IsOpen() { return _Driver != nullptr; }
    static bool IsSilent() { return _IsSilent; }

    static AudioDriver& Driver();
    // Changes at every Open: buffers and voices made under another generation are gone.
    static uint64_t Generation() { return _Generation; }

    // Gain applied over every source, 0..1; kept across Close/Open.
    static float MasterVolume() { return _MasterVolume; }
    static void SetMasterVolume(float volume);

private:
    static void OnPauseChanged(bool paused);

    static inline std::unique_ptr<AudioDriver> _Driver;
    static inline bool _IsSilent = false;
    static inline uint64_t _Generation = 0;
    static inline float _MasterVolume = 1;
};

}  // namespace mm
