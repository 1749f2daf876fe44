// The clear explanation on the stage map in the app, against the local servers, by taps: once a
// clear text's lines are shown, or after a cut-in's last slide, the button shows where the map
// lists characters for the stage and opens their rows, in the order the server lists them, above
// the effect, which stays open beneath; a stage without characters shows no button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"
#include "Scenes/StageMap/StageMapClearExplanationPopupListData.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupParts.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/stagemap/StageMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::StageMap {
namespace {

// The first character's icon.
constexpr engine::Color kPerson001{242 / 255.f, 140 / 255.f, 170 / 255.f, 1};

class StageMapClearExplanationTest : public StageMapAppFixture {
protected:
    StageMapClearExplanationTest() : StageMapAppFixture("stage_map_clear_explanation") {}

    static StageMapClearExplanationPopup* Explanation() {
        return engine::SceneObject::FindFirstActive<StageMapClearExplanationPopup>();
    }

    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& row : Explanation()->Rows()) {
            names.push_back(row->nameText->GetText() + "/" + row->nameRubyText->GetText());
        }
        return names;
    }

    // The button's tap opens the popup; its close button closes it and nothing else.
    void OpenAndClose(Zavel::Common::UIComponents::UIButton& button,
                      const std::vector<std::string>& names) {
        Tap(ScreenCentreOf(button.Owner()));
        ASSERT_NE(Explanation(), nullptr);
        EXPECT_EQ(RowNames(), names);
        Tap(ScreenCentreOf(Explanation()->closeButton->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(Explanation(), nullptr);
    }
};

TEST_F(StageMapClearExplanationTest, AClearTextAndACutinOpenTheStagesCharactersAboveThem) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    scene = ReenterTheFirstMap(*scene);
    ASSERT_NE(scene, nullptr);

    // The first clear's text: the button only once its lines are shown.
    ASSERT_TRUE(harness.StepUntil(
        [] { return ClearText() != nullptr && !ClearText()->ShownLines().empty(); }, 600));
    StageMapStageClearText& text = *ClearText();
    EXPECT_FALSE(text.explanationButton->Owner().ActiveSelf());
    Tap(kStageMapScreenMiddle);
    ASSERT_TRUE(harness.StepUntil([&text] { return text.IsAllShown(); }, 60));
    harness.StepFrames(2);
    ASSERT_TRUE(text.explanationButton->Owner().ActiveSelf());
    Tap(ScreenCentreOf(text.explanationButton->Owner()));
    ASSERT_NE(Explanation(), nullptr);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"ふぼ/ふぼ", "森の番人/もりのばんにん"}))
        << "in the server's order, not by orderNum; the opening's entry is not this stage's";
    EXPECT_EQ(Explanation()->Rows()[0]->descriptionText->GetText(),
              "森に住む、ちいさなブロックの妖精。");
    engine::Image& firstIcon = *Explanation()->Rows()[0]->iconImage;
    ASSERT_TRUE(harness.StepUntil([&firstIcon] { return firstIcon.GetSprite() != nullptr; }, 300));
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_explanation.png").string());
    TestSupport::ExpectPixel(backend, ScreenCentreOf(firstIcon.Owner()), kPerson001);
    Tap(ScreenCentreOf(Explanation()->closeButton->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(Explanation(), nullptr);
    ASSERT_EQ(ClearText(), &text) << "the text stays open beneath";
    Tap(kStageMapScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(ClearText(), nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));

    // The opening's cut-in, replayed: its button after the last slide, with its one character.
    Tap(ScreenCentreOf(scene->Frame()->replayButton->Owner()));
    harness.StepFrames(2);
    Tap(ScreenPointOf(*scene, "opening"));
    ASSERT_TRUE(
        harness.StepUntil([] { return Cutin() != nullptr && Cutin()->UI() != nullptr; }, 1800));
    harness.StepFrames(2);
    ASSERT_TRUE(Cutin()->UI()->explanationButton->Owner().ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(
        OpenAndClose(*Cutin()->UI()->explanationButton, std::vector<std::string>{"ふぼ/ふぼ"}));
    ASSERT_NE(Cutin(), nullptr) << "the cut-in stays open beneath";
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
}

TEST_F(StageMapClearExplanationTest, AStageWithoutCharactersShowsNoButton) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_901_01", 2000, "stagemap_901"));
    StageMapScene* scene = EnterMap901WithItsContentOnly();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(
        harness.StepUntil([] { return Cutin() != nullptr && Cutin()->UI() != nullptr; }, 1800));
    EXPECT_EQ(Cutin()->StageId(), "stage_901_01");
    harness.StepFrames(2);
    EXPECT_FALSE(Cutin()->UI()->explanationButton->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
