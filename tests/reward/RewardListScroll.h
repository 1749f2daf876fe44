/*
 * Builds the present box's list and a mission tab's list from generated rows and scrolls them by
 * moving their content. The constructor prepares the screen size, clock, templates and canvas; a
 * Show call then makes the popup, copies its hidden list pattern, fills the copy and remembers its
 * grid. ScrollFrame, Cells and Grid work on that remembered grid, so a Show call must have
 * returned a list before they are used. A Show call returns null when its list is not ready within
 * the wait limit.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/Common/ChromeTemplates.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Mission/MissionListController.h"
#include "Scenes/Mission/MissionPopup.h"
#include "Scenes/Mission/MissionTemplates.h"
#include "Scenes/PresentBox/PresentBoxListController.h"
#include "Scenes/PresentBox/PresentBoxPopup.h"
#include "Scenes/PresentBox/PresentBoxTemplates.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/reward/RewardListRows.h"
#include "tests/support/wait_until.h"

namespace Zavel::TestSupport {

// The reward popups' lists filled as their popups fill them on the server's answer, to be
// scrolled a few pixels a frame.
class RewardListScroll {
public:
    // The wall clock and the default presents' limits both start from this value, so the time left
    // is the same on each run: present 0 ends 1 hour after it, present 1 ends 8 hours after it.
    static constexpr std::int64_t kNow = 1'700'000'000'000;

    // The templates must be registered before a Show call, because popupList instantiates the
    // popups from this same runtime's templates.
    explicit RewardListScroll(engine::testing::Harness& h) : h(h) {
        engine::Screen::SetSize(640, 1136);
        h.GetClock().SetWallUnixMilliseconds(kNow);
        Scenes::Common::RegisterChromeTemplates(h.GetRuntime().Templates());
        Scenes::PresentBox::RegisterPresentBoxTemplates(h.GetRuntime().Templates());
        Scenes::Mission::RegisterMissionTemplates(h.GetRuntime().Templates());
        canvas =
            Scenes::SceneCanvas::Create("RewardCanvas", Scenes::SceneCamera::Create({1, 1, 1, 1}));
    }

    // The present tab's page of the box holding `presents`, a full page of 100 by default.
    Scenes::PresentBox::PresentBoxListController* ShowPresents(
        const std::vector<Zavel::Common::Network::Http::Protocol::Data::PresentData>& presents =
            HundredPresents(kNow)) {
        using namespace Scenes::PresentBox;
        engine::SceneObject* base =
            popupList<PresentBoxPopup>(Scenes::Common::Dialog::AssetBundleItem::
                                           Scenes__PresentBox__UITemplates__PresentBoxPopup);
        // The pattern was switched off by popupList, so the copy is placed beside it under the
        // same parent and switched on before its list is started.
        auto* page = engine::SceneObject::Instantiate(*base, base->Parent(), false);
        page->SetActive(true);
        auto* list = page->GetComponent<PresentBoxListController>();
        list->Init(
            ListType::Present, [](const PresentItemModel&) {}, [] {});
        // Rows are added only once the grid reports ready, which takes stepped frames. On a
        // timeout `scrolled` keeps its earlier value.
        if (!stepUntil([&] { return list->GridViewController()->IsReady(); })) {
            return nullptr;
        }
        std::vector<PresentItemModel> rows;
        for (const auto& present : presents) {
            rows.push_back(PresentItemModel::CreatePresentItem(present));
        }
        list->AddListItems(ListType::Present, rows, static_cast<std::int32_t>(rows.size()));
        list->InitList();
        scrolled = list->GridViewController();
        return list;
    }

    // One mission tab holding a full category.
    Scenes::Mission::MissionListController* ShowFullMissionCategory() {
        using namespace Scenes::Mission;
        engine::SceneObject* base = popupList<MissionPopup>(
            Scenes::Common::Dialog::AssetBundleItem::Scenes__Mission__UITemplates__MissionPopup);
        auto* tab = engine::SceneObject::Instantiate(*base, base->Parent(), false);
        tab->SetActive(true);
        auto* list = tab->GetComponent<MissionListController>();
        std::vector<MissionItemModel> rows;
        for (const auto& mission : FullMissionCategory()) {
            rows.emplace_back(MissionItemModel::MissionCategory::Normal, mission);
        }
        // Unlike the present list, this one takes its rows in Init, before the wait; they are
        // moved in, so `rows` is not to be read afterwards.
        list->Init(std::move(rows), [](const MissionItemModel&) {});
        // Being ready is not enough here: the grid must also have counted at least one cell to
        // draw.
        if (!stepUntil([&] { return list->IsReady() && list->CalcDrawGridCount() > 0; })) {
            return nullptr;
        }
        h.StepFrames(2);
        list->SetShowable(true);
        scrolled = list->Owner()
                       .GetComponent<Zavel::Common::UIComponents::UICellRecycleScrollView::
                                         UICellRecycleScrollView>();
        return list;
    }

    // One frame of a steady scroll: `pixels` further down, back to the top past the end.
    void ScrollFrame(float pixels) {
        engine::RectTransform* content = scrolled->scrollView->Content();
        // The furthest offset is the content's height less the view's. With 5000 of content in a
        // view of 900 it is 4100, so from 4095 a step of 10 goes back to 0. Content shorter than
        // the view gives a negative end and stays at the top.
        const float end = content->SizeDelta().y -
                          engine::RectTransform::Of(scrolled->scrollView->Owner()).SizeDelta().y;
        y = y + pixels > end ? 0 : y + pixels;
        // Only the vertical offset changes; the frame stepped next lets the list react to the
        // move.
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        h.StepFrames(1);
    }

    // The list's cells, in the order they were made.
    template <class TCell>
    std::vector<TCell*> Cells() const {
        // Children without a TCell are passed over. The pointers still belong to the scene, so
        // they hold only as long as the cells do.
        std::vector<TCell*> cells;
        engine::SceneObject& content = scrolled->scrollView->Content()->Owner();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            if (auto* cell = content.Child(i)->GetComponent<TCell>()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView& Grid() const {
        return *scrolled;
    }

private:
    // TPopup needs an objListBase member. The popup itself stays under the canvas, and its pattern
    // is returned for the caller to copy.
    template <class TPopup>
    engine::SceneObject* popupList(Scenes::Common::Dialog::AssetBundleItem item) {
        auto* popup = h.GetRuntime().Templates().Instantiate<TPopup>(
            Scenes::Common::Dialog::AssetPath(item), canvas);
        // The popup keeps its list as the pattern of its tabs' lists, hidden.
        popup->objListBase->SetActive(false);
        return popup->objListBase.Get();
    }

    // A frame is stepped before each check, so the condition sees what that frame did. The result
    // is false when the wait runs out.
    template <class TCondition>
    bool stepUntil(TCondition condition) {
        return engine::loopback::WaitUntil(
            [&] {
                h.StepFrames(1);
                return condition();
            },
            10.0);
    }

    // Held by reference, so the harness must outlive this object.
    engine::testing::Harness& h;
    engine::SceneObject* canvas = nullptr;
    // Null until a Show call succeeds; a later successful one points it at the newer list.
    Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView* scrolled =
        nullptr;
    // ScrollFrame's own offset, carried from call to call instead of being read back from the
    // content.
    float y = 0;
};

}  // namespace Zavel::TestSupport
