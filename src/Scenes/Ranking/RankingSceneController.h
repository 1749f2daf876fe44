#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "Common/SingletonComponent.h"
#include "Common/Utility/DateTime.h"
#include "Scenes/Ranking/ViewType.h"
#include "engine/core/object.h"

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
    // From the detail view back to the top view; from the top view out of the scene.
    void OnClickFooterBackButton();

    // The answer lists at least one normal ranking.
    static bool IsOpenRanking(const RankingListAllResponse& response);
    bool IsJoinRanking() const { return isJoinRanking; }
    ViewType CurrentView() const { return currentView; }
    UI::RankingTopView* TopView() const;

    engine::Ref<engine::SceneObject> objContentsMenu;
    engine::Ref<engine::SceneObject> objContentsFooter;

private:
    // Shows the view of `type`; the one shown before is hidden with `keepPreviousView`, else
    // destroyed.
    void changeView(ViewType type, bool keepPreviousView);

    bool isJoinRanking = false;
    bool isOpeningView = false;
    ViewType currentView = ViewType::None;
    std::map<ViewType, engine::Ref<engine::SceneObject>> dictView;
    std::shared_ptr<RankingSceneDataPack> sceneDataPack;
    RankingListAllResponse responseData;
    Zavel::Common::Utility::DateTime lastRefreshTime;
};

}  // namespace Zavel::Scenes::Ranking
