#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Common/Network/Http/Protocol/Data/MissionCategory.h"
#include "Common/Network/Http/Protocol/Data/MissionCategoryData.h"
#include "Common/Network/Http/Protocol/Data/MissionResultCode.h"
#include "Scenes/Mission/MissionDefine.h"
#include "Scenes/Mission/MissionListController.h"
#include "Scenes/Mission/MissionTabController.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol {
struct MissionListAllResponse;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::Popup {
class ContentsWrapPopup;
}

namespace Zavel::Scenes::Mission {

// What the mission popup tells its opener when it closes.
struct MissionResultData {
    int CompleteMissionCount = 0;
};

// The missions by category on tabs, each tab with the count of rewards ready; rewards are
// received one by one or all of a tab at once, and the character tab narrows to chosen
// characters. The server decides every count; the popup shows its answers.
class MissionPopup : public engine::Component {
public:
    using MissionCategory = Zavel::Common::Network::Http::Protocol::Data::MissionCategory;
    using MissionCategoryData = Zavel::Common::Network::Http::Protocol::Data::MissionCategoryData;
    using MissionResultCode = Zavel::Common::Network::Http::Protocol::Data::MissionResultCode;

    // Asks for every category and opens on a successful answer; another answer opens nothing
    // and `closeCallback` never runs.
    static void Open(std::function<void(const MissionResultData&)> closeCallback);

    // The lists are ready and the first tab is shown.
    bool IsOpen() const { return opened; }
    MissionCategory CurrentCategory() const { return currentCategory; }
    MissionListController* ListOf(MissionCategory category) const;
    MissionTabController* TabBar() const { return tabController.Get(); }
    // The ready rewards of a category as its tab counts them (the character filter applied).
    int GetCompleteMissionCount(MissionCategory category) const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonAllAcceptance;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonClose;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonFilter;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textMissionEmpty;
    engine::Ref<engine::SceneObject> objTimeLimit;
    engine::Ref<MissionTabController> tabControllerWithoutEvent;
    engine::Ref<MissionTabController> tabControllerWithEvent;
    engine::Ref<engine::SceneObject> objListBase;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    using ListAllResponse = Zavel::Common::Network::Http::Protocol::MissionListAllResponse;

    void init(const ListAllResponse& response,
              std::function<void(const MissionResultData&)> closeCallback);
    engine::Task waitForLists();
    void onChangeCategoryTab(MissionCategory target);
    void updateTabBadgeCount();
    void updateEmptyAndReceiveAll(MissionCategory category);
    void onItemGet(const MissionItemModel& model);
    void receiveAll();
    void showResult(MissionResultCode code, std::function<void()> onOk);
    void applyMissionData(MissionCategory category,
                          const std::vector<MissionCategoryData>& missionData);
    void updateMission(MissionCategory category);
    void openFilter();
    void close();

    std::function<void(const MissionResultData&)> closeCallback;
    engine::Ref<MissionTabController> tabController;
    MissionCategory currentCategory = MissionCategory::Daily;
    std::vector<MissionCategory> categories;
    std::map<MissionCategory, engine::Ref<MissionListController>> eachMissionListControllers;
    std::map<MissionCategory, MissionCategoryData> dictMissionCategoryData;
    std::vector<MissionFilterState> filterStateList;
    engine::Ref<Common::Popup::ContentsWrapPopup> popupImpl;
    bool opened = false;
};

}  // namespace Zavel::Scenes::Mission
