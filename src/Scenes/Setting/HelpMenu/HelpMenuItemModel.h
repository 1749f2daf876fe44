#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/TutorialContentsData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Scenes::Setting::HelpMenu {

enum class HelpMenuItemType { category = 0, title = 1 };

// One row of the help list: a category bar, or an article's title with its pages.
struct HelpMenuItemModel : Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
    HelpMenuItemType Type = HelpMenuItemType::category;
    std::string LabelText;
    std::vector<Zavel::Common::Network::Http::Protocol::TutorialContentsData> Contents;
    bool IsCategory = true;
};

}  // namespace Zavel::Scenes::Setting::HelpMenu
