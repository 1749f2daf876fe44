/*
 * Checks the placeholder art tool from both ends: ParseArtList has to refuse a bad line with a
 * message saying where and why, and MakePictures has to turn good entries into pictures under the
 * names the game loads.
 */
#include <gtest/gtest.h>

#include "tools/boardart/board_art.h"

namespace Zavel::Tools::BoardArt {
namespace {

TEST(BoardArtTest, ListLinesThatCannotBeDrawnAreRefusedWithTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : {Case{"tree 1 A ff0000", "line 2: unknown kind 'tree'"},
                          Case{"chara 1 Z ff0000", "line 2: no glyph for the letter 'Z'"},
                          Case{"chara 1 AB ff0000", "line 2: no glyph for the letter 'AB'"},
                          Case{"chara 1 A ff00", "line 2: colour 'ff00' is not six hex digits"},
                          Case{"chara 1 A gg0000", "line 2: colour 'gg0000' is not six hex"}}) {
        SCOPED_TRACE(c.line);
        try {
            // The comment line in front makes the bad line the second one, which proves that
            // comments count towards the reported line number.
            ParseArtList(std::string("# comment\n") + c.line + "\n");
            // Reached only when nothing was thrown; an exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(BoardArtTest, EveryLookOfACharacterIsDistinctAndNamedForItsLoader) {
    auto entries = ParseArtList("chara 100101 A d83a3a\nboss 9 M 7a2a8a\n");
    auto pictures = MakePictures(entries);
    std::vector<std::string> names;
    for (const auto& p : pictures) {
        names.push_back(p->Name());
    }
    // The bonus block and the number separator are expected although the list names neither.
    for (const char* name :
         {"Ids/Block/100101/cha_block_100101_v00", "Ids/Block/100101/cha_block_100101_v00on",
          "Ids/Block/100101/cha_block_100101_v01", "Ids/Block/100101/cha_block_100101_v01on",
          "Ids/Boss/9/bos_block_9_v00_glow", "Scenes/Game/BonusBlock/point01/bns_block_point01_v00",
          "Scenes/Game/Number/num_sep"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // The four looks differ somewhere, so a screenshot tells them apart.
    for (int a = 0; a < 4; ++a) {
        // Indices 0 to 3 are the character's looks only because its entry comes first in the list;
        // this compares all six pairs.
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_NE(pictures[a]->Pixels(), pictures[b]->Pixels()) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace Zavel::Tools::BoardArt
