// A character collection's view in the app against the local server, by taps at screen points:
// a tap on the carousel's owned item opens its view in the menu's place, centred on the owned
// card with its use points, the sides empty past the collection's ends; back returns to the
// carousel on the same collection; an item of a collection the player owns nothing of opens
// nothing. The list button's popup holds every card; choosing the owned one opens its
// collection on it, an unowned one does nothing, and the closed popup opens again as it was.
// The voice button lists the card's voices as the server unlocked them; a play loads its
// sheet through the view's voice player, and closing unloads only what that player loaded.
// The view as drawn shows the centred picture and leaves an empty side bare.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Json/JsonValue.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CharaCard/CharaCardCollection.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CharaCard/CharaCardView.h"
#include "Scenes/Collection/CharaCard/List/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/List/CharaCardListPopup.h"
#include "Scenes/Collection/CharaCard/UsePointGauge.h"
#include "Scenes/Collection/CharaCard/VoiceItem.h"
#include "Scenes/Collection/CharaCard/VoiceListPopup.h"
#include "Scenes/Collection/CharaCard/VoicePlayer.h"
#include "Scenes/Collection/CollectionFooter.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionScene.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePointRewardElement.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/step_frames_until.h"

namespace Zavel::Scenes::Collection {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using CharaCard::CharaCardCollection;
using CharaCard::CharaCardItem;
using CharaCard::CharaCardMenu;
using CharaCard::CharaCardView;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// A new player owns only the first collection's one card.
constexpr const char* kFirst = "collection_chara_001";
constexpr const char* kSecond = "collection_chara_002";
constexpr const char* kOwnedCard = "chara_card_001_01";
constexpr const char* kTypeCue = "zvl_vo_move_collection_chara_card_001_01_02";
constexpr const char* kGameCue = "zvl_vo_lvup_chara_card_001_01_01";
constexpr int kMenuOpenFrames = 40;
// Long enough for a fade out and in, and a page's glide.
constexpr int kSettleFrames = 150;
// As the templates author them (CollectionTemplates.cpp).
constexpr engine::Color kPicture{0.98f, 0.95f, 0.88f, 1};
constexpr engine::Color kViewBack{0.86f, 0.9f, 0.97f, 1};

class CharaCardCollectionTest : public framework_test::SoundSetUp,
                                public Zavel::TestSupport::LocalServerFixture {
protected:
    CharaCardCollectionTest() {
        PrepareAppInBareScene();
        CollectionScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CollectionFooter,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardCollection,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardList,
              Dialog::AssetBundleItem::Scenes__Collection__UITemplates__VoiceList,
              Dialog::AssetBundleItem::
                  Scenes__Common__CharaCard__UITemplates__CharacterAchievementList}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    // The menu, entered from the footer menu's collection button as the home opens it.
    CharaCardMenu* Enter() {
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [] {}, nullptr, nullptr);
        harness.StepFrames(kMenuOpenFrames);
        Tap(menu->collectionButton->Owner());
        if (!PumpUntilSceneOpen(SceneBuildIndex::Collection)) {
            return nullptr;
        }
        harness.StepFrames(kMenuOpenFrames);
        scene = engine::SceneObject::FindFirstActive<CollectionScene>();
        return scene ? scene->CharaCardMenu() : nullptr;
    }

    // Without a main card, on the saved second collection, of which nothing is owned.
    CharaCardMenu* EnterOnSecond() {
        SavePrefs::DeleteKey(SaveKey::MainDeckCharaCardId);
        CollectionSaveData save;
        save.charaCollectionId = kSecond;
        save.Save();
        return Enter();
    }

    // A tap, then frames on the clock until any fade it started has uncovered the screen: a
    // collection opens and closes behind the transition's cover, which also takes the taps,
    // and the view's template may load for longer than the settling frames on a busy machine.
    void TapAndSettle(engine::SceneObject& object) {
        Tap(object);
        harness.StepFrames(kSettleFrames);
        EXPECT_TRUE(Zavel::TestSupport::StepFramesUntil(harness, [] {
            auto* transitions = Zavel::Common::Transition::TransitionAnimator::Instance();
            return !transitions || transitions->ActiveTransition() == nullptr;
        })) << "the transition's cover is still up";
    }

