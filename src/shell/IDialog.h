#pragma once
// IDialog: a feature popup. ApplicationManager keeps at most one open: registering a new one
// closes the one before.

namespace mm {

class IDialog {
public:
    virtual ~IDialog() = default;
    // Close.
    virtual void DisableHud() = 0;
    // Open.
    virtual void EnableHud() = 0;
};

}  // namespace mm
