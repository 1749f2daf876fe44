/*
 * Requests one ranking's players, builds the detail template from the answer and fills two lists
 * that are shown as tabs. Control runs through a chain of callbacks: the response, the template's
 * arrival, Init, then a task that waits for both lists before it picks the first tab and reports
 * back. The lists, their tabs and their places are tied together by the numeric value of RankArea.
 */
#include "Scenes/Ranking/UI/RankingDetailView.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingDetailRequest.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Ranking/UI/UIRankingDetailList.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::Ranking::UI {

namespace {
namespace DetailProtocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
}  // namespace

void RankingDetailView::Open(std::string titleText, std::string rankingPeriodId,
                             std::string rankingCharaGroupId, engine::SceneObject& parent,
                             std::function<void(RankingDetailView&)> callback,
                             std::function<void()> onLost) {
    // The request and the template load finish after this call has returned, so the parent is held
    // by a reference that can be tested; a plain one could dangle by then.
    engine::Ref<engine::SceneObject> under(&parent);
    Zavel::Common::Network::Http::RequestOption option;
    // Copied rather than moved, because the response handler below also needs `onLost` for a
    // template that does not load.
    option.ErrorCallback = onLost;
    Zavel::Common::Network::Http::HttpManager::SendRequest<DetailProtocol::RankingDetailRequest,
                                                           DetailProtocol::RankingDetailResponse>(
        DetailProtocol::RankingDetailRequest(std::move(rankingPeriodId),
                                             std::move(rankingCharaGroupId)),
        [under, titleText = std::move(titleText), callback = std::move(callback),
         onLost](const DetailProtocol::RankingDetailResponse& response) {
            // Once the parent is gone the chain stops here, before a template is loaded, and
            // neither callback runs.
            if (!under) {
                return;
            }
            Common::ChromeLoads::Current().Template(
                AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail), nullptr,
                [under, titleText, callback, onLost,
                 response](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    engine::SceneObject* made = Common::InstantiateTemplate(asset);
                    if (!made) {
                        if (onLost) {
                            onLost();
                        }
                        return;
                    }
                    // The parent can also go while the template loads. The new object has no
                    // parent at this point, so it has to be destroyed here or it would stay behind
                    // on its own.
                    if (!under) {
                        engine::SceneObject::Destroy(made);
                        return;
                    }
                    made->SetParent(under.Get(), false);
                    engine::Ref<RankingDetailView> view(made->GetComponent<RankingDetailView>());
                    view->Init(titleText, response, [view, callback] {
                        if (view) {
                            callback(*view);
                        }
                    });
                });
        },
        std::move(option));
}

void RankingDetailView::Init(const std::string& titleText, const RankingDetailResponse& response,
                             std::function<void()> onReady) {
    textTitle->SetText(titleText);
    const auto onProfile = [](std::int32_t userNo) {
        Common::Profile::OtherProfilePopupOpener::Current().Open(userNo);
    };
    // Index 0 must hold the top players and index 1 the surrounding ones, since changeTab and Rows
    // turn a RankArea straight into an index.
    detailLists[0]->Init(response.topPlayerDataList, onProfile, false);
    detailLists[1]->Init(response.surroundingPlayerDataList, onProfile, true);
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
    StartTask(showWhenReady(std::move(onReady)));
}

engine::Task RankingDetailView::showWhenReady(std::function<void()> onReady) {
    engine::Ref<RankingDetailView> self(this);
    // A destroyed view keeps this condition false, so the member accesses after the wait are not
    // reached for it.
    co_await engine::WaitUntil{[self] {
        return self && self->detailLists[0]->IsReady() && self->detailLists[1]->IsReady();
    }};
    // The tab is set before `onReady`, so the receiver of the view already finds ShownTab() at
    // TopRank and the lists in their places.
    changeTab(RankArea::TopRank);
    if (onReady) {
        onReady();
    }
}

std::vector<UIRankingDetailListItem*> RankingDetailView::Rows(RankArea area) const {
    std::vector<UIRankingDetailListItem*> rows;
    for (auto* cell : detailLists[static_cast<std::size_t>(area)]->BoundCells()) {
        // The cast is unchecked: it relies on the cells of these lists being
        // UIRankingDetailListItem rows.
        auto* row = static_cast<UIRankingDetailListItem*>(cell);
        // The blank row that ends a list is bound like the others but has no player, so it is left
        // out.
        if (!row->IsEmpty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void RankingDetailView::changeTab(RankArea target) {
    namespace Colors = Zavel::Scenes::Common::ColorConstants;
    shownTab = target;
    const bool isTop = target == RankArea::TopRank;
    // The shown tab's own button is switched off, which leaves the other tab as the one that can
    // be pressed.
    buttonTabTopRank->SetInteractable(!isTop);
    buttonTabMyRank->SetInteractable(isTop);
    imageBgUnder->SetColor(isTop ? Colors::BackgroundBlue : Colors::BackgroundOrange);
    imageTabFrontPanel->SetSprite(isTop ? spriteTabPanelTopRank : spriteTabPanelMyRank);
    for (std::size_t area = 0; area < detailLists.size(); ++area) {
        // Both lists stay active, keeping their places; the hidden one waits off the screen.
        engine::SceneObject* place =
            area == static_cast<std::size_t>(target) ? offsetShowPos.Get() : offsetHidePos.Get();
        // For MyRank (1), list 0 goes under offsetHidePos and list 1 under offsetShowPos.
        detailLists[area]->Owner().SetParent(place, false);
    }
}

}  // namespace Zavel::Scenes::Ranking::UI