    static CharaCardItem* Centred(const CharaCardMenu& menu) {
        const engine::RectTransform* selected = menu.scrollList->SelectedObject();
        for (const auto& item : menu.Items()) {
            if (selected && &item->Owner() == &selected->Owner()) {
                return item.Get();
            }
        }
        return nullptr;
    }

    // Nothing of a side view shows: neither a picture nor a silhouette.
    static bool IsBare(const CharaCardView& view) {
        return !view.cardGroup->ActiveSelf() && !view.unownedImage->ActiveSelf();
    }

    static int StartsOf(const std::string& cue) {
        int count = 0;
        for (const engine::SoundEvent& e : Backend().Events()) {
            count += e.kind == engine::SoundEventKind::Start && e.cue == cue ? 1 : 0;
        }
        return count;
    }

    Zavel::TestSupport::BundleShelf shelf;
    CollectionScene* scene = nullptr;
};

TEST_F(CharaCardCollectionTest, AnOwnedItemOpensItsCollectionCentredOnTheCardAndBackReturns) {
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, std::string(kOwnedCard));
    CharaCardMenu* menu = Enter();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Centred(*menu)->Collection()->collectionId, kFirst);
    TapAndSettle(*Centred(*menu)->charaCardButton);

    CharaCardCollection* view = menu->CollectionView();
    ASSERT_NE(view, nullptr) << "the item's tap opens the view";
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_FALSE(menu->Owner().ActiveInHierarchy()) << "in the menu's place";
    EXPECT_EQ(view->Collection()->collectionId, kFirst);
    EXPECT_EQ(view->collectionTitleText->GetViewText(),
              Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                  view->Collection()->nameMsgId));
    ASSERT_EQ(view->charaCardViewList.size(), 3u);
    const CharaCardView& left = *view->charaCardViewList[0];
    const CharaCardView& centre = *view->charaCardViewList[1];
    const CharaCardView& right = *view->charaCardViewList[2];
    EXPECT_EQ(view->CenterIndex(), 0);
    ASSERT_NE(centre.DisplayCardData(), nullptr);
    EXPECT_EQ(centre.DisplayCardData()->charaCardId, kOwnedCard);
    EXPECT_TRUE(centre.cardGroup->ActiveSelf());
    EXPECT_FALSE(centre.sideFadeImage->ActiveSelf()) << "the veil is for the sides";
    ASSERT_TRUE(centre.usePointGauge->Owner().ActiveSelf());
    EXPECT_EQ(centre.usePointGauge->usePointNumberText->GetViewText(),
              menu->FrontImage()->usePointGauge->usePointNumberText->GetViewText())
        << "the same server use points as the menu's picture";
    EXPECT_TRUE(IsBare(left)) << "nothing before the first card";
    EXPECT_TRUE(IsBare(right)) << "nothing after the last card";

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_collection_chara_view.png");
    using Zavel::TestSupport::ExpectPixel;
    // Above the gauge on the centred picture; the empty left side shows the page's back.
    ExpectPixel(*shot, ScreenAt(centre.Owner()) + engine::Vec2{0, -60}, kPicture);
    ExpectPixel(*shot, ScreenAt(left.Owner()) + engine::Vec2{40, 0}, kViewBack);

    // The gauge's button lists the centred card's rewards, none reached by a new player.
    Tap(centre.usePointGauge->usePointRewardButton->Owner());
    using Common::CharaCard::CharaCardUsePointRewardPopup;
    CharaCardUsePointRewardPopup* rewards = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (rewards = engine::SceneObject::FindFirstActive<CharaCardUsePointRewardPopup>()) !=
               nullptr;
    }));
    const auto rows =
        rewards->rewardElementParentTransform
            ->GetComponentsInChildren<Common::CharaCard::UICharaCardUsePointRewardElement>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->getIcon->ActiveSelf());
    TapAndSettle(rewards->closeButton->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<CharaCardUsePointRewardPopup>(), nullptr);

    TapAndSettle(view->backButton->Owner());
    EXPECT_FALSE(view->Owner().ActiveInHierarchy());
    EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
    EXPECT_EQ(Centred(*menu)->Collection()->collectionId, kFirst);
    EXPECT_EQ(menu->FrontImage()->DisplayCardData()->charaCardId, kOwnedCard);

    // The collection was opened as new: leaving reports it once, then stores the position.
    TapAndSettle(scene->Footer()->backButton->Owner());
    ASSERT_TRUE(
        Pump([] { return SavePrefs::Get<CollectionSaveData>(SaveKey::Collection).has_value(); }));
    const auto saved = SavePrefs::Get<CollectionSaveData>(SaveKey::Collection);
    EXPECT_EQ(saved->charaCollectionId, kFirst);
    const auto stored = server.Log().EntriesFor("collection/storeDisplayedCollectionIds");
    ASSERT_EQ(stored.size(), 1u);
    const auto* list = stored[0].body ? stored[0].body->Find("charaCollectionIdList") : nullptr;
    const auto* ids = list ? list->As<Zavel::Common::Json::JsonArray>() : nullptr;
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->size(), 1u);
    EXPECT_EQ(*(*ids)[0].As<std::string>(), kFirst);
}

