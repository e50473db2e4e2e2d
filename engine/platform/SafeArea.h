#pragma once
// SafeArea: the part of the screen that notches, rounded corners and system bars leave free.
// Desktop and headless runs have none unless configured (--safe-area-top 88 and friends), so a
// notch can be tried without a phone.

namespace mm {

struct SafeAreaInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const SafeAreaInsets&) const = default;
};

// Screen pixels with the origin at the bottom left, y up (the way the UI places things).
struct SafeAreaRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SafeAreaRect&) const = default;
};

class SafeArea {
public:
    static const SafeAreaInsets& Insets() { return _Insets; }
    // Negative insets are taken as 0.
    static void SetInsets(const SafeAreaInsets& insets);
    // The free area of a screen of the given size; never negative, even for insets larger than it.
    static SafeAreaRect Area(int screenWidth, int screenHeight);

private:
    static inline SafeAreaInsets _Insets;
};

}  // namespace mm
