/*
 * Checks how a figure is put together from up to three separate loads: a template, a card's
 * picture and an animation clip. A recorder holds the loads back until a test releases them in the
 * order it wants, while a load checker tells whether all have answered and a callback collects
 * what is delivered. A figure comes only after its last load, and a failure arrives as null
 * instead of silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::Fubo::FuboAnimationFactory;
using FuboData = FuboAnimationFactory::FuboData;

namespace {

// The smallest text these tests need for a readable clip. It holds only the id "jump", so looking
// for another id in it finds nothing.
constexpr const char* kJump = "clip jump\n  length 0.5\n  track . scale\n    key 0 1 1 1\n";

struct FuboAnimationFactoryTest : chrome_test::ChromeFixture {
    // Installed by the member initialiser, before the constructor body fills in the clip bytes and
    // before any test asks for a load.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    std::vector<std::shared_ptr<FuboData>> delivered;

    FuboAnimationFactoryTest() {
        const std::string text = kJump;
        // The same bytes answer a clip load of any id, which is how the request for "sway" gets
        // text without its clip.
        loads->clipBytes = std::make_shared<std::vector<std::uint8_t>>(text.begin(), text.end());
    }
    ~FuboAnimationFactoryTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Keeps null deliveries as entries too, so a test can tell a failed figure from a callback
    // that never came. The callback holds this fixture's address and must not outlive it.
    FuboAnimationFactory::Callback Record() {
        return [this](std::shared_ptr<FuboData> data) { delivered.push_back(std::move(data)); };
    }
};

}  // namespace

TEST_F(FuboAnimationFactoryTest, AFigureComesOnceAfterItsThreeLoadsWhateverTheirOrder) {
    std::array<std::string, 3> parts{"Templates/default", "cha_block_c07", "Animations/jump"};
    // next_permutation goes only to later orders, so starting from the sorted one covers all six.
    std::sort(parts.begin(), parts.end());
    do {
        SCOPED_TRACE(parts[0] + " " + parts[1] + " " + parts[2]);
        // The list is shared by all passes, so it is emptied for the size check to count only this
        // order's figure.
        delivered.clear();
        LoadChecker checker;
        FuboAnimationFactory::LoadFuboAnimationDefaultTemplate("c07", "jump", checker, Record());
        ASSERT_EQ(loads->pending.size(), 3u);
        // Checked before each release, also the third: with two of three loads done, nothing may
        // be delivered and the checker must still be open.
        for (const std::string& part : parts) {
            EXPECT_TRUE(delivered.empty());
            EXPECT_FALSE(checker.IsFinish());
            ASSERT_TRUE(loads->Release(part));
        }
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_TRUE(checker.IsFinish());
        const auto& figure = delivered[0];
        ASSERT_NE(figure, nullptr);
        // The figure comes without a parent, so whoever receives it has to place it and, as at the
        // end of this pass, destroy it.
        EXPECT_EQ(figure->fuboObject->Parent(), nullptr);
        EXPECT_EQ(figure->fuboImage->Owner().Name(), "fubo");
        EXPECT_EQ(figure->fuboImage->GetSprite()->name, "Ids/Block/c07/cha_block_c07_v00");
        // The clip is stored under "Default", not under its id "jump".
        EXPECT_TRUE(figure->animationPlayer->HasClip("Default"));
        engine::SceneObject::Destroy(figure->fuboObject.Get());
    } while (std::next_permutation(parts.begin(), parts.end()));
}

TEST_F(FuboAnimationFactoryTest, WithNeitherCardNorClipTheFigureComesWithTheTemplate) {
    LoadChecker checker;
    FuboAnimationFactory::LoadFuboAnimationDefaultTemplate(std::nullopt, std::nullopt, checker,
                                                           Record());
    // Without a card and a clip only the template is requested, so one release is enough to
    // complete the figure.
    ASSERT_EQ(loads->PendingPaths(),
              std::vector<std::string>{"Ids/FuboAnimation/Templates/default/default"});
    loads->ReleaseAll();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0]->fuboImage->GetSprite(), nullptr) << "the template's own look";
    EXPECT_FALSE(delivered[0]->animationPlayer->HasClip("Default"));
}

TEST_F(FuboAnimationFactoryTest, AMissingTemplateDeliversNothingAndFinishesTheChecker) {
    loads->missing.insert("Ids/FuboAnimation/Templates/nobody/nobody");
    LoadChecker checker;
    // The card and the clip load well here, but without a template there is nothing to put them
    // on.
    FuboAnimationFactory::LoadFuboAnimation("nobody", "c07", "jump", checker, Record());
    loads->ReleaseAll();
    // One entry holding null: the callback ran exactly once, although three loads answered.
    EXPECT_EQ(delivered, std::vector<std::shared_ptr<FuboData>>{nullptr});
    EXPECT_TRUE(checker.IsFinish());
}

TEST_F(FuboAnimationFactoryTest, AClipLoadsByIdAndAnUnreadableOneIsNull) {
    LoadChecker checker;
    std::vector<engine::ClipPtr> clips;
    FuboAnimationFactory::LoadFuboAnimationClip("jump", checker,
                                                [&](engine::ClipPtr c) { clips.push_back(c); });
    FuboAnimationFactory::LoadFuboAnimationClip("sway", checker,
                                                [&](engine::ClipPtr c) { clips.push_back(c); });
    loads->ReleaseAll();
    // Both requests answer, in the order they were made, and the checker finishes although the
    // second clip is null.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NE(clips[0], nullptr);
    EXPECT_EQ(clips[1], nullptr) << "the text holds no clip of that id";
    EXPECT_TRUE(checker.IsFinish());
}
