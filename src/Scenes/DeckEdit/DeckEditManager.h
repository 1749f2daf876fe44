#pragma once

#include <map>
#include <optional>

#include "Common/Utility/DateTime.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/DeckEdit/DeckEditFinishData.h"
#include "Scenes/DeckEdit/DeckEditVisitTimeSaveData.h"

namespace Zavel::Scenes::DeckEdit {

// The open deck edit scene's option, finish data and the views' visit times, which decide the
// lists' NEW marks. Scene-wide: made while the scene loads, saved and dropped when it ends.
class DeckEditManager {
public:
    using DateTime = Zavel::Common::Utility::DateTime;

    static DeckEditManager& Instance();
    // Saves the visit times and drops the instance.
    static void Destroy();

    void InitWith(const DeckEditDisplayOption& option);
    DateTime GetVisitTime(SettingViewType view) const;
    // The view is being left now.
    void UpdateVisitTime(SettingViewType view);

    DeckEditDisplayOption displayOption;
    DeckEditFinishData finishData{DeckEditDisplayOption::Create()};

private:
    DeckEditManager();

    std::map<SettingViewType, DateTime> visitTimes;
    DeckEditVisitTimeSaveData visitTimeSaveData;
};

}  // namespace Zavel::Scenes::DeckEdit
