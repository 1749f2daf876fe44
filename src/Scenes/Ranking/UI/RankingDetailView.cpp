#include "Scenes/Ranking/UI/RankingDetailView.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingDetailRequest.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::Ranking::UI {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// The list opens where its own row shows once its rows are laid out.
engine::Task OpenAt(engine::Ref<engine::ScrollRect> list, float position) {
    co_await engine::NextFrame{};
    if (list) {
        list->SetVerticalNormalizedPosition(position);
    }
}
}  // namespace

void RankingDetailView::Open(std::string titleText, std::string rankingPeriodId,
                             std::string rankingCharaGroupId, engine::SceneObject& parent,
                             std::function<void(RankingDetailView&)> callback) {
    engine::Ref<engine::SceneObject> under(&parent);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingDetailRequest,
                                                           Protocol::RankingDetailResponse>(
        Protocol::RankingDetailRequest(std::move(rankingPeriodId), std::move(rankingCharaGroupId)),
        [under, titleText = std::move(titleText),
         callback = std::move(callback)](const Protocol::RankingDetailResponse& response) {
            if (!under) {
                return;
            }
            Common::ChromeLoads::Current().Template(
                AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail), nullptr,
                [under, titleText, callback,
                 response](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    engine::SceneObject* made = Common::InstantiateTemplate(asset);
                    if (!made) {
                        return;
                    }
                    if (!under) {
                        engine::SceneObject::Destroy(made);
                        return;
                    }
                    made->SetParent(under.Get(), false);
                    auto* view = made->GetComponent<RankingDetailView>();
                    view->Init(titleText, response);
                    callback(*view);
                });
        });
}

void RankingDetailView::Init(const std::string& titleText, const RankingDetailResponse& response) {
    textTitle->SetText(titleText);
    originalListItem->Owner().SetActive(false);
    originalBlankItem->SetActive(false);
    const std::int32_t ownUserNo =
        Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    const auto onProfile = [](std::int32_t userNo) {
        Common::Profile::OtherProfilePopupOpener::Current().Open(userNo);
    };
    const std::array players{&response.topPlayerDataList, &response.surroundingPlayerDataList};
    for (std::size_t area = 0; area < players.size(); ++area) {
        const auto& list = *players[area];
        for (const auto& data : list.value_or(std::vector<Protocol::Data::RankingPlayerData>{})) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(
                originalListItem->Owner(), &lists[area]->Content()->Owner(), false);
            copy->SetActive(true);
            auto* row = copy->GetComponent<UIRankingDetailListItem>();
            row->Init(data, data.userNo == ownUserNo, onProfile);
            rows[area].emplace_back(row);
        }
        // A list with players ends with a blank row, clear of the list's bottom edge.
        if (!rows[area].empty()) {
            engine::SceneObject::Instantiate(*originalBlankItem, &lists[area]->Content()->Owner(),
                                             false)
                ->SetActive(true);
        }
    }
    if (response.surroundingPlayerDataList) {
        StartTask(OpenAt(lists[1],
                         DetailOpeningPosition(*response.surroundingPlayerDataList, ownUserNo)));
    }
    engine::Ref<RankingDetailView> self(this);
    buttonTabTopRank->SetOnClickAction([self] {
        if (self) {
            self->changeTab(RankArea::TopRank);
        }
    });
    buttonTabMyRank->SetOnClickAction([self] {
        if (self) {
            self->changeTab(RankArea::MyRank);
        }
    });
    changeTab(RankArea::TopRank);
}

void RankingDetailView::changeTab(RankArea target) {
    shownTab = target;
    buttonTabTopRank->SetInteractable(target != RankArea::TopRank);
    buttonTabMyRank->SetInteractable(target != RankArea::MyRank);
    for (std::size_t area = 0; area < lists.size(); ++area) {
        // Both lists stay active, keeping their places; the hidden one waits off the screen.
        engine::SceneObject* place =
            area == static_cast<std::size_t>(target) ? offsetShowPos.Get() : offsetHidePos.Get();
        lists[area]->Owner().SetParent(place, false);
    }
}

}  // namespace Zavel::Scenes::Ranking::UI
