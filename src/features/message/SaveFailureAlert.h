#pragma once
// SaveFailureAlert: tells the player once a session, in the message box on the merge board, that
// progress cannot be stored right now (a full disk or a read-only data folder). The store keeps
// the changes in memory and retries by itself; this only makes the failure visible.
//
// One per process: the start scene creates it persistent, so a return to the board does not
// tell again; copies that later scenes bring give way (Singleton).

#include "src/shell/Singleton.h"

namespace mm {

class SaveFailureAlert : public Singleton<SaveFailureAlert> {
public:
    void Update() override;

    bool IsTold() const { return _IsTold; }

private:
    bool _IsTold = false;
};

}  // namespace mm
