// The first-run introduction's card-get and setup popups, tapped at screen points.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/ResourceLoader.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"
#include "tests/chrome/ChromeFixture.h"

namespace Zavel::Scenes::Introduction {
namespace {

// The time one frame stands for in these tests; Seconds divides by it, so the step and the count
// of frames must use the same value.
constexpr double kDt = 1.0 / 30;

// The setup test compares its labels with these values, so a change here needs the same change
// there.
Zavel::Common::Network::Http::Protocol::IntroductionData StarterData() {
    Zavel::Common::Network::Http::Protocol::IntroductionData data;
    data.areaNameText = "はじまりの森";
    data.clearScore = 10000;
    data.deckName = "はじめてのデッキ";
    data.charaId = "chara_001";
    data.charaCardId = "chara_card_001_01";
    data.fuboScore = 100;
    return data;
}

struct IntroductionPopupsTest : chrome_test::ChromeFixture {
    IntroductionPopupsTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_stage_challenge_0001", "{0}点以上でクリア"}});
    }
    // Rounds to whole frames, as the division may land just below one: 0.1 s is 3 frames, 0.4 s is
    // 12. Truncating could lose a frame.
    void Seconds(double seconds) {
        h.StepFrames(static_cast<int>(std::lround(seconds / kDt)), kDt);
    }
    // The button's release clip runs before its click.
    void TapAndRelease(engine::Vec2 at) {
        h.Tap(0, at);
        h.StepFrames(chrome_test::kReleaseFrames, kDt);
    }
    int taps = 0;
};

TEST_F(IntroductionPopupsTest, TheCardGetPopupIgnoresTapsUntilItsAnimationOpensTheTapArea) {
    auto* popup = IntroductionCharaCardEffectPopup::Create(StarterData(), [this] { ++taps; });
    // Follows the popup's object without keeping it alive, so the end of the test can tell that it
    // is gone.
    engine::Ref<engine::SceneObject> object(&popup->Owner());
    h.StepFrames(1, kDt);
    ASSERT_EQ(popup->cardArea->ChildCount(), 1u);
    auto* card =
        popup->cardArea->Child(0)->GetComponent<Scenes::Common::CharaCard::UICharaCardLarge>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardImage->GetSprite(),
              Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
                  "Ids/CharaCard/chara_card_001_01/cha_cardL_chara_card_001_01"))
        << "the starter's in-build picture";
    // Angles read back from 0 to 360, so 354 is a tilt of -6 degrees.
    EXPECT_NEAR(card->cardArea->GetTransform().EulerAngles().z, 354, 0.01) << "tilted as its area";

    const engine::Vec2 centre{320, 568};
    // The waits add up: 3, 24 and 15 frames bring the popup to about 1.4 s, with a tap at the
    // start of each. None of these taps may be kept for later, as the count must still be 0.
    for (double at : {0.1, 0.8, 0.5}) {
        h.Tap(0, centre);
        Seconds(at);
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(popup->tapObject->ActiveSelf());
    }
    Seconds(0.4);
    ASSERT_TRUE(popup->tapObject->ActiveSelf()) << "the animation's last moment opens it";
    h.Tap(0, centre);
    h.StepFrames(2, kDt);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(object) << "gone with its wrapper";
}

TEST_F(IntroductionPopupsTest, TheSetupShowsTheStarterAndItsStartWaitsOneAndThreeQuarterSeconds) {
    auto* popup = IntroductionPuzzleSetupPopup::Create(StarterData(), [this] { ++taps; });
    h.StepFrames(1, kDt);
    EXPECT_EQ(popup->areaNameText->GetText(), "はじまりの森");
    EXPECT_EQ(popup->deckNameText->GetText(), "はじめてのデッキ");
    // The clear score goes into the message with a thousands separator: 10000 becomes "10,000".
    EXPECT_EQ(popup->clearConditionText->GetText(), "10,000点以上でクリア");
    EXPECT_EQ(popup->fuboScoreText->GetText(), "100");
    EXPECT_TRUE(popup->charaCardImage->GetSprite());
    EXPECT_TRUE(popup->charaCardFrameImage->GetSprite());
    EXPECT_TRUE(popup->fuboImage->GetSprite());

    const engine::Vec2 start = chrome_test::CentreOf(popup->gameStartButton->Owner());
    Seconds(1.0);
    TapAndRelease(start);  // ends near 1.7 s
    EXPECT_EQ(taps, 0) << "still closed just before 1.75 s";
    // Six more frames carry the popup past 1.75 s, so the same tap now works. The count of 1 also
    // shows that the early tap was dropped and not queued.
    Seconds(0.2);
    TapAndRelease(start);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(popup->Owner().ActiveInHierarchy()) << "it stays until the scene changes";
}

}  // namespace
}  // namespace Zavel::Scenes::Introduction
