// The large card and mascot views: in-build pictures by character before the first download,
// the card's own bundles after it.
#include <gtest/gtest.h>

#include <string>

#include "Common/Resource/ResourceLoader.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::Common::CharaCard {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;
using Zavel::Common::Resource::ResourceLoader;

// The starter card of the local server's fixtures, whose pictures ship in the build.
const std::string kStarter = "chara_card_001_01";

// Both tests share the view setup and differ in the user's progress: the first leaves it as the
// fixture has it, the second sets it to finished.
struct CharaCardViewTest : chrome_test::ChromeFixture {
    template <class T>
    T* Make() {
        return OnScreen<T>(std::string(T::TemplatePath));
    }
    // The views are compared with this by sprite pointer, so the checks rely on a repeated load of
    // one path giving the same sprite.
    static engine::SpritePtr InBuild(const std::string& path) {
        return ResourceLoader::Load<const engine::Sprite>(path);
    }
    // Update takes its values by position and the progress comes last, so a parameter added to it
    // has to be matched here.
    static void SetProgress(IntroductionProgress progress) {
        Zavel::Common::User::UserManager::Instance().UserData()->Update(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, progress);
    }
    // One checker is passed to both views, so IsFinish answers for the loads of the two together.
    Zavel::Common::Utility::LoadChecker checker;
};

TEST_F(CharaCardViewTest, BeforeTheFirstDownloadTheCharactersInBuildPicturesShowWhateverTheCard) {
    // The character is the starter but the card id has no pictures here. Whatever shows must have
    // been found by the character.
    auto param =
        CharaCardViewParam::Create(kStarter, "chara_card_999_09", CharaCardFrameGrade::rank_low);
    param.RotationZ = -6;
    param.Scale = 0.5f;
    param.IsActiveSilhouette = true;
    auto* card = Make<UICharaCardLarge>();
    card->Initialize(param, &checker);
    EXPECT_TRUE(checker.IsFinish()) << "nothing waits: the build's pictures are there at once";
    const auto large = InBuild("Ids/CharaCard/" + kStarter + "/cha_cardL_" + kStarter);
    // A path that did not load would be null, and an empty view would then pass the comparison
    // below; this stops the test first.
    ASSERT_TRUE(large);
    EXPECT_EQ(card->cardImage->GetSprite(), large);
    EXPECT_EQ(card->charaNameImage->GetSprite(),
              InBuild("Ids/CharaCard/" + kStarter + "/txt_charaCardName_" + kStarter));
    EXPECT_EQ(card->frameImage->GetSprite(),
              InBuild("Ids/Loader/CharaCardFrames/cha_cardframe_rank_low"));
    // The line above would also hold if both sides were null, so the frame is checked to be there
    // at all.
    EXPECT_NE(card->frameImage->GetSprite(), nullptr);
    // Euler angles are read back as a positive turn: -6 becomes 360 - 6 = 354.
    EXPECT_NEAR(card->cardArea->GetTransform().EulerAngles().z, 354, 0.01);
    EXPECT_FLOAT_EQ(card->Owner().GetTransform().LocalScale().x, 0.5f);
    EXPECT_TRUE(card->cardSilhouette->ActiveSelf());
    EXPECT_FALSE(card->tappableFrame->ActiveSelf());

    // The mascot gets the opposite tilt, which reads back as plain 6. The card was already
    // initialised, so changing the parameter does not disturb its checks.
    param.RotationZ = 6;
    auto* fubo = Make<UICharaCardFubo>();
    fubo->Initialize(param, &checker);
    const auto block = InBuild("Ids/Block/" + kStarter + "/cha_block_" + kStarter + "_v00");
    ASSERT_TRUE(block);
    EXPECT_EQ(fubo->fuboImage->GetSprite(), block);
    // The mask has to be the same picture as the mascot, or its outline would not fit.
    EXPECT_EQ(fubo->fuboMaskImage->GetSprite(), block);
    EXPECT_NEAR(fubo->fuboArea->GetTransform().EulerAngles().z, 6, 0.01);
    EXPECT_TRUE(fubo->fuboSilhouette->ActiveSelf());
}

TEST_F(CharaCardViewTest, AfterTheFirstDownloadTheCardsOwnBundlesLoadUnderTheChecker) {
    // The progress must be set before Initialize, since it decides whether the views take the
    // build's pictures or the card's bundles.
    SetProgress(IntroductionProgress::download_finished);
    Zavel::TestSupport::BundleShelf shelf;
    const std::string id = "chara_card_002_01";
    const std::string large = "Ids/CharaCard/" + id + "/cha_cardL_" + id;
    const std::string block = "Ids/Block/" + id + "/cha_block_" + id + "_v00";
    // The shelved sprites are 8 wide, which later identifies them. Only the large picture and the
    // block are shelved; the name picture is left out on purpose for the check at the end.
    shelf.Add(large, Zavel::TestSupport::SpriteEntries(large + ".png", 8, shelf.Scratch()));
    shelf.Add(block, Zavel::TestSupport::SpriteEntries(block + ".png", 8, shelf.Scratch()));
    // The starter's character: its in-build pictures must not be taken for the card's.
    const auto param = CharaCardViewParam::Create(kStarter, id, CharaCardFrameGrade::rank_low);
    auto* card = Make<UICharaCardLarge>();
    auto* fubo = Make<UICharaCardFubo>();
    card->Initialize(param, &checker);
    fubo->Initialize(param, &checker);
    // Right after Initialize the loads are still on their way, which shows that the views
    // registered them with the checker and did not merely start them.
    EXPECT_FALSE(checker.IsFinish());
    // The name picture has no bundle, so reaching the finish also shows that a failed load does
    // not keep the checker waiting.
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return checker.IsFinish(); }));
    ASSERT_TRUE(card->cardImage->GetSprite());
    EXPECT_NE(card->cardImage->GetSprite(),
              InBuild("Ids/CharaCard/" + kStarter + "/cha_cardL_" + kStarter));
    // Differing from the starter's picture is not enough; the width of 8 ties the sprite to the
    // one put on the shelf.
    EXPECT_EQ(card->cardImage->GetSprite()->rect.width, 8);
    EXPECT_EQ(card->charaNameImage->GetSprite(), nullptr) << "no bundle, the picture stays empty";
    ASSERT_TRUE(fubo->fuboImage->GetSprite());
    // From bundles too, the mascot and its mask end up with one and the same sprite.
    EXPECT_EQ(fubo->fuboImage->GetSprite(), fubo->fuboMaskImage->GetSprite());
}

}  // namespace
}  // namespace Zavel::Scenes::Common::CharaCard
