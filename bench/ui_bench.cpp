// Layout, raycasting and drawing of a 500-node UI tree: a list of 50 rows of 9 cells.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

// Each benchmark builds its own tree and then times one operation on it: layout after a change,
// layout without one, raycasting or drawing. The tree is laid out once as it is built, so the
// raycast and drawing loops work on finished rectangles and never run layout themselves. The nodes
// are the canvas, the list, 50 rows and 450 cells, 502 in all.
constexpr int kRows = 50;
constexpr int kCells = 9;

struct Tree {
    engine::Runtime runtime;
    engine::Canvas* canvas;
    // Set to the first row's layout group during construction, so that a benchmark can alter a
    // single row out of the 50.
    engine::HorizontalLayoutGroup* firstRow = nullptr;

    Tree() {
        engine::Screen::SetSize(640, 1136);
        engine::SceneObject* root = engine::SceneObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* list = engine::SceneObject::Create("list", root);
        auto& listRect = engine::RectTransform::Of(*list);
        // Both anchors lie on the edge y = 1 and span the full width; with the pivot on that same
        // edge, the height set by the fitter extends from it in one direction.
        listRect.SetAnchors({0, 1}, {1, 1});
        listRect.SetPivot({0.5f, 1});
        list->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(4);
        list->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::Fit::PreferredSize);
        for (int r = 0; r < kRows; ++r) {
            engine::SceneObject* row = engine::SceneObject::Create("row", list);
            engine::RectTransform::Of(*row);
            auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
            group->SetSpacing(6);
            group->SetPadding({8, 8, 2, 2});
            if (!firstRow) {
                firstRow = group;
            }
            for (int c = 0; c < kCells; ++c) {
                engine::SceneObject* cell = engine::SceneObject::Create("cell", row);
                engine::RectTransform::Of(*cell);
                cell->AddComponent<engine::Image>();
                auto* size = cell->AddComponent<engine::LayoutElement>();
                // By preferred sizes a row is 9 * 60 + 8 * 6 + 16 = 604 wide, within the 640 of
                // the screen, while 50 rows of 44 with 49 gaps of 4 come to 2396, well over its
                // height of 1136.
                size->SetPreferredWidth(60);
                size->SetPreferredHeight(40);
            }
        }
        canvas->UpdateLayout();
    }
};

void BM_UiLayout500(benchmark::State& state) {
    Tree tree;
    // Starts at the spacing the rows were built with, so the first pass already sets a different
    // value, 7.
    float spacing = 6;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        // A changed setting, so every pass has real work, as after a change of content.
        spacing = spacing == 6 ? 7 : 6;
        tree.firstRow->SetSpacing(spacing);
        tree.canvas->UpdateLayout();
    }
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

// A frame's layout pass when nothing in the tree changed since the last one.
void BM_UiLayoutUnchanged500(benchmark::State& state) {
    Tree tree;
    // Made after the tree, so building it falls outside the meter's lifetime.
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        tree.canvas->UpdateLayout();
    }
}
BENCHMARK(BM_UiLayoutUnchanged500)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast500(benchmark::State& state) {
    Tree tree;
    const engine::Vec2 points[] = {{50, 1100}, {320, 900}, {600, 600}, {320, 10}};
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The points are taken in turn, and the hit counts are summed so that the results stay in
        // use.
        hits += engine::EventSystem::RaycastAll(points[i++ % 4]).size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_UiRaycast500)->Unit(benchmark::kMicrosecond);

void BM_UiEmit500(benchmark::State& state) {
    Tree tree;
    engine::DrawList list;
    for (auto _ : state) {
        // Emptied before each pass, so the size read at the end is that of the last pass alone.
        list.commands.clear();
        tree.canvas->Emit(list);
    }
    benchmark::DoNotOptimize(list.commands.size());
}
BENCHMARK(BM_UiEmit500)->Unit(benchmark::kMicrosecond);

}  // namespace
