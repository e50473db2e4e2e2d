#include "src/features/message/SaveFailureAlert.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/settings/ApplicationLanguage.h"

namespace mm {

void SaveFailureAlert::Update() {
    if (_IsTold || !IsInstance() || !PlayerPrefs::IsSaveFailing()) return;
    // The message box lives on the merge board only; elsewhere the alert waits for it.
    if (!MessageManager::Instance()) return;
    _IsTold = true;
    MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_cannot_save);
}

}  // namespace mm
