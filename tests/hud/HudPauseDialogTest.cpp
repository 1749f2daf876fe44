/*
 * Checks the pause dialog of a character stage: its texts, its fade, its three buttons and its
 * drawn pixels. The dialog is built hidden along with the HUD, showPauseDialogCharaPuzzle fills in
 * the score and shows it with the fade, and hidePauseDialog takes both away. The tests find it
 * through CharaPauseDialog, which also proves that the other modes have none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialog.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/expect_pixel.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::Common::UIComponents::UIText::UIText;

namespace {

// The dialog's buttons on the screen: the dialog is centred, its buttons below its centre.
constexpr engine::Vec2 kResume{320, 568 - 250};
// Screen point (180, 233), left of the centre; retry mirrors it at (460, 233).
constexpr engine::Vec2 kQuit{320 - 140, 568 - 335};
constexpr engine::Vec2 kRetry{320 + 140, 568 - 335};

// Goes through the loaded roots and takes one with the dialog's name, or else the owner of the
// dialog component found below a root. Null means that no dialog was built, which one test relies
// on.
engine::SceneObject* CharaPauseDialog() {
    for (auto* root : engine::SceneObject::LoadedRoots()) {
        if (root->Name() == "PauseDialogChara") {
            return root;
        }
        if (auto* found = root->GetComponentInChildren<
                          Zavel::Scenes::Game::UI::Pause::CharaPuzzlePauseDialog>(true)) {
            return &found->Owner();
        }
    }
    return nullptr;
}

// Dereferences the dialog, the child and its text without a check, so all three must exist.
std::string TextOf(const char* child) {
    return CharaPauseDialog()->Find(child)->GetComponent<UIText>()->GetText();
}

struct HudPauseDialogTest : HudFixture {
    HudPauseDialogTest() : HudFixture(true) {}
};

TEST_F(HudPauseDialogTest, CharacterStageDialogShowsTheScoreOverThePauseFade) {
    auto& hud = Build(Mode::CharaPuzzle);
    // Has to stop the test on null, since the lines below dereference the result.
    ASSERT_NE(CharaPauseDialog(), nullptr);
    EXPECT_FALSE(CharaPauseDialog()->ActiveInHierarchy());
    // The fixed texts are already there while the dialog is hidden; the score is read after the
    // show call.
    EXPECT_EQ(TextOf("TitleText"), "ポーズ中");
    EXPECT_EQ(TextOf("StageNameText"), "キャラクターステージ");
    EXPECT_EQ(TextOf("TargetText"), "目標");

    hud.showPauseDialogCharaPuzzle(1234567);
    EXPECT_TRUE(CharaPauseDialog()->ActiveInHierarchy());
    EXPECT_TRUE(Shown("FadePauseCanvas"));
    EXPECT_EQ(TextOf("ScoreText"), "スコア 1,234,567");
    hud.hidePauseDialog();
    EXPECT_FALSE(CharaPauseDialog()->ActiveInHierarchy());
    EXPECT_FALSE(Shown("FadePauseCanvas"));
}

TEST_F(HudPauseDialogTest, EachButtonRunsItsOwnAction) {
    const struct {
        const char* name;
        engine::Vec2 at;
        int expected;  // 1 resume, 2 quit, 3 retry
    } rows[] = {{"resume", kResume, 1}, {"quit", kQuit, 2}, {"retry", kRetry, 3}};
    for (const auto& row : rows) {
        auto& hud = Build(Mode::CharaPuzzle);
        int ran = 0;
        // The last three actions are resume, quit and retry, in that order; the first is left
        // empty. A tap at kQuit must set `ran` to 2, and 0 means that no button was hit.
        hud.SetButtonActionCharaPuzzle([] {}, [&] { ran = 1; }, [&] { ran = 2; }, [&] { ran = 3; });
        hud.showPauseDialogCharaPuzzle(10);
        h.StepFrames(2);
        h.Tap(0, row.at);
        h.StepFrames(30);
        EXPECT_EQ(ran, row.expected) << row.name;
        Reset();
    }
}

TEST_F(HudPauseDialogTest, OnlyACharacterStageBuildsThisDialog) {
    for (Mode mode : {Mode::Mission, Mode::Boss, Mode::Multi, Mode::Introduction}) {
        SCOPED_TRACE(ModeName(mode));
        auto& hud = Build(mode);
        EXPECT_EQ(CharaPauseDialog(), nullptr);
        // Hiding with no dialog only switches the pause fade off.
        hud.SetFadeSkillCanvas(false);
        hud.hidePauseDialog();
        EXPECT_FALSE(Shown("FadePauseCanvas"));
        Reset();
    }
}

TEST_F(HudPauseDialogTest, CharacterStageDialogDrawsThePictureOverTheFade) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Ownership moves into the render system on the next line, so this plain pointer is valid only
    // as long as `render` lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    auto& hud = Build(Mode::CharaPuzzle);
    hud.showPauseDialogCharaPuzzle(98765);
    h.StepFrames(2);
    // Writes the frame to the test's temporary folder. The pixel checks below read the backend,
    // not this file.
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "hud_chara_pause.png").string());
    // The main card's picture, 300 square, 90 above the centre.
    Zavel::TestSupport::ExpectPixel(*backend, 320, 568 + 90, CharaPictureColor);
    // The dialog's frame beside it.
    Zavel::TestSupport::ExpectPixel(*backend, 320 - 200, 568 + 90, {1.0f, 0.98f, 0.92f, 1});
}

}  // namespace
