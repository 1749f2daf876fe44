// Lists made of texts and pictures that take no touches, opened as the game opens them and
// dragged at screen points through the engine's input: a notice's body, an EX ranking's
// characters and a stage's clear explanation each move under the finger, on a row and between
// rows; so does a mission tab's recycled list between its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/Network/Http/Protocol/Data/RankingExTargetCharaData.h"
#include "Common/Popup/PopupBase.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Mission/MissionListItem.h"
#include "Scenes/Ranking/Popup/ExTargetCharaPopup.h"
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"
#include "Scenes/StageMap/StageMapClearExplanationPopupListData.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/reward/RewardListScroll.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/wait_until.h"

namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::Ranking::Popup::ExTargetCharaPopup;
using Zavel::Scenes::StageMap::StageMapClearExplanationPopup;

// A shown list: the rows it made, top first, in the scroll view that holds them.
struct ShownList {
    engine::SceneObject* popup = nullptr;
    std::vector<engine::SceneObject*> rows;
};

engine::SceneObject* objectOf(engine::SceneObject* object) {
    return object;
}
engine::SceneObject* objectOf(engine::Component* component) {
    return &component->Owner();
}

// A popup whose rows the popup keeps, each an object or a component of one.
template <class TRow>
ShownList shownOf(engine::SceneObject& popup, const std::vector<engine::Ref<TRow>>& rows) {
    ShownList shown{&popup, {}};
    for (const auto& row : rows) {
        shown.rows.push_back(objectOf(row.Get()));
    }
    return shown;
}

ShownList notice(engine::testing::Harness&) {
    std::string content = R"({"content": [)";
    for (int i = 1; i <= 60; ++i) {
        content += std::string(i > 1 ? ", " : "") + R"({"type": "Text", "data": "お知らせの)" +
                   std::to_string(i) + R"(行目です。"})";
    }
    Zavel::Common::Network::Http::Protocol::Data::InformationData data;
    data.informationId = "info_drag";
    data.title = "メンテナンスのお知らせ";
    data.content = content + "]}";
    auto* popup = Zavel::Scenes::Information::InformationDetailsPopup::Open(data, nullptr);
    ShownList shown;
    if (!popup) {
        return shown;
    }
    // The notice stands in a wrapping popup, which goes with it.
    shown.popup = &popup->Owner().GetComponentInParent<Zavel::Common::Popup::PopupBase>()->Owner();
    engine::SceneObject& column = *popup->contentsRoot;
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
        if (column.Child(i)->ActiveSelf()) {
            shown.rows.push_back(column.Child(i));
        }
    }
    return shown;
}

ShownList rankingTargets(engine::testing::Harness&) {
    std::vector<ExTargetCharaPopup::RankingExTargetCharaData> charas;
    for (int i = 1; i <= 30; ++i) {
        charas.push_back({"chara_name_" + std::to_string(i), "", i <= 2});
    }
    auto* popup = ExTargetCharaPopup::Open(charas);
    return popup ? shownOf(popup->Owner(), popup->Entries()) : ShownList{};
}

ShownList clearExplanation(engine::testing::Harness&) {
    std::vector<StageMapClearExplanationPopup::ExplanationMaster> entries;
    for (int i = 1; i <= 10; ++i) {
        StageMapClearExplanationPopup::ExplanationMaster entry;
        entry.stagemapId = "stagemap_0001";
        entry.stageId = "stage_0001";
        entry.explanationId = "explanation_" + std::to_string(i);
        entry.orderNum = i;
        entries.push_back(entry);
    }
    auto* popup = StageMapClearExplanationPopup::Open(entries);
    return popup ? shownOf(popup->Owner(), popup->Rows()) : ShownList{};
}

// A full mission tab, a recycled list of cells with room between them, on a canvas of its own.
ShownList missions(engine::testing::Harness& h) {
    Zavel::TestSupport::RewardListScroll lists(h);
    if (!lists.ShowFullMissionCategory()) {
        return {};
    }
    auto* canvas = lists.Grid().Owner().GetComponentInParent<engine::Canvas>();
    canvas->Owner().AddComponent<engine::GraphicRaycaster>();
    ShownList shown{&canvas->Owner(), {}};
    for (auto* cell : lists.Cells<Zavel::Scenes::Mission::MissionListItem>()) {
        shown.rows.push_back(&cell->Owner());
    }
    return shown;
}