TEST_F(CharaCardCollectionTest, AnItemWithNothingOwnedOpensNothing) {
    CharaCardMenu* menu = EnterOnSecond();
    ASSERT_NE(menu, nullptr);
    CharaCardItem* item = Centred(*menu);
    ASSERT_EQ(item->Collection()->collectionId, kSecond);
    ASSERT_TRUE(item->unownedImage->ActiveSelf());
    TapAndSettle(item->Owner());
    EXPECT_EQ(menu->CollectionView(), nullptr);
    EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
}

TEST_F(CharaCardCollectionTest, TheListPopupOpensTheChosenOwnedCardsCollectionOnIt) {
    CharaCardMenu* menu = EnterOnSecond();
    ASSERT_NE(menu, nullptr);
    TapAndSettle(menu->charaListButton->Owner());
    CharaCard::List::CharaCardListPopup* popup = menu->ListPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->windowBlock->ActiveInHierarchy());
    const auto& items = popup->Items();
    ASSERT_EQ(items.size(), 5u) << "every card of the five collections";
    EXPECT_EQ(items[0]->Card()->charaCardId, kOwnedCard);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->IsOwnCard(), i == 0);
        EXPECT_EQ(items[i]->cardBlock->ActiveSelf(), i == 0);
        EXPECT_EQ(items[i]->unownedImage->ActiveSelf(), i != 0);
    }

    TapAndSettle(items[1]->Owner());
    EXPECT_EQ(menu->CollectionView(), nullptr) << "an unowned card opens nothing";
    EXPECT_TRUE(popup->Owner().ActiveInHierarchy());
    TapAndSettle(popup->closeButton->Owner());
    EXPECT_FALSE(popup->Owner().ActiveInHierarchy());
    TapAndSettle(menu->charaListButton->Owner());
    EXPECT_EQ(menu->ListPopup(), popup) << "shown again, not made anew";
    ASSERT_TRUE(popup->Owner().ActiveInHierarchy());

    TapAndSettle(items[0]->Owner());
    EXPECT_FALSE(popup->Owner().ActiveInHierarchy()) << "hidden as the collection opens";
    CharaCardCollection* view = menu->CollectionView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Collection()->collectionId, kFirst);
    ASSERT_NE(view->charaCardViewList[1]->DisplayCardData(), nullptr);
    EXPECT_EQ(view->charaCardViewList[1]->DisplayCardData()->charaCardId, kOwnedCard);
    TapAndSettle(view->backButton->Owner());
    EXPECT_EQ(Centred(*menu)->Collection()->collectionId, kFirst)
        << "the carousel follows the opened collection";
    EXPECT_EQ(menu->FrontImage()->DisplayCardData()->charaCardId, kOwnedCard);
}

