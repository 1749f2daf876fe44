#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/GachaHistoryResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryListController.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::GachaHistory {

// The gacha history page: a first page of 15 draws, then 50 more at each drag past the end,
// one request at a time, until the server answers an empty page.
class GachaHistoryController : public SettingViewControllerBase {
public:
    static constexpr int firstListSize = 15;
    static constexpr int nextListSize = 50;

    // Asks for the first page; a failed request opens nothing and calls `onBack`. The page is
    // handed to `onCreate` once its list can draw.
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    void Initialize(const Zavel::Common::Network::Http::Protocol::GachaHistoryResponse& response,
                    OnViewCreated onReady, std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_004"; }
    SettingViewType GetViewType() const override { return SettingViewType::GachaHistory; }
    void OnBackToPrevious() override;

    bool HasGotAll() const { return hasGotAll; }
    bool IsFetching() const { return routineGetNextData; }

    // Template.
    engine::Ref<GachaHistoryListController> gachaHistoryList;
    engine::Ref<engine::SceneObject> noHistoryObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> attentionLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> attentionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noHistoryText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task waitUntilReady(OnViewCreated onReady);
    void onScrollEndPositionPresentList();
    engine::Task getNextData();

    // Set while a page request runs: one at a time.
    bool routineGetNextData = false;
    bool hasGotAll = false;
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::GachaHistory