struct ListDragTest : chrome_test::ChromeFixture {
    ListDragTest() {
        for (
            const auto item :
            {Dialog::AssetBundleItem::
                 Scenes__Information__InformationDetails__UITemplates__InformationDetailsPopup,
             Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTargetEX,
             Dialog::AssetBundleItem::
                 Scenes__StageMap__StageClearExplanationPopup__UITemplates__StageClearExplanationPopup}) {
            ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
    }

    // Frames until `condition` holds, within real time enough for a loaded machine.
    bool StepUntil(const std::function<bool()>& condition) {
        return engine::loopback::WaitUntil(
            [&] {
                h.StepFrames(1);
                return condition();
            },
            10.0);
    }

    // A finger pressed at `from`, moved up by `by` in steps and lifted, then the list's glide.
    void DragUp(engine::Vec2 from, float by) {
        h.TouchDown(0, from);
        h.StepFrames(1);
        for (int step = 1; step <= 8; ++step) {
            h.TouchMove(0, from + engine::Vec2{0, by * static_cast<float>(step) / 8});
            h.StepFrames(1);
        }
        h.TouchUp(0, from + engine::Vec2{0, by});
        h.StepFrames(60);
    }

    Zavel::TestSupport::BundleShelf shelf;
};

// A corner of `object` (0 bottom left, then clockwise), in screen points.
engine::Vec2 screenCorner(engine::SceneObject& object, int corner) {
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    return canvas->WorldToScreen(
        engine::RectTransform::Of(object).WorldCorners()[static_cast<std::size_t>(corner)]);
}

engine::Vec2 centreOf(engine::SceneObject& object) {
    const engine::Vec2 low = screenCorner(object, 0);
    const engine::Vec2 high = screenCorner(object, 2);
    return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

// Halfway between the first two rows that stand below `top`, in screen points.
float gapBelowTop(std::vector<engine::SceneObject*> rows, float top) {
    const auto topOf = [](engine::SceneObject* row) { return screenCorner(*row, 1).y; };
    // A recycled list's cells move from end to end as it scrolls.
    std::sort(rows.begin(), rows.end(),
              [&](engine::SceneObject* a, engine::SceneObject* b) { return topOf(a) > topOf(b); });
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const float above = screenCorner(*rows[i - 1], 0).y;
        if (above < top) {
            return (above + topOf(rows[i])) / 2;
        }
    }
    return top;
}

// The scroll view above `row`.
engine::ScrollRect* scrollOf(engine::SceneObject& row) {
    return row.GetComponentInParent<engine::ScrollRect>();
}

TEST_F(ListDragTest, ADragOnARowOrBetweenRowsMovesTheList) {
    const struct {
        const char* name;
        ShownList (*open)(engine::testing::Harness&);
    } kScreens[] = {
        {"notice", notice},
        {"missions", missions},
        {"ranking targets", rankingTargets},
        {"clear explanation", clearExplanation},
    };
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        const ShownList shown = screen.open(h);
        ASSERT_NE(shown.popup, nullptr);
        ASSERT_GT(shown.rows.size(), 6u);
        engine::ScrollRect* scroll = scrollOf(*shown.rows[0]);
        ASSERT_NE(scroll, nullptr);
        engine::RectTransform& content = *scroll->Content();
        engine::RectTransform& view = engine::RectTransform::Of(scroll->Owner());
        // Open once the popup's opening has set the view where it stays and the rows are laid
        // out below its top.
        engine::Vec2 viewAt;
        ASSERT_TRUE(StepUntil([&] {
            const engine::Vec2 now = centreOf(scroll->Owner());
            const bool settled = now.x == viewAt.x && now.y == viewAt.y;
            viewAt = now;
            return settled && content.SizeDelta().y > view.SizeDelta().y + 800;
        }));
        const float before = content.AnchoredPosition().y;
        // On the top row, then in the gap between two rows near the view's top.
        DragUp(centreOf(*shown.rows[0]), 120);
        const float afterRow = content.AnchoredPosition().y;
        EXPECT_GT(afterRow, before + 60) << "a drag on a row";
        DragUp({viewAt.x, gapBelowTop(shown.rows, screenCorner(scroll->Owner(), 1).y - 60)}, 120);
        EXPECT_GT(content.AnchoredPosition().y, afterRow + 60) << "a drag between rows";
        engine::SceneObject::Destroy(shown.popup);
        h.StepFrames(2);
    }
}

}  // namespace
