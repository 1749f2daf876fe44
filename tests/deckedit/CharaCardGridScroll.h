#pragma once

#include <cstdint>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/deckedit/ManyCharaCards.h"

namespace Zavel::TestSupport {

// The chara-card choice over `count` owned cards on the reference screen, as deck edit builds
// it from its template, its grid dragged by one finger through the event system.
class CharaCardGridScroll {
public:
    CharaCardGridScroll(engine::testing::Harness& h, int count) : h(h) {
        namespace DeckEdit = Scenes::DeckEdit;
        engine::Screen::SetSize(640, 1136);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        App::AppTemplates::Register(h.GetRuntime().Templates());
        DeckEdit::DeckEditSceneUserDataRepository::Instance().InitWith(
            ManyCharaCardsUserData(count));
        DeckEdit::DeckEditManager::Instance();
        engine::SceneObject* canvas = Scenes::SceneCanvas::Create(
            "DeckEditCanvas", Scenes::SceneCamera::Create({1, 1, 1, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        view = h.GetRuntime().Templates().Instantiate<DeckEdit::CharaCardSettingViewController>(
            Scenes::Common::Dialog::AssetPath(
                Scenes::Common::Dialog::AssetBundleItem::
                    Scenes__DeckEdit__UITemplates__CharaCardSettingView),
            canvas);
        view->Init(
            "chara_card_0", [](auto) {}, nullptr);
        h.StepUntil([this] { return view->IsGridReady(); }, 10);
        const auto corners =
            engine::RectTransform::Of(view->gridViewController->scrollView->Owner()).WorldCorners();
        centre =
            canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    ~CharaCardGridScroll() { Scenes::DeckEdit::DeckEditSceneUserDataRepository::Destroy(); }

    Scenes::DeckEdit::CharaCardSettingViewController& View() const { return *view; }
    engine::ScrollRect& Scroll() const { return *view->gridViewController->scrollView; }
    // The index each cell shows, -1 for an empty one, in the grid's order.
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> shown;
        for (const auto& ref : view->gridViewController->Cells()) {
            const auto* cell = dynamic_cast<const Scenes::DeckEdit::UICharaCardCell*>(ref.Get());
            shown.push_back(cell && cell->Card() ? cell->DataIndex : -1);
        }
        return shown;
    }

    // A fling: a finger down on the grid's centre, up by `dy` screen points over four frames and
    // off, the grid gliding on after it.
    void Fling(float dy) {
        h.TouchDown(0, centre);
        h.StepFrames(1);
        for (int step = 1; step <= 4; ++step) {
            h.TouchMove(0, centre + engine::Vec2{0, dy * static_cast<float>(step) / 4});
            h.StepFrames(1);
        }
        h.TouchUp(0, centre + engine::Vec2{0, dy});
    }
    // Back at the top, standing.
    void ToTop() {
        Scroll().StopMovement();
        view->gridViewController->ChangeScrollPosition(1);
        h.StepFrames(1);
    }
    bool IsAtEnd() const { return Scroll().VerticalNormalizedPosition() <= 0.001f; }

private:
    engine::testing::Harness& h;
    Scenes::DeckEdit::CharaCardSettingViewController* view = nullptr;
    engine::Vec2 centre;
};

}  // namespace Zavel::TestSupport