TEST_F(CharaCardCollectionTest, TheVoiceListPlaysUnlockedVoicesAndUnloadsOnlyWhatItLoaded) {
    using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    using Zavel::Scenes::Common::Voice::VoiceManager;
    const std::string typeSheet = CharaCardIdLoader::GetVoiceCueSheetName(
        kOwnedCard, CharaCardVoiceType::move_collection, VoiceManager::FilePrefix);
    const std::string lvupSheet = CharaCardIdLoader::GetVoiceCueSheetName(
        kOwnedCard, CharaCardVoiceType::lvup, VoiceManager::FilePrefix);
    const std::string gameSheet =
        Zavel::Scenes::Common::Voice::GameVoiceUtility::GetGameVoiceSheetName(kOwnedCard);
    for (auto* store : {&sheets->inBuild, &sheets->downloaded}) {
        (*store)[typeSheet] = framework_test::OneCueSheet(kTypeCue, 0.2);
        (*store)[gameSheet] = framework_test::OneCueSheet(kGameCue, 0.2);
        (*store)[lvupSheet] = framework_test::OneCueSheet("zvl_vo_lvup_chara_card_001_01_00", 0.2);
    }
    SavePrefs::Set(SaveKey::MainDeckCharaCardId, std::string(kOwnedCard));
    CharaCardMenu* menu = Enter();
    ASSERT_NE(menu, nullptr);
    TapAndSettle(*Centred(*menu)->charaCardButton);
    CharaCardCollection* view = menu->CollectionView();
    ASSERT_NE(view, nullptr);
    TapAndSettle(view->voiceButton->Owner());
    auto* popup = engine::SceneObject::FindFirstActive<CharaCard::VoiceListPopup>();
    ASSERT_NE(popup, nullptr);

    // The fixture card's voices: an in-puzzle level-up voice and the collection's entrance
    // voice free, one behind 50 use points and one behind rank 2, then the home's two free.
    const auto& items = popup->Items();
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const bool free = i < 2 || i >= 4;
        EXPECT_EQ(items[i]->ownedBlock->ActiveSelf(), free) << "as the server unlocked them";
        EXPECT_EQ(items[i]->unownedBlock->ActiveSelf(), !free);
    }
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    const std::string usePointText =
        master.GetMessageMasterText("G_collection_chara_voice_unlock_use_point");
    if (!usePointText.empty()) {
        EXPECT_NE(items[2]->unownedText->GetViewText().find("50"), std::string::npos)
            << items[2]->unownedText->GetViewText();
    }

    auto* sounds = Zavel::Common::Sounds::SoundManager::Instance();
    // Another owner's per-type sheet of the in-puzzle voice's type, which the player never
    // loaded and must not unload.
    VoiceManager::Instance().LoadCueSheets(std::array<std::string, 1>{kOwnedCard},
                                           std::array{CharaCardVoiceType::lvup}, nullptr);
    harness.StepFrames(2);
    ASSERT_EQ(sounds->CueSheetCounter(lvupSheet), 1);
    const int typeBefore = sounds->CueSheetCounter(typeSheet);
    const int gameBefore = sounds->CueSheetCounter(gameSheet);
    const int lvupBefore = sounds->CueSheetCounter(lvupSheet);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        TapAndSettle(items[0]->playButton->Owner());
        TapAndSettle(items[1]->playButton->Owner());
        EXPECT_EQ(sounds->CueSheetCounter(typeSheet), typeBefore + 1) << "loaded once";
        EXPECT_EQ(sounds->CueSheetCounter(gameSheet), gameBefore + 1)
            << "the in-puzzle voice from the card's one in-puzzle sheet";
        EXPECT_EQ(sounds->CueSheetCounter(lvupSheet), lvupBefore) << "no per-type sheet for it";
        EXPECT_EQ(StartsOf(kGameCue), round) << "each press plays once";
        EXPECT_EQ(StartsOf(kTypeCue), round);
    }
    EXPECT_TRUE(view->Voices()->HasLoaded(kOwnedCard));

    TapAndSettle(popup->closeButton->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<CharaCard::VoiceListPopup>(), nullptr);
    EXPECT_FALSE(view->Voices()->HasLoaded(kOwnedCard));
    EXPECT_EQ(sounds->CueSheetCounter(typeSheet), typeBefore) << "another owner's reference stays";
    EXPECT_EQ(sounds->CueSheetCounter(gameSheet), gameBefore);
    EXPECT_EQ(sounds->CueSheetCounter(lvupSheet), lvupBefore);
}

}  // namespace
}  // namespace Zavel::Scenes::Collection
