#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Zavel::Scenes::Mission {

// The character filter's own entries: every character, and those without an entry of their own.
struct MissionDefine {
    static constexpr const char* FilterCategoryAll = "all";
    static constexpr const char* FilterCategoryEtc = "etc";
    static constexpr int FilterButtonIndexAll = 0;
};

// One button of the character filter: a character id, "all" or "etc".
struct MissionFilterState {
    std::string Key;
    std::string Text;
    bool IsSelected = false;
};

// The first entry of that key, or null.
inline const MissionFilterState* FindFilterEntry(const std::vector<MissionFilterState>& filter,
                                                 const std::string& key) {
    const auto at = std::find_if(filter.begin(), filter.end(),
                                 [&key](const MissionFilterState& s) { return s.Key == key; });
    return at == filter.end() ? nullptr : &*at;
}

}  // namespace Zavel::Scenes::Mission
