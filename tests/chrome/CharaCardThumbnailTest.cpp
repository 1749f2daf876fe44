// The chara-card thumbnail shows what the list is sorted by: the character's name, or the use
// points, else the score with the mascot lower down; the level-lock mark at the cap.
#include <gtest/gtest.h>

#include <memory>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/bundle_shelf.h"

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::DeckEdit::CharaCardModel;
using Zavel::Scenes::DeckEdit::DeckEditSortKey;
using Zavel::Scenes::DeckEdit::UICharaCardThumbnail;

// The level's limit is a parameter while its maximum stays at 60, so a card can be at its cap
// without being at the maximum. Score and use points get different numbers, 1234 and 321, so a
// value shown in the wrong place is noticed.
std::shared_ptr<const Data::CharaCardDetailData> Card(int level, int limit) {
    auto data = std::make_shared<Data::CharaCardDetailData>();
    data->charaId = "chara_0001";
    data->charaCardId = "chara_card_001_01";
    Data::CharaCardDetailUserData user;
    user.cardLevel = Data::LevelData{level, limit, 60};
    user.rank = Data::LevelData{2, 7, 7};
    user.score = 1234;
    user.usePoint = Data::ExpData{321, 0};
    data->userInfo = user;
    return data;
}

struct CharaCardThumbnailTest : chrome_test::ChromeFixture {
    CharaCardThumbnailTest() {
        ShelveTemplate(
            shelf,
            AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium));
    }
    Zavel::TestSupport::BundleShelf shelf;
};

}  // namespace

// Each case gets a thumbnail of its own, so nothing one sort key switched on can carry over into
// the next.
TEST_F(CharaCardThumbnailTest, ItShowsTheSortKeysValueAndTheMarkAtTheCap) {
    struct Case {
        const char* name;
        DeckEditSortKey key;
        int level;
        bool nameShown, usePointShown, scoreShown, locked;
        // The mascot's height. Sorting by level shows the score and moves it from -47 to -72.5,
        // which is 25.5 lower.
        float fuboY;
    };
    // Only the last case is locked: its level 20 equals the limit of 20 passed to Card below,
    // though the maximum is 60. The two at level 5 are under the limit.
    for (const Case& c :
         {Case{"by name", DeckEditSortKey::CharaName, 5, true, false, false, false, -47},
          Case{"by use points", DeckEditSortKey::CharaCardUsePoint, 5, false, true, false, false,
               -47},
          Case{"by level, at the cap", DeckEditSortKey::CardLevel, 20, false, false, true, true,
               -72.5f}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* made =
            Zavel::Scenes::Common::InstantiateTemplate(UICharaCardThumbnail::LoadTemplate());
        ASSERT_NE(made, nullptr);
        auto* thumbnail = made->GetComponent<UICharaCardThumbnail>();
        thumbnail->InitWith(UICharaCardThumbnail::FrameType::CommonThumbnail, true);
        CharaCardModel model(Card(c.level, 20));
        // The key is set before Redraw because the model carries it there; Redraw is given no key
        // of its own.
        model.SetSortKey(c.key);
        thumbnail->Redraw(model, nullptr);
        EXPECT_EQ(thumbnail->cardNameArea->ActiveSelf(), c.nameShown);
        EXPECT_EQ(thumbnail->usePointArea->ActiveSelf(), c.usePointShown);
        EXPECT_EQ(thumbnail->scoreArea->ActiveSelf(), c.scoreShown);
        EXPECT_EQ(thumbnail->levelLockIconObject->ActiveSelf(), c.locked);
        EXPECT_FLOAT_EQ(thumbnail->fuboArea->GetTransform().LocalPosition().y, c.fuboY);
        // The use points are written only when they are the sort value and are otherwise blank.
        // The score text is filled in every case, even while its area is hidden.
        EXPECT_EQ(thumbnail->usePoint->GetViewText(), c.usePointShown ? "321" : "");
        EXPECT_EQ(thumbnail->texts->scoreText->GetViewText(), "1234");
        EXPECT_FALSE(thumbnail->areaBonusObject->ActiveSelf());
        engine::SceneObject::Destroy(made);
        // The frame lets the destroyed thumbnail leave the screen before the next one is made.
        h.StepFrames(1);
    }
}
