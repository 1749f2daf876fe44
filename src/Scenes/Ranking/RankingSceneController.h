#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/RankingCharaGroupData.h"
#include "Common/Network/Http/Protocol/Data/RankingType.h"
#include "Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "Common/SingletonComponent.h"
#include "Common/Utility/DateTime.h"
#include "Scenes/Ranking/ViewType.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Ranking {

class RankingSceneDataPack;
namespace UI {
class RankingTopView;
}

// Owns the Ranking scene's views and switches between them, and holds the "ranking/listAll"
// answer they are drawn from, renewed at most once per 30 s.
class RankingSceneController : public Zavel::Common::SingletonComponent<RankingSceneController> {
public:
    using RankingListAllResponse = Zavel::Common::Network::Http::Protocol::RankingListAllResponse;
    using RankingType = Zavel::Common::Network::Http::Protocol::Data::RankingType;
    using RankingCharaGroupData =
        Zavel::Common::Network::Http::Protocol::Data::RankingCharaGroupData;
    static constexpr std::int64_t RankingRefreshWaitMilliseconds = 30 * 1000;

    void OnCreate() override;
    // Makes the top view under `objContentsMenu` from its loaded template.
    void LoadResources(std::shared_ptr<RankingSceneDataPack> dataPack,
                       engine::SceneObject& topViewObject);
    void Init();
    void RefreshRankingData();
    // Asks for one ranking's players and shows them over the hidden top view; one opening
    // at a time.
    void OpenDetailView(std::string titleText, std::string rankingPeriodId,
                        std::string rankingCharaGroupId);
    // The finished rankings of one kind over the hidden top view, and from a normal one the
    // periods of its character group over the hidden history; one opening at a time.
    void OpenHistoryView(RankingType type);
    void OpenCharaHistoryView(const RankingCharaGroupData& charaGroupData);
    // To the character gacha, whose way back reloads this scene from a fresh listing with the
    // same way out.
    void ToGachaScene();
    // The pick-up notice, or the dialog that no normal ranking runs.
    void OpenNoticePickupPopup();
    // From the detail or history view back to the top view, from a character's history back
    // to the history; from the top view out of the scene.
    void OnClickFooterBackButton();

    // The answer lists at least one ranking of that kind.
    static bool IsOpenRanking(const RankingListAllResponse& response,
                              RankingType type = RankingType::Normal);
    bool IsJoinRanking() const { return isJoinRanking; }
    // After the server accepted a join change: the top view is rebuilt from the answer held.
    void ChangeRankingChangeState(bool isJoin);
    ViewType CurrentView() const { return currentView; }
    UI::RankingTopView* TopView() const;

    engine::Ref<engine::SceneObject> objContentsMenu;
    engine::Ref<engine::SceneObject> objContentsFooter;

private:
    // Shows the view of `type`; the one shown before is hidden with `keepPreviousView`, else
    // destroyed.
    void changeView(ViewType type, bool keepPreviousView);
    // Stores an arrived view and shows it over the current one.
    void showOpened(ViewType type, engine::SceneObject& view);
    // What a view's opening runs when no view came of it: another tap may open one.
    std::function<void()> endLostOpening();
    engine::Task routineOpeningPopups();
    engine::Task openNoticePickupPopup();

    bool isJoinRanking = false;
    bool isOpeningView = false;
    bool isOpenNoticePopup = false;
    ViewType currentView = ViewType::None;
    std::map<ViewType, engine::Ref<engine::SceneObject>> dictView;
    std::shared_ptr<RankingSceneDataPack> sceneDataPack;
    RankingListAllResponse responseData;
    Zavel::Common::Utility::DateTime lastRefreshTime;
};

}  // namespace Zavel::Scenes::Ranking
