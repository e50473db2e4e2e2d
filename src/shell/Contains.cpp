/*
 * Reads and writes the sound and music switches in the preference store.
 */
#include "src/shell/Contains.h"

#include "engine/storage/PlayerPrefs.h"

namespace mm {

bool Contains::IsMusicOn() {
    // The 1 is the default for a missing key; any stored number other than 1 reads as off.
    return PlayerPrefs::GetInt("IsMusicOn", 1) == 1;
}
void Contains::SetIsMusicOn(bool on) {
    PlayerPrefs::SetInt("IsMusicOn", on ? 1 : 0);
}
bool Contains::IsSoundOn() {
    return PlayerPrefs::GetInt("IsSoundOn", 1) == 1;
}
void Contains::SetIsSoundOn(bool on) {
    PlayerPrefs::SetInt("IsSoundOn", on ? 1 : 0);
}

}  // namespace mm
