#pragma once

#include <map>
#include <memory>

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
    // From the top view, leaves the scene by its way back.
    void OnClickFooterBackButton();

    // The answer lists at least one normal ranking.
    static bool IsOpenRanking(const RankingListAllResponse& response);
    bool IsJoinRanking() const { return isJoinRanking; }
    ViewType CurrentView() const { return currentView; }
    UI::RankingTopView* TopView() const;

    engine::Ref<engine::SceneObject> objContentsMenu;
    engine::Ref<engine::SceneObject> objContentsFooter;

private:
    // Shows the view of `type` and destroys the one shown before.
    void changeView(ViewType type);

    bool isJoinRanking = false;
    ViewType currentView = ViewType::None;
    std::map<ViewType, engine::Ref<engine::SceneObject>> dictView;
    std::shared_ptr<RankingSceneDataPack> sceneDataPack;
    RankingListAllResponse responseData;
    Zavel::Common::Utility::DateTime lastRefreshTime;
};

}  // namespace Zavel::Scenes::Ranking
