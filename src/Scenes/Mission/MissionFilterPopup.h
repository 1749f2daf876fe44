#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Scenes/Mission/MissionDefine.h"

namespace Zavel::Scenes::Mission {

// The character filter: a three-column grid of toggle buttons, "all" first and "etc" last.
// "all" and the characters exclude each other, and nothing chosen means "all".
class MissionFilterPopup {
public:
    using CloseCallback = std::function<void(std::optional<std::vector<MissionFilterState>>)>;

    // `closeCallback` receives the new filter after OK and nothing after cancel; the given list
    // is never changed.
    static void Open(const std::vector<MissionFilterState>& filterStateList,
                     CloseCallback closeCallback);
    // The popup's own copy: "all" added at the front (chosen) and "etc" at the end (not chosen)
    // when missing.
    static std::vector<MissionFilterState> WithOwnEntries(
        const std::vector<MissionFilterState>& filterStateList);
};

}  // namespace Zavel::Scenes::Mission
