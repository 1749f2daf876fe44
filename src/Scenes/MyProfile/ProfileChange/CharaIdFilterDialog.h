#pragma once

#include <functional>

#include "Scenes/MyProfile/ProfileChange/CharaIdFilterButtonData.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// The change popups' choice of characters in a three-column grid of toggles. All stays
// exclusive: on, every other entry is off; the last other entry off turns it back on. OK hands
// back the edited copies; Cancel drops them. `closedCallback` runs once the dialog has gone
// either way, or when it could not be made.
class CharaIdFilterDialog {
public:
    static void Open(const CharaIdFilter& filterTypeList,
                     std::function<void(const CharaIdFilter&)> resultCallback,
                     std::function<void()> closedCallback);
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
