/*
 * Keeps the process-wide driver and the state that outlasts it: the master volume and a generation
 * number. Driver() opens an output on demand, with the silent driver as fallback, and both ways of
 * opening meet in Open(driver). That one closes the previous output, installs the new one and
 * brings it in line with the current volume and pause state, after which pause events keep it up
 * to date.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAlDriver.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace mm {

void AudioDevice::Open() {
    if (_Driver) return;  // reopening would orphan every clip loaded so far
    std::string error;
    std::unique_ptr<AudioDriver> driver = OpenAlDriver::Open(error);
    if (driver) {
        Log::Info("[Audio] Sound device {}", driver->Name());
    } else {
        Log::Warning("[Audio] Sound is off: {}", error);
        driver = std::make_unique<SilentAudioDriver>();
    }
    Open(std::move(driver));
}

void AudioDevice::Open(std::unique_ptr<AudioDriver> driver) {
    // Closing first also removes the pause handler, so the Add below does not register it a second
    // time.
    Close();
    _Driver = std::move(driver);
    _IsSilent = dynamic_cast<SilentAudioDriver*>(_Driver.get()) != nullptr;
    // Close counts up as well: a first Open gives 1, replacing that output gives 3 (2 in Close, 3
    // here). Handles stored with generation 1 then no longer match.
    ++_Generation;
    _Driver->SetMasterGain(_MasterVolume);
    // The event reports changes, so a driver opened during a pause has to be told here.
    if (Application::IsPaused()) _Driver->SetPaused(true);
    Application::PauseChanged().Add(Event<bool>::Handler::From(&AudioDevice::OnPauseChanged));
}

void AudioDevice::Close() {
    if (!_Driver) return;
    Application::PauseChanged().Remove(Event<bool>::Handler::From(&AudioDevice::OnPauseChanged));
    _Driver.reset();
    _IsSilent = false;
    ++_Generation;
}

AudioDriver& AudioDevice::Driver() {
    if (!_Driver) Open();
    return *_Driver;
}

void AudioDevice::SetMasterVolume(float volume) {
    _MasterVolume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as silence
    if (_Driver) _Driver->SetMasterGain(_MasterVolume);
}

void AudioDevice::OnPauseChanged(bool paused) {
    if (_Driver) _Driver->SetPaused(paused);
}

}  // namespace mm
