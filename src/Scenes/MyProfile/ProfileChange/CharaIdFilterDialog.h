#pragma once

#include <functional>

#include "Scenes/MyProfile/ProfileChange/CharaIdFilterButtonData.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// The change popups' choice of characters in a three-column grid of toggles. All stays
// exclusive: on, every other entry is off; the last other entry off turns it back on. OK hands
// back the edited copies; Cancel drops them.
class CharaIdFilterDialog {
public:
    static void Open(const CharaIdFilter& filterTypeList,
                     std::function<void(const CharaIdFilter&)> resultCallback);
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
