#pragma once
// SkipSplash: the hook that stops a platform start-up splash at once. Our platform shows no
// splash, so there is nothing to stop; the hook stays so the start-up order reads the same.

namespace mm {

class SkipSplash {
public:
    static void BeforeSplashScreen() {}
};

}  // namespace mm
