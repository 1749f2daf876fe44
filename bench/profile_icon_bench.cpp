// The profile's icon change popup on the list's answer of 400 owned icons of 40 characters: a
// tap on the other sort button through the event system, and the frame that rebuilds the
// list's rows in the new order (the icons' pictures are held, so no load lands in the measure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Common/Network/Http/Protocol/ProfileProfileIconListResponse.h"
#include "Common/Popup/PopupTemplates.h"
#include "Scenes/Common/ChromeTemplates.h"
#include "Scenes/MyProfile/MyProfileTemplates.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeSortButton.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangePopup.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/RecordingLoads.h"

namespace {

namespace ProfileChange = Zavel::Scenes::MyProfile::ProfileChange;
using IconResponse = ProfileChange::ProfileIconChangePopup::IconResponse;

constexpr int kIcons = 400;

// Builds the same answer on every run, with values that spread the icons so that sorting has real
// work. Each of the 40 characters gets ten icons.
IconResponse FourHundredIcons() {
    IconResponse response;
    auto& characters = response.charaMastList.emplace();
    for (int c = 0; c < 40; ++c) {
        characters.push_back({"chara_" + std::to_string(c), "", c});
    }
    auto& icons = response.profileIconList.emplace();
    for (int i = 0; i < kIcons; ++i) {
        IconResponse::ProfileIconData icon;
        icon.profileIconId = "icon_" + std::to_string(i);
        // Icons 0, 10, 20 and so on are multi, 40 of the 400, and they all fall on chara_0,
        // chara_10, chara_20 and chara_30.
        icon.charaType =
            i % 10 == 0 ? IconResponse::CharaType::multi : IconResponse::CharaType::one;
        icon.charaId = "chara_" + std::to_string(i % 40);
        // The operators run left to right, so the remainder is taken before the scaling to
        // milliseconds: icon 13 gives 102,947, then 2,947, then 2,947,000 ms. No two of the 400
        // icons share a time.
        icon.registdt = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
            1'700'000'000'000 + i * 7919LL % 100'000 * 1000);
        // Order numbers run from 0 to 96 out of sequence (icon 4 gets 124 % 97 = 27) and repeat
        // every 97 icons, so the list holds ties.
        icon.orderNum = i * 31 % 97;
        icons.push_back(icon);
    }
    return response;
}

// Averages two opposite corners to get the centre, then lets the enclosing canvas turn it into
// screen space. The object must sit under a canvas, as the result of that lookup is used directly.
engine::Vec2 ScreenPointOf(engine::SceneObject& object) {
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    return object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                        0.5f);
}

void BM_ProfileIconPopupSortRebuild(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Zavel::Scenes::Common::RegisterChromeTemplates(h.GetRuntime().Templates());
    Zavel::Scenes::MyProfile::RegisterMyProfileTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "ProfileCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Popups hang under the popup manager's canvas, as the app makes it.
    Zavel::Common::Popup::RegisterPopupTemplates(h.GetRuntime().Templates());
    h.GetRuntime().Templates().Instantiate(Zavel::Common::Popup::PopupManagerTemplatePath);
    // Installed before the popup is shown so that its loads are caught from the start. Every way
    // out from here on has to uninstall it.
    const auto loads = chrome_test::RecordingLoads::Install();
    ProfileChange::ProfileIconChangePopup::Show(FourHundredIcons(), "icon_0", nullptr, nullptr);
    loads->ReleaseAll();
    h.StepFrames(2);
    // A second release lets go the loads asked for during the two frames just stepped.
    loads->ReleaseAll();
    h.StepFrames(2);
    auto* popup = engine::SceneObject::FindFirstActive<ProfileChange::ProfileIconChangePopup>();
    // An alpha of 1 shows that the popup has finished appearing, so no tap is sent while it fades
    // in.
    if (!popup || popup->ShownItems().size() != kIcons || popup->canvasGroup->Alpha() != 1) {
        state.SkipWithError("the popup did not open on its 400 icons");
        chrome_test::RecordingLoads::Uninstall();
        return;
    }
    const engine::Vec2 byGet = ScreenPointOf(popup->sortButtonList[0]->Owner());
    const engine::Vec2 byCharacter = ScreenPointOf(popup->sortButtonList[1]->Owner());
    // The button sends its click when its release clip ends: each frame after the release is
    // timed, and the frame in which the rows were made anew is the iteration's time.
    const auto firstCell = [popup] {
        // The address of the first cell serves as a mark of the current rows: it is compared,
        // never read through. An empty list yields null.
        return popup->ShownItems().empty() ? nullptr : popup->ShownItems().begin()->second.Get();
    };
    bool toCharacter = true;
    for (auto _ : state) {
        // The target alternates, so each tap asks for the order the previous one replaced.
        const engine::Vec2 at = toCharacter ? byCharacter : byGet;
        h.TouchDown(0, at);
        h.StepFrames(1);
        h.TouchUp(0, at);
        const auto* before = firstCell();
        // Negative means no rebuild seen yet, and it also keeps the frame loop going. If the rows
        // change in the ninth frame, the times of the first eight are dropped.
        double seconds = -1;
        for (int frame = 0; frame < 120 && seconds < 0; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            h.StepFrames(1);
            const auto end = std::chrono::steady_clock::now();
            if (firstCell() != before) {
                seconds = std::chrono::duration<double>(end - start).count();
            }
        }
        if (seconds < 0) {
            state.SkipWithError("the sort button's tap did not rebuild the list");
            break;
        }
        state.SetIterationTime(seconds);
        // Loads asked for by the new rows are finished here, after the time is set, so they do not
        // run into the next iteration.
        loads->ReleaseAll();
        h.StepFrames(1);
        toCharacter = !toCharacter;
    }
    chrome_test::RecordingLoads::Uninstall();
}
// With manual time the library counts just what SetIterationTime reports, leaving out the touch
// and the frames spent waiting for the clip.
BENCHMARK(BM_ProfileIconPopupSortRebuild)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
