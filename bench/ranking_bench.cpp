// The ranking detail view over 200 players, every one with a title too wide for its mask: the
// frames of a finger dragging the list up and down while the titles scroll, and the frames of
// the titles scrolling alone.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/RankingTemplates.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "allocation_counter.h"
#include "drag_sweep.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

constexpr int kPlayers = 200;

// The view made from its template and filled with 200 players, their titles moving: the list's
// cells exist before anything is measured, and the drag rebinds them to other players.
Zavel::Scenes::Ranking::UI::RankingDetailView& DetailOf200(engine::testing::Harness& h) {
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Zavel::Scenes::Ranking::RegisterRankingTemplates(h.GetRuntime().Templates());
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_long", "とても長い称号がここに入ってマスクからはみ出すほどの長さになります"},
         {"G_ranking_dialog_0014", "{0}位"}});
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        7, std::nullopt, std::nullopt, 12, 0, 40, 80, 500, 0, 1000, 0, 9999, 5, 5, 0, 0,
        std::nullopt,
        Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "RankingCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* view =
        h.GetRuntime().Templates().Instantiate<Zavel::Scenes::Ranking::UI::RankingDetailView>(
            Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail),
            canvas);
    Protocol::RankingDetailResponse response;
    response.topPlayerDataList.emplace();
    for (int i = 0; i < kPlayers; ++i) {
        Protocol::Data::RankingPlayerData player;
        player.userNo = i + 1;
        player.rank = i + 1;
        player.score = 1000000 - i * 1000;
        player.titleMsgId = "title_long";
        player.playerName = "プレイヤー" + std::to_string(i + 1);
        response.topPlayerDataList->push_back(std::move(player));
    }
    view->Init("ランキング", response);
    // Past the titles' first rest, so that they move.
    h.StepFrames(200);
    return *view;
}

void BM_RankingDetailScrollFrame(benchmark::State& state) {
    engine::testing::Harness h;
    const auto& view = DetailOf200(h);
    const auto corners = engine::RectTransform::Of(view.lists[0]->Owner()).WorldCorners();
    const engine::Vec2 at = view.Owner().GetComponentInParent<engine::Canvas>()->WorldToScreen(
        (corners[0] + corners[2]) * 0.5f);
    bench::MeasureDragSweeps(state, h, at, true);
    Zavel::Common::User::UserManager::Reset();
}
BENCHMARK(BM_RankingDetailScrollFrame)->Unit(benchmark::kMillisecond);

// The same view's frames with no finger down: only the titles move. Beside the drag's figure it
// tells the view's own cost from the event system's.
void BM_RankingDetailTitlesFrame(benchmark::State& state) {
    engine::testing::Harness h;
    DetailOf200(h);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            h.StepFrames(1);
        }
    }
    Zavel::Common::User::UserManager::Reset();
}
BENCHMARK(BM_RankingDetailTitlesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
