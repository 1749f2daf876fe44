// A notice's body as the operator writes it: its blocks in order, the defaults of missing keys,
// and what is left out with one logged error rather than ending the app.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Information/InformationUtility.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Information {
namespace {

// A block as "Type:Alignment:data", so a row reads at a glance.
std::string Describe(const InformationContentsData& block) {
    const char* type = block.type == ContentsType::Text ? "Text" : "Image";
    const char* alignment = block.alignment == ContentsAlignment::Left     ? "Left"
                            : block.alignment == ContentsAlignment::Center ? "Center"
                                                                           : "Right";
    return std::string(type) + ":" + alignment + ":" + block.data;
}

struct Row {
    const char* name;
    const char* content;
    std::vector<std::string> blocks;
    int errors;
};

TEST(NoticeContentTest, BlocksComeInOrderWithTheirDefaultsAndBadOnesAreLeftOut) {
    const Row rows[] = {
        {"an empty array", R"({"content":[]})", {}, 0},
        {"no content key", R"({})", {}, 0},
        {"a null content", R"({"content":null})", {}, 0},
        {"alignments",
         R"({"content":[{"data":"a"},{"type":"Text","data":"b","alignment":"Center"},)"
         R"({"type":"Text","data":"c","alignment":"Right"},{"data":"d","alignment":"center"}]})",
         {"Text:Left:a", "Text:Center:b", "Text:Right:c", "Text:Left:d"},
         0},
        {"an image keeps no alignment",
         R"({"content":[{"type":"Image","data":"1.png","alignment":"Right"},{"data":"t"}]})",
         {"Image:Left:1.png", "Text:Left:t"},
         0},
        {"an unknown type among good blocks",
         R"({"content":[{"data":"a"},{"type":"Movie","data":"m"},{"type":1},{"data":"b"}]})",
         {"Text:Left:a", "Text:Left:b"},
         2},
        {"not JSON", R"({"content":[)", {}, 1},
        {"content not an array", R"({"content":"text"})", {}, 1},
        {"not an object", R"([{"data":"a"}])", {}, 1},
    };
    // An earlier test of the binary may have switched the game's log off.
    const bool logging = engine::Log::IsEnabled();
    engine::Log::SetEnabled(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int errors = 0;
        const int listener = engine::Log::AddListener([&errors](const engine::LogMessage& line) {
            errors += line.type == engine::LogType::Error;
        });
        std::vector<std::string> blocks;
        for (const auto& block : InformationUtility::ConvertContentsText(row.content)) {
            blocks.push_back(Describe(block));
        }
        engine::Log::RemoveListener(listener);
        EXPECT_EQ(blocks, row.blocks);
        EXPECT_EQ(errors, row.errors);
    }
    engine::Log::SetEnabled(logging);
}

TEST(NoticeContentTest, APictureIsFoundBelowItsNoticesFolder) {
    EXPECT_EQ(InformationUtility::GetImagePath("info_001", "map.png"),
              "img/information/info_001/map.png");
    // A notice the client builds has no folder.
    EXPECT_EQ(InformationUtility::GetImagePath("", "map.png"), "img/information//map.png");
}

}  // namespace
}  // namespace Zavel::Scenes::Information
