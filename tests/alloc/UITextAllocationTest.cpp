// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "allocation_counter.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace {

using Zavel::Common::UIComponents::UIText::UIText;

// Long names in a narrow widget (five full-width characters a line), some of them with a mark
// that the line breaking moves, some with an escape: a cell reused down a list shows them one
// after another, and a cell that stays shows the same one again and again.
TEST(UITextAllocationTest, LongNamesShownAgainOrInTurnAllocateNothingOnceShown) {
    engine::testing::Harness h;
    auto* object = engine::SceneObject::Create("Name");
    engine::RectTransform::Of(*object).SetSizeDelta({150, 600});
    auto* text = object->AddComponent<UIText>();
    text->SetFontSize(30);
    const struct {
        const char* name;
        std::vector<std::string> texts;
        // What the last of them shows.
        const char* shown;
    } cases[] = {
        {"a moved mark, set again",
         {"あいうえお、かきくけこさしすせそ"},
         "あいうえ\nお、かきくけこさしすせそ"},
        {"an escape, set again",
         {"きらきらの\\nリボンとぼうしのセット"},
         "きらきらの\nリボンとぼうしのセット"},
        {"names in turn",
         {"あいうえお、かきくけこさしすせそ", "きらきらの\\nリボンとぼうしのセット",
          "たちつてと「なにぬねの」はひふへほまみむめも", "みなとの市場でかった強化の石"},
         "みなとの市場でかった強化の石"},
    };
    for (const auto& c : cases) {
        for (const std::string& shown : c.texts) {
            text->SetText(shown);
        }
        const std::uint64_t before = bench::AllocationCount();
        for (int round = 0; round < 20; ++round) {
            for (const std::string& shown : c.texts) {
                text->SetText(shown);
            }
        }
        EXPECT_EQ(bench::AllocationCount() - before, 0u) << c.name;
        EXPECT_EQ(text->GetViewText(), c.shown) << c.name;
    }
}

}  // namespace
