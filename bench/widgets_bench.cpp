// Shared widgets on a steady frame: a recycling list flung through 10,000 rows, 100 rolling
// digit displays and the vertical rewrite of a long text, with the heap allocations made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "allocation_counter.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using namespace Zavel::Common::UIComponents;
namespace Recycle = Zavel::Common::UIComponents::UICellRecycleScrollView;

// All 10,000 rows keep the value 0, so the benchmark measures the list's recycling and not the
// making of data.
struct Row : Recycle::IRecycleCellData {
    int value = 0;
};

// The list's data source. FindCellDataAt hands out addresses inside the vector, which is filled
// once at its full size and not resized afterwards, so a pointer given to a cell stays valid while
// this object lives. The index is not range checked; it must lie in 0 to 9,999.
struct Rows : Recycle::ICellRecycleScrollViewDelegate {
    std::vector<Row> rows = std::vector<Row>(10'000);
    std::int32_t CalcDrawGridCount() override { return static_cast<std::int32_t>(rows.size()); }
    Recycle::IRecycleCellData* FindCellDataAt(std::int32_t index) override { return &rows[index]; }
    void OnGridViewCellSelected(std::int32_t) override {}
};

class RowCell : public Recycle::UIRecycleCell {
public:
    void UpdateContent(Recycle::IRecycleCellData* data) override {
        // The cast is unchecked and rests on Rows handing out nothing but Row objects; a delegate
        // with another data type would need its own cell class.
        shown = static_cast<Row*>(data)->value;
    }
    void UpdateContentOnEmpty() override { shown = -1; }
    int shown = -1;

protected:
    void initCell() override {}
};

void BM_RecycleViewFling(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scrollObject = engine::SceneObject::Create("Scroll", canvas);
    engine::RectTransform::Of(*scrollObject).SetSizeDelta({640, 1000});
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    // The loop below places the content itself. With inertia off the scroll rect adds no motion of
    // its own, and Unrestricted keeps it from pulling the content back to its bounds.
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    auto* content =
        &engine::RectTransform::Of(*engine::SceneObject::Create("Content", scrollObject));
    // Anchor and pivot both sit at the top left, so the anchored y is the distance the content has
    // moved up. At y = 3000, with rows 100 high, row 30 has reached the top edge.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    scroll->SetContent(content);
    auto* base = engine::SceneObject::Create("Cell", canvas);
    engine::RectTransform::Of(*base).SetAnchors({0, 1}, {0, 1});
    engine::RectTransform::Of(*base).SetSizeDelta({600, 100});
    auto* cell = base->AddComponent<RowCell>();
    cell->cellWidth = 600;
    cell->cellHeight = 100;
    auto* view = canvas->AddComponent<Recycle::UICellRecycleScrollView>();
    view->scrollView = scroll;
    view->cellBase = base;
    h.StepFrames(1);
    Rows rows;
    view->initWith(&rows);
    h.StepFrames(2);

    // A fling of 300 frames, fast at first and slowing, then back to the top; items are frames.
    std::uint64_t allocated = 0;
    long frames = 0;
    for (auto _ : state) {
        float y = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // The step shrinks from 3000 units, or 30 rows, to 10 units in the last frame. A view
            // 1000 high shows about ten rows, so the early frames skip past whole screens while
            // the late ones keep most rows in view. The 300 steps add up to 451,500 units, or row
            // 4,515, well inside the list.
            y += 3000.0f * (1 - static_cast<float>(frame) / 300);
            content->SetAnchoredPosition({0, y});
            const std::uint64_t before = bench::AllocationCount();
            h.StepFrames(1);
            allocated += bench::AllocationCount() - before;
        }
        content->SetAnchoredPosition({0, 0});
        h.StepFrames(1);
        // The counter below divides the elapsed time by this sum: 300 frames in 2.25 ms come out
        // as 7.5 microseconds.
        frames += 300;
    }
    // Seconds per frame (shown with its unit prefix, e.g. 7.5u).
    state.counters["frame_s"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_RecycleViewFling)->Unit(benchmark::kMillisecond);

// 100 authored displays of eight text places with separators on a canvas, rolling between
// 0 and 98,765,432. Items are frames: every display's update, timed, then the frame that lays
// out and draws what changed, untimed; the allocations count both.
void BM_RollingDigitDisplays(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    // Declared after the harness and so destroyed before it, since it is built on the harness's
    // runtime.
    engine::RenderSystem render(h.GetRuntime());
    engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    std::vector<UIDigitFixNumber::UIDigitFixNumberTextLong*> displays;
    for (int d = 0; d < 100; ++d) {
        auto* root = engine::SceneObject::Create("Row", canvas);
        engine::RectTransform::Of(*root).SetAnchoredPosition({0, 10.0f * static_cast<float>(d)});
        for (int p = 0; p < 8; ++p) {
            auto* place = engine::SceneObject::Create("Place", root);
            engine::RectTransform::Of(*place).SetSizeDelta({16, 24});
            place->AddComponent<engine::Text>()->SetFont(
                engine::Font::Load(engine::Font::kDefaultResource));
            // Places 3 and 6 carry a separator, the two that an eight-digit number such as
            // 98,765,432 needs.
            if (p % 3 == 0 && p > 0) {
                auto* comma = engine::SceneObject::Create("Comma", place);
                engine::RectTransform::Of(*comma).SetSizeDelta({16, 24});
                comma->AddComponent<engine::Text>()->SetText(",");
            }
        }
        auto* owner = engine::SceneObject::Create("Display", canvas);
        // The owner is inactive while the component is added, so textRoot and commaEnable are set
        // before the display first becomes active.
        owner->SetActive(false);
        auto* display = owner->AddComponent<UIDigitFixNumber::UIDigitFixNumberTextLong>();
        display->textRoot = &engine::RectTransform::Of(*root);
        display->commaEnable = true;
        owner->SetActive(true);
        displays.push_back(display);
    }
    // Every digit and place count drawn once, as a screen does while it is shown.
    std::int64_t target = 0;
    const auto roll = [&] {
        // The first display stands for all 100, as they get the same targets and the same time
        // steps. When it reaches the target, the roll turns round.
        if (displays[0]->Value() == target) {
            target = target == 0 ? 98'765'432 : 0;
            for (auto* d : displays) {
                d->SetValue(target);
            }
        }
        for (auto* d : displays) {
            d->UpdateProc(1.0f / 60);
        }
    };
    for (int frame = 0; frame < 40; ++frame) {
        roll();
        h.StepFrames(1);
    }

    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        roll();
        state.PauseTiming();
        h.StepFrames(1);
        allocated += bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RollingDigitDisplays)->Unit(benchmark::kMicrosecond);

// A vertical text of 200 characters in ten columns, its mesh rebuilt and rewritten each time.
void BM_VerticalRewrite200(benchmark::State& state) {
    engine::testing::Harness h;
    auto* object = engine::SceneObject::Create("Text");
    engine::RectTransform::Of(*object).SetSizeDelta({600, 600});
    auto* text = object->AddComponent<UIText::UIText>();
    text->SetFontSize(24);
    std::string value;
    for (int i = 0; i < 200; ++i) {
        // A line break takes every twentieth place, at i = 19, 39 and so on to 199, so the 200
        // characters are 190 glyphs in ten columns of 19. At size 24 a column is about 456 high
        // and fits the rect's 600.
        value += i % 20 == 19 ? "\n" : "あ";
    }
    text->SetText(value);
    text->SetIsVertical(true);
    benchmark::DoNotOptimize(text->Mesh().data());
    for (auto _ : state) {
        // Marking the vertices dirty makes the next Mesh() build them again; without it the loop
        // could be timing a mesh kept from the pass before.
        text->SetVerticesDirty();
        benchmark::DoNotOptimize(text->Mesh().data());
    }
}
BENCHMARK(BM_VerticalRewrite200)->Unit(benchmark::kMicrosecond);

}  // namespace
