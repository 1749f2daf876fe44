/*
 * Checks how the prop cell and the scene card cell of the play result details fill themselves,
 * with and without something to show. The fixture builds both cells by hand from bare images and
 * named sprites, and a recorder holds back their sprite loads. Empty slots must settle at once
 * without a load, while filled ones must keep the shared LoadChecker unfinished until the recorder
 * releases what they asked for. Sprite names tell the tests which picture ended up where.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Common/PlayResultDetails/UIPropItem.h"
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

using Zavel::Common::Network::Http::Protocol::Data::PropData;
using Zavel::Common::Network::Http::Protocol::Data::PropFrameGrade;
using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::PlayResultDetails::UIPropItem;
using Zavel::Scenes::Common::PlayResultDetails::UISceneCard;

namespace {

engine::Image* AddImage(engine::SceneObject& parent, const char* name) {
    return engine::SceneObject::Create(name, &parent)->AddComponent<engine::Image>();
}

// Only the name is set, which is all that the tests compare.
engine::SpritePtr Named(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A cell of each kind on the screen, as a result screen's template holds them.
struct PlayResultDetailsCellTest : chrome_test::ChromeFixture {
    // Member initialisers run before the constructor body, so the recorder is installed before a
    // cell exists. The destructor uninstalls it again.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    UIPropItem* prop = nullptr;
    UISceneCard* card = nullptr;

    PlayResultDetailsCellTest() {
        auto* propCell = engine::SceneObject::Create("UIPropItem", &Screen());
        prop = propCell->AddComponent<UIPropItem>();
        // The image references and blank sprites are wired by hand here, as no template is loaded
        // to supply them.
        prop->propItemImage = AddImage(*propCell, "PropItemImage");
        prop->frameImage = AddImage(*propCell, "FrameImage");
        prop->blankFrameSprite = Named("blank");
        auto* cardCell = engine::SceneObject::Create("UISceneCard", &Screen());
        card = cardCell->AddComponent<UISceneCard>();
        card->sceneCardImage = AddImage(*cardCell, "SceneCardImage");
        card->sceneCardFrameImage = AddImage(*cardCell, "SceneCardFrameImage");
        card->emptyCardSprite = Named("empty");
    }
    ~PlayResultDetailsCellTest() override { chrome_test::RecordingLoads::Uninstall(); }
};

}  // namespace

TEST_F(PlayResultDetailsCellTest, EmptySlotsShowTheirBlankFrameAndNoPicture) {
    LoadChecker checker;
    prop->SetPropItemImage(std::nullopt, &checker);
    EXPECT_FALSE(prop->propItemImage->Owner().ActiveSelf());
    EXPECT_EQ(prop->frameImage->GetSprite()->name, "blank");
    // A missing id and an empty string must both count as an empty slot. The rarity of 3 is passed
    // all the same and must not bring in a rarity frame.
    for (const std::optional<std::string>& id :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        card->SetSceneCard(id, 3, &checker);
        EXPECT_FALSE(card->sceneCardImage->Owner().ActiveSelf());
        EXPECT_EQ(card->sceneCardFrameImage->GetSprite()->name, "empty");
    }
    // Nothing was requested, so the checker has nothing to wait for and reports finished straight
    // away.
    EXPECT_TRUE(loads->pending.empty());
    EXPECT_TRUE(checker.IsFinish());
}

TEST_F(PlayResultDetailsCellTest, FilledSlotsLoadPictureAndFrameOnTheChecker) {
    // Hidden beforehand, so the checks below prove that the setters switch the pictures back on.
    prop->propItemImage->Owner().SetActive(false);
    card->sceneCardImage->Owner().SetActive(false);
    LoadChecker checker;
    prop->SetPropItemImage(PropData{"fire", PropFrameGrade::rank_high}, &checker);
    card->SetSceneCard("scene_0001", 3, &checker);
    EXPECT_TRUE(prop->propItemImage->Owner().ActiveSelf());
    EXPECT_TRUE(card->sceneCardImage->Owner().ActiveSelf());
    // Two loads per cell in call order: prop picture, prop frame, card picture, card frame. The
    // indexes below depend on that order.
    ASSERT_EQ(loads->pending.size(), 4u);
    EXPECT_EQ(loads->pending[0].path, "Ids/Loader/Prop/fire_S");
    EXPECT_EQ(loads->pending[2].path, "Ids/SceneCard/scene_0001/scn_cardM_scene_0001");
    EXPECT_FALSE(checker.IsFinish());
    // Copied before the release, because the sprites are compared with these paths after the
    // pending loads have been handed over.
    const std::vector<std::string> paths = loads->PendingPaths();
    loads->ReleaseAll();
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_EQ(prop->propItemImage->GetSprite()->name, paths[0]);
    EXPECT_EQ(prop->frameImage->GetSprite()->name, paths[1]);
    EXPECT_EQ(card->sceneCardImage->GetSprite()->name, paths[2]);
    EXPECT_EQ(card->sceneCardFrameImage->GetSprite()->name, paths[3]);
}
