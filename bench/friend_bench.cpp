// The friend list panel built with as many friends as a player may have (`friendNumMax` of the
// local server's fixture), their profile icons from a bundle the cache already holds open.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Friend/FriendListPanel.h"
#include "Scenes/Friend/FriendTemplates.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "tests/support/bundle_shelf.h"

namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
namespace Friend = Zavel::Scenes::Friend;

// content/server/menu.json's friendNumMax.
constexpr int kFriendNumMax = 30;

void BM_FriendListPanelOfFriendNumMaxRows(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    Friend::RegisterFriendTemplates(h.GetRuntime().Templates());
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_friendList_listitem_level", "Lv.{0}"},
         {"G_friendList_listitem_highscore", "ハイスコア"},
         {"G_friendList_listitem_highscore_fmt", "{0:#,0}"},
         {"G_friendList_listitem_lastplaytime", "最終プレイ"}});
    Zavel::TestSupport::BundleShelf shelf;
    const std::string icon = "Ids/ProfileIcon/p_icon_other_0000";
    shelf.Add(icon, Zavel::TestSupport::SpriteEntries(icon + ".png", 64, shelf.Scratch()));
    std::vector<Friend::FriendPanelBase::FriendData> friends(kFriendNumMax);
    for (int i = 0; i < kFriendNumMax; ++i) {
        friends[i].userNo = i + 1;
        friends[i].nicknameText = "フレンド" + std::to_string(i + 1);
        friends[i].level = 10 + i;
        friends[i].highScore = 100000 + i;
    }
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "FriendCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    const auto screen = [&] {
        return h.GetRuntime().Templates().Instantiate(
            Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendList),
            canvas);
    };
    // The rows, from the list in hand to the last icon shown; the tab shows as the controller
    // shows it.
    const auto build = [&](engine::SceneObject& made) {
        auto* panel = made.GetComponentInChildren<Friend::FriendListPanel>(true);
        panel->Owner().SetActive(true);
        panel->StartTask(panel->Initialize(friends, kFriendNumMax));
        while (!panel->IsInitialized()) {
            h.StepFrames(1);
        }
    };
    // Opens the icons' bundle once.
    engine::SceneObject* first = screen();
    build(*first);
    engine::SceneObject::Destroy(first);
    h.StepFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* made = screen();
        state.ResumeTiming();
        build(*made);
        state.PauseTiming();
        engine::SceneObject::Destroy(made);
        h.StepFrames(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFriendNumMax);
}
BENCHMARK(BM_FriendListPanelOfFriendNumMaxRows)->Unit(benchmark::kMillisecond);

}  // namespace
