#pragma once
// Vibration: a short buzz of the device. Desktop and headless runs have no motor and log the
// request instead, so tests can see that the game asked for it.

namespace mm {

class Vibration {
public:
    static void Vibrate(int milliseconds);
};

}  // namespace mm
