// Deck edit in the app against the local server, by taps at screen points: the area frame's
// card button opens the full editor on the default deck; the arrows page through the decks, a
// deck is renamed in place, its card chosen from the grid and decided, and the footer's back
// makes the deck on display the default on the way home. The server keeps what it was sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/AreaMapInfoRequest.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/CueSheetNames.h"
#include "Common/Transition/ScreenFade.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/CharaCard/UICharaCardProp.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePointRewardElement.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/DeckEdit/UIExpGaugeAnimation.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenuDestinations.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Icon/ItemIcon.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/Common/SceneCard/SceneCardUsePointRewardPopup.h"
#include "Scenes/Common/SceneCard/UISceneCardUsePointRewardElement.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardInfoPanel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/DeckEdit/DeckEditSceneController.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckEditVisitTimeSaveData.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"
#include "Scenes/DeckEdit/DeckSettingView/UIDeckPanel.h"
#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialog.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardNextRankUpBonus.h"
#include "Scenes/DeckEdit/Dialogs/UIItemSelector.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropEnhanceModeView.h"
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropSlot.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotForSetting.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanel.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanelForSetting.h"
#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardFilteredRaritySaveData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotTemplates.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardRank.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSelectFrame.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlot.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotForSetting.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortSaveData.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "Scenes/DeckEdit/UIDeckEditBackground.h"
#include "Scenes/DeckEdit/UIDeckEditExtraFooterButton.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/animation/clip_player.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/deckedit/PropCellShowing.h"
#include "tests/framework/NewestDialog.h"
#include "tests/framework/SoundFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/held_bundle_file.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/collection_records.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player.h"
#include "tools/localserver/player_state.h"
#include "tools/localserver/server.h"
#include "tools/localserver/sqlite_database.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace fs = std::filesystem;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr int kReleaseFrames = 20;

// The props the view's list shows, in order, by their sequence numbers.
std::vector<std::int64_t> DisplayedPropSeqs(const Prop::PropSettingViewController& view) {
    std::vector<std::int64_t> seqs;
    for (const auto& prop : view.propListController->DisplayProps()) {
        seqs.push_back(prop->Data->propSeq);
    }
    return seqs;
}
constexpr const char* kSecondCard = "chara_card_002_01";
// The reference screen's points (origin lower-left) of the deck page on display, the arrows,
// the pager's dots, the grid's first cell and Decide, as the templates place them.
constexpr engine::Vec2 kNameEdit{530, 868};
constexpr engine::Vec2 kCharaCard{320, 678};
constexpr engine::Vec2 kSceneCardSlot1{105, 363};
constexpr engine::Vec2 kSceneCardSlot2{225, 363};
constexpr engine::Vec2 kPropSlot1{355, 363};
constexpr engine::Vec2 kPropSlot2{455, 363};
constexpr engine::Vec2 kPropSlot3{555, 363};
constexpr engine::Vec2 kRightArrow{618, 588};
constexpr engine::Vec2 kLeftArrow{22, 588};
constexpr engine::Vec2 kLevelUp{540, 768};
constexpr engine::Vec2 kRankUp{540, 698};
constexpr engine::Vec2 kInputField{320, 548};
constexpr engine::Vec2 kInputDecision{450, 418};
constexpr engine::Vec2 kDecide{470, 128};
constexpr engine::Vec2 kBackground{8, 900};
constexpr engine::Color kSecondCardColour{0xA0 / 255.f, 0xC8 / 255.f, 1, 1};
constexpr engine::Color kPagerOn{0.95f, 0.55f, 0.2f, 1};
constexpr engine::Color kEquippedMark{0.3f, 0.6f, 0.35f, 1};
// The prop view's slot marks: the empty slot's "+" and the closed slot's padlock.
constexpr engine::Color kPropSlotMark{0.3f, 0.28f, 0.32f, 1};
// The sell-mode button's plate.
constexpr engine::Color kArrowPlate{0.85f, 0.5f, 0.3f, 1};
constexpr engine::Color kNewMark{0.9f, 0.25f, 0.25f, 1};
constexpr engine::Color kPropSlotPlate{0.85f, 0.82f, 0.78f, 1};
// The starter card's medium picture, a block for it and the thumbnail frame of the lowest grade.
constexpr engine::Color kStarterPicture{0xF2 / 255.f, 0x8C / 255.f, 0x28 / 255.f, 1};
constexpr engine::Color kStarterBlock{0.6f, 0.3f, 0.1f, 1};
constexpr engine::Color kLowGradeFrame{138 / 255.f, 106 / 255.f, 74 / 255.f, 1};
// The second card's medium picture and a block for it.
constexpr engine::Color kSecondPicture{0x3A / 255.f, 0xB0 / 255.f, 0xC8 / 255.f, 1};
constexpr engine::Color kSecondBlock{0.2f, 0.3f, 0.7f, 1};
// The placeholder prop pictures: the hat's and the ribbon's icons, the lowest grade's frame.
constexpr engine::Color kHatIcon{200 / 255.f, 80 / 255.f, 60 / 255.f, 1};
constexpr engine::Color kRibbonIcon{220 / 255.f, 90 / 255.f, 160 / 255.f, 1};
constexpr engine::Color kLowPropFrame{150 / 255.f, 100 / 255.f, 60 / 255.f, 1};
// A locked prop slot's plate under the Sell mode's mask.
constexpr engine::Color kMaskedSlot{0.55f * 0.65f, 0.55f * 0.65f, 0.58f * 0.65f, 1};
// A prop cell's plate under the mask of a prop the view does not take.
constexpr engine::Color kMaskedPropPlate{0.85f * 0.45f + 0.11f, 0.82f * 0.45f + 0.11f,
                                         0.78f * 0.45f + 0.11f, 1};
// The detail popups' placeholder look, as their templates draw it.
constexpr engine::Color kDetailLockedSlot{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kDetailEmptySlot{0.85f, 0.82f, 0.78f, 1};
constexpr engine::Color kDetailStar{1.0f, 0.75f, 0.1f, 1};
// The deck page's level gauge and the use-point reward rows, as their templates draw them.
constexpr engine::Color kLevelFill{0.3f, 0.7f, 0.95f, 1};
constexpr engine::Color kGaugeBack{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kRewardReached{0.9f, 0.3f, 0.35f, 1};
constexpr engine::Color kRewardRow{0.96f, 0.9f, 0.82f, 1};
// A scene card's picture, and the thumbnail's plate behind it while none has come.
constexpr engine::Color kScene001Picture{0.9f, 0.5f, 0.1f, 1};
constexpr engine::Color kSceneCardPlate{0.8f, 0.88f, 0.98f, 1};
// A picture whose bundle file a test holds back.
constexpr engine::Color kHeldPicture{0.3f, 0.5f, 0.9f, 1};

engine::Vec2 PagerDot(int index) {
    return {240.0f + 40.0f * static_cast<float>(index), 238};
}
engine::Vec2 GridCell(std::size_t index) {
    return {120.0f + 200.0f * static_cast<float>(index % 3),
            603.0f - 160.0f * static_cast<float>(index / 3)};
}

fs::path DataFolder() {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("deck_edit_road_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

localserver::ServerOptions OnData(const fs::path& folder) {
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.dataFolder = folder;
    return options;
}

class DeckEditRoadTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    DeckEditRoadTest() : DeckEditRoadTest(DataFolder()) {}
    explicit DeckEditRoadTest(const fs::path& folder, const std::string& returningDevice = "")
        : DeckEditRoadTest(OnData(folder), returningDevice) {}
    // A device seen before comes back on its id and signs in; a new one registers.
    explicit DeckEditRoadTest(const localserver::ServerOptions& options,
                              const std::string& returningDevice = "")
        : LocalServerFixture(options), data(options.dataFolder), fixtures(options.fixtureFolder) {
        PrepareAppInBareScene();
        DeckEditScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        if (returningDevice.empty()) {
            deviceId = Register();
        } else {
            deviceId = returningDevice;
            Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                     deviceId);
            Call<Protocol::TitleInfoRequest, Protocol::TitleInfoResponse>(
                {"", "android", host->AppVersion()});
            EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
        }
        harness.Boot();
        harness.StepFrames(2);
        for (
            AssetBundleItem item :
            {AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
             AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
             AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView,
             AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__CharaCardSettingView,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__SceneCardSettingView,
             AssetBundleItem::
                 Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__Prop__PropSettingView,
             AssetBundleItem::Scenes__Common__Prop__UITemplates__DetailProp,
             AssetBundleItem::
                 Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog,
             AssetBundleItem::Scenes__Common__Prop__UITemplates__UIPropImageLarge,
             AssetBundleItem::
                 Scenes__DeckEdit__Dialogs__CardEnhanceDialog__UITemplates__CardGrowthItemSelectDialog,
             AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog,
             AssetBundleItem::
                 Scenes__DeckEdit__Dialogs__CharaCardRankUpBonusDialog__UITemplates__CharaCardRankUpBonusDialog,
             AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup,
             AssetBundleItem::
                 Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton2ColGridDialog,
             AssetBundleItem::Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium,
             AssetBundleItem::Scenes__DeckEdit__UITemplates__UISceneCardThumbnail,
             AssetBundleItem::Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter,
             AssetBundleItem::Scenes__Common__CharaCard__UITemplates__DetailCharacterCard,
             AssetBundleItem::Scenes__Common__CharaCard__UITemplates__CharacterAchievementList,
             AssetBundleItem::Scenes__Common__SceneCard__UITemplates__DetailSceneCard,
             AssetBundleItem::Scenes__Common__SceneCard__UITemplates__SceneAchievementList,
             AssetBundleItem::
                 Scenes__Common__SceneCard__UISceneCardLarge__UITemplates__UISceneCardLarge}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, AssetPath(item));
        }
        // The small icon the prop list's prices show their coin with.
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf,
            Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader::SmallIconPath(
                Zavel::Common::Network::Http::Protocol::Data::ItemType::coin));
    }

    // The server reads its players from the database on every call, so what is put into the
    // stored state between calls is the player's from the next one: a player home after the
    // introduction, holding `cardId` too when one is given.
    void StorePlayer(const std::string& cardId = "",
                     const std::function<void(localserver::CardStore&)>& editStore = {},
                     std::int32_t level = 1,
                     const std::function<void(localserver::Player&)>& editPlayer = {}) {
        const localserver::Fixtures known = localserver::Fixtures::Load(fixtures);
        localserver::Database database(data / localserver::kPlayersDatabase);
        localserver::Statement select(database, "SELECT user_no, state FROM player");
        ASSERT_TRUE(select.Step());
        localserver::Player player;
        localserver::ReadPlayerState(select.Text(1), player);
        player.introductionProgress = localserver::IntroductionProgress::completed;
        player.level = level;
        if (!cardId.empty()) {
            ASSERT_EQ(localserver::AddCardToStore(player, known, cardId),
                      localserver::CardGrant::added);
        }
        if (editStore) {
            localserver::CardStore store = localserver::ReadCardStore(player, known);
            editStore(store);
            localserver::WriteCardStore(player, store);
        }
        if (editPlayer) {
            editPlayer(player);
        }
        localserver::Statement(database, "UPDATE player SET state = ? WHERE user_no = ?")
            .Bind(1, localserver::PlayerStateJson(player))
            .Bind(2, select.Integer(0))
            .Run();
    }

    // A downloaded picture of one colour under `assetPath`.
    void ShelvePlain(const std::string& assetPath, engine::Color color) {
        shelf.Add(assetPath, PlainPicture(assetPath, color));
    }
    // The bundle entries of a picture of one colour under `assetPath`.
    std::vector<engine::BundleEntry> PlainPicture(const std::string& assetPath,
                                                  engine::Color color) {
        engine::Texture texture(8, 8);
        std::vector<std::uint8_t>& pixels = texture.MutablePixels();
        const float channels[] = {color.r, color.g, color.b, color.a};
        for (std::size_t p = 0; p < pixels.size(); ++p) {
            pixels[p] = static_cast<std::uint8_t>(channels[p % 4] * 255.0f + 0.5f);
        }
        engine::SavePng(texture, shelf.Scratch().string());
        const std::string name = assetPath.substr(assetPath.rfind('/') + 1) + ".png";
        engine::SpriteDescription sprite;
        sprite.texture = name;
        const std::string text = engine::FormatSpriteDescription(sprite);
        return {{name, engine::AssetType::Texture, *engine::ReadAllBytes(shelf.Scratch())},
                {name, engine::AssetType::Sprite, {text.begin(), text.end()}}};
    }

    // The placeholder icons of these prop kinds, and the deck edit's prop frames and plates of
    // the lowest and highest grades.
    void ShelvePropPictures(std::initializer_list<const char*> kinds) {
        namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;
        using Loaders::Loader::PropFrameLoader;
        using Loaders::Loader::PropFramePartsLoader;
        using Grade = Zavel::Common::Network::Http::Protocol::Data::PropFrameGrade;
        for (const char* kind : kinds) {
            Zavel::TestSupport::ShelveContentPicture(
                shelf, Loaders::IdLoader::PropItemIdLoader::GetIconSpritePath(
                           kind, Loaders::IdLoader::PropItemIdLoader::IconType::M));
        }
        for (const Grade grade : {Grade::rank_low, Grade::rank_high}) {
            for (const std::string& path :
                 {PropFrameLoader::GetCharaCardFrameName(
                      PropFrameLoader::FrameType::deckeditPropSlot, grade),
                  PropFramePartsLoader::GetPropFramePartsName(
                      PropFrameLoader::FrameType::deckeditPropSlot,
                      PropFramePartsLoader::PartsType::rankbase, grade)}) {
                Zavel::TestSupport::ShelveContentPicture(shelf, path);
            }
        }
    }
    // The first deck page's prop slots.
    static const std::array<engine::Ref<Prop::UIPropSlot>, 3>& DeckPropSlots() {
        return Find<UIDeckPanel>()->propPanel->Slots();
    }

    // Deck 1's prop slot 1, and the prop view it opens.
    void OpenPropView(Prop::PropSettingViewController*& view) {
        Tap(kPropSlot1);
        ASSERT_TRUE(Pump([] { return Find<Prop::PropSettingViewController>() != nullptr; }))
            << framework_test::NewestDialogBody();
        SettleFade();
        harness.StepFrames(2);
        view = Find<Prop::PropSettingViewController>();
    }
    // The possession count over its limit, as the menu bar shows them.
    static std::string Held(const Prop::PropSettingViewController& view) {
        return view.menuBar->qtyText->GetViewText() + "/" +
               view.menuBar->qtyLimitText->GetViewText();
    }
    // The list's cell of the prop of that seq.
    static Prop::UIPropRecycleCell* PropCell(const Prop::PropSettingViewController& view,
                                             std::int64_t seq) {
        Prop::UIPropRecycleCell* cell = Zavel::TestSupport::PropCellShowing(view, seq);
        EXPECT_NE(cell, nullptr) << "no cell shows prop " << seq;
        return cell;
    }

    // Deck 1's scene-card slot 1, and the scene-card view it opens.
    SceneCardSettingViewController* OpenSceneCardView() {
        Tap(kSceneCardSlot1);
        EXPECT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }))
            << framework_test::NewestDialogBody();
        SettleFade();
        harness.StepFrames(2);
        return Find<SceneCardSettingViewController>();
    }
    // The list's cell of the card of that id.
    static UISceneCardCell* SceneCardCell(const SceneCardSettingViewController& view,
                                          const std::string& id) {
        const auto& ids = view.DisplayedCardIds();
        const auto at = std::find(ids.begin(), ids.end(), id) - ids.begin();
        return view.Owner().GetComponentsInChildren<UISceneCardCell>().at(
            static_cast<std::size_t>(at));
    }

    // A tap on the chara-card grid's cell of `cardId`.
    void ChooseInTheGrid(const std::string& cardId) {
        const auto& cards = Find<CharaCardSettingViewController>()->Cards();
        std::size_t at = 0;
        while (cards.at(at)->CardId != cardId) {
            ++at;
        }
        Tap(GridCell(at));
    }
    void TapExtraFooterButton() {
        Tap(ScreenPoint(Find<UIDeckEditExtraFooterButton>()->button->Owner()));
    }

    // The home's frame on the bare scene, and a tap on its card button.
    void OpenFromTheAreaFrame() {
        engine::SceneObject* canvas =
            SceneCanvas::Create("HomeCanvas", SceneCamera::Create({0.9f, 0.9f, 0.9f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        Scenes::Common::PlaceTemplate<AreaMap::AreaMapFrame>(
            AssetPath(AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame), nullptr,
            *canvas, [](AreaMap::AreaMapFrame& frame) {
                frame.Initialize(
                    std::make_shared<AreaMap::ToAreaSceneDataPack>(Protocol::AreaMapInfoResponse{}),
                    nullptr);
            });
        ASSERT_TRUE(Pump([] { return Find<AreaMap::AreaMapFrame>() != nullptr; }));
        harness.StepFrames(2);
        auto* frame = Find<AreaMap::AreaMapFrame>();
        Tap(ScreenPoint(frame->cardButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit))
            << framework_test::NewestDialogBody() << Logged("deckEdit/loadScene") << " scene "
            << static_cast<int>(SceneManager::Instance()->ActiveScene());
        ASSERT_TRUE(Pump([] { return Find<DeckSettingViewController>() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
    }

    // The stage setup's way in: the scene on one view alone, on slot `slotNo`, for the stage map
    // (or as `option` says); what it finishes with lands in `finished`, and the opener leaves for
    // the area map.
    void OpenSingleView(SettingViewType view, int slotNo,
                        std::optional<DeckEditFinishData>& finished,
                        DeckEditDisplayOption option =
                            DeckEditDisplayOption::CreateForFromStagemap("stagemap_001")) {
        const auto answer =
            Call<Protocol::DeckEditSceneLoadRequestData, Protocol::DeckEditSceneLoadResponseData>(
                {});
        ASSERT_TRUE(answer);
        option.DefaultView = view;
        option.SelectedSlotNo = slotNo;
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::DeckEdit,
            std::make_shared<DeckEditSceneDataPack>(
                std::make_shared<Protocol::DeckEditSceneLoadResponseData>(*answer),
                [&finished](const DeckEditFinishData& finish) {
                    // As an opener does: a scene change of its own, refused while one runs.
                    finished = finish;
                    SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap);
                },
                option));
    }

    // The screen point at fractions (`fx`, `fy`) of an upright target's width and height from
    // its lower left.
    static engine::Vec2 PointIn(engine::SceneObject& target, float fx, float fy) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        auto at = corners[0];
        at.x += (corners[2].x - corners[0].x) * fx;
        at.y += (corners[2].y - corners[0].y) * fy;
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(at);
    }
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    // A view switch fades the screen under a cover that takes every touch: taps and shots
    // wait until it is gone.
    // How much of the screen the view switch's fade covers; 0 with no fade.
    static float FadeCoverage() {
        auto* transitions = Zavel::Common::Transition::TransitionAnimator::Instance();
        auto* fade = transitions ? dynamic_cast<Zavel::Common::Transition::ScreenFade*>(
                                       transitions->ActiveTransition())
                                 : nullptr;
        return fade ? fade->Coverage() : 0.0f;
    }
    static bool IsFadeUp() {
        auto* transitions = Zavel::Common::Transition::TransitionAnimator::Instance();
        return transitions && transitions->ActiveTransition() != nullptr;
    }
    void SettleFade() {
        EXPECT_TRUE(StepAtPaceUntil([] { return !IsFadeUp(); })) << "the fade's cover is still up";
    }
    // The base's pump, but a fade runs on the clock: frames under its cover move it on.
    bool Pump(const std::function<bool()>& condition) {
        return engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1, IsFadeUp() ? 1.0 / 60.0 : 0.0);
                return condition();
            },
            kPumpSeconds);
    }
    void Tap(engine::Vec2 at) {
        SettleFade();
        harness.Tap(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    template <class T>
    static T* Find() {
        return engine::SceneObject::FindFirstActive<T>();
    }
    // The page of the deck at `index` (0 to 4).
    static UIDeckPanel* DeckPage(std::size_t index) {
        return Find<DeckSettingViewController>()->Owner().GetComponentsInChildren<UIDeckPanel>().at(
            index);
    }
    // The card panel of the first deck page.
    static UICharaCardInfoPanel* DeckInfo() {
        return Find<UIDeckPanel>()->charaCardPanelController->uiCharaCardInfoPanel.Get();
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& entry : server.Log().Entries()) {
            if (entry.path.rfind("deckEdit/deck/", 0) == 0) {
                paths.push_back(
                    entry.path + " " +
                    (entry.body ? localserver::ToJsonText(localserver::Object(*entry.body)) : ""));
            }
        }
        return paths;
    }
    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }
    void Shot(const std::string& name, const std::function<void(engine::SoftwareBackend&)>& check) {
        SettleFade();
        auto owned = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend* backend = owned.get();
        engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
        harness.StepFrames(1);
        backend->SaveScreenshot(::testing::TempDir() + name);
        check(*backend);
    }

    // A press held for `frames` frames of `seconds` each, then its release.
    void Hold(engine::Vec2 at, int frames, double seconds) {
        harness.TouchDown(0, at);
        harness.StepFrames(frames, seconds);
        harness.TouchUp(0, at);
        harness.StepFrames(kReleaseFrames);
    }
    static std::string Selected(const CardGrowthItemSelectDialog& dialog, const char* itemId) {
        return dialog.SelectorOf(itemId)->selectedQtyText->GetViewText();
    }
    // The choice's OK with the growth's request at `path` refused once: the confirmation stays
    // after the error, and its Cancel shows the same choice again.
    void FailTheGrowthOnceThenCancel(const std::string& path, CardGrowthItemSelectDialog* dialog) {
        using Scenes::Common::DeckEdit::GrowthConfirmDialog;
        SetFault(path + "*1=error:SHOW_MESSAGE:S9999:refused");
        Tap(ScreenPoint(dialog->okButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
        Tap(ScreenPoint(Find<GrowthConfirmDialog>()->okButton->Owner()));
        ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(framework_test::NewestDialogBody(), "refused");
        Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        auto* confirm = Find<GrowthConfirmDialog>();
        ASSERT_NE(confirm, nullptr) << "the confirmation stays after the failure";
        Tap(ScreenPoint(confirm->cancelButton->Owner()));
        ASSERT_EQ(Find<CardGrowthItemSelectDialog>(), dialog) << "the choice is shown again";
    }
    // The result's card, every picture of it (turned as it is), stands clear of the headline
    // above it and of the gauge below it.
    static void ExpectTheCardBetweenTheHeadlineAndTheGauge(
        const Scenes::Common::DeckEdit::CardResultEffectPopup& popup) {
        float top = -1e9f;
        float bottom = 1e9f;
        for (const engine::Image* image :
             popup.cardArea->GetComponentsInChildren<engine::Image>()) {
            if (!image->Enabled()) {
                continue;
            }
            for (const engine::Vec3& corner :
                 engine::RectTransform::Of(image->Owner()).WorldCorners()) {
                top = std::max(top, corner.y);
                bottom = std::min(bottom, corner.y);
            }
        }
        ASSERT_LT(bottom, top) << "the card has pictures";
        engine::SceneObject* headline = nullptr;
        for (const auto& shown : {popup.expUp, popup.levelUp, popup.rankUp, popup.unlock}) {
            if (shown->ActiveSelf()) {
                headline = shown.Get();
            }
        }
        ASSERT_NE(headline, nullptr);
        const auto& gauge = popup.levelGaugeAnimation->Owner().ActiveSelf()
                                ? popup.levelGaugeAnimation
                                : popup.rankGaugeAnimation;
        EXPECT_LT(top, engine::RectTransform::Of(*headline).WorldCorners()[0].y)
            << "the card reaches into the headline";
        EXPECT_GT(bottom, engine::RectTransform::Of(gauge->Owner()).WorldCorners()[2].y)
            << "the card reaches into the gauge";
    }
    // The confirmation's OK, the answer's result effect skipped by a tap, looked at by
    // `inspect` when given, and its OK.
    void ConfirmAndCloseTheResult(
        const std::function<void(Scenes::Common::DeckEdit::CardResultEffectPopup&)>& inspect = {}) {
        using Scenes::Common::DeckEdit::CardResultEffectPopup;
        using Scenes::Common::DeckEdit::GrowthConfirmDialog;
        ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
        Tap(ScreenPoint(Find<GrowthConfirmDialog>()->okButton->Owner()));
        CardResultEffectPopup* effect = nullptr;
        ASSERT_TRUE(Pump([&] { return (effect = Find<CardResultEffectPopup>()) != nullptr; }))
            << framework_test::NewestDialogBody();
        engine::Ref<CardResultEffectPopup> popup = effect;
        ASSERT_TRUE(harness.StepUntil([&] { return popup->IsSkippable(); }, 60 * 5));
        Tap(engine::Vec2{320, 900});
        ASSERT_TRUE(harness.StepUntil([&] { return popup->okButton->Owner().ActiveInHierarchy(); },
                                      60 * 5));
        ExpectTheCardBetweenTheHeadlineAndTheGauge(*popup);
        if (inspect) {
            inspect(*popup);
        }
        Tap(ScreenPoint(popup->okButton->Owner()));
        EXPECT_FALSE(popup) << "OK closes the effect";
    }
    localserver::Player StoredPlayerState() {
        localserver::Database database(data / localserver::kPlayersDatabase);
        localserver::Statement select(database, "SELECT state FROM player");
        EXPECT_TRUE(select.Step());
        localserver::Player player;
        localserver::ReadPlayerState(select.Text(0), player);
        return player;
    }
    localserver::CardStore StoredCards() {
        return localserver::ReadCardStore(StoredPlayerState(),
                                          localserver::Fixtures::Load(fixtures));
    }

    struct RewardRow {
        const char* condition;
        const char* reward;
        bool reached;
    };
    // A use-point reward list's rows as `expected` says, in order, and the list as tall as
    // its rows.
    template <class Rows>
    static void ExpectRewardRows(const Rows& rows, engine::SceneObject& list,
                                 std::initializer_list<RewardRow> expected) {
        ASSERT_EQ(rows.size(), expected.size());
        std::size_t i = 0;
        for (const RewardRow& row : expected) {
            EXPECT_EQ(rows[i]->conditionText->GetViewText(), row.condition) << i;
            EXPECT_EQ(rows[i]->rewardText->GetViewText(), row.reward) << i;
            EXPECT_EQ(rows[i]->getIcon->ActiveSelf(), row.reached) << i;
            ++i;
        }
        EXPECT_EQ(engine::RectTransform::Of(list).SizeDelta().y,
                  static_cast<float>(rows.size()) *
                      engine::RectTransform::Of(rows[0]->Owner()).SizeDelta().y);
    }

    // The grid's cell showing the card at `index` of the view's order; none while no cell
    // shows it.
    static UICharaCardCell* CellShowing(const CharaCardSettingViewController& view,
                                        std::size_t index) {
        for (const auto& ref : view.gridViewController->Cells()) {
            auto* cell = dynamic_cast<UICharaCardCell*>(ref.Get());
            if (cell && cell->Card() && cell->DataIndex == static_cast<std::int32_t>(index)) {
                return cell;
            }
        }
        return nullptr;
    }
    // The chara card's thumbnail in a growth's item choice.
    static const UICharaCardThumbnail* ThumbnailIn(const CardGrowthItemSelectDialog& dialog) {
        const auto found = dialog.cardArea->GetComponentsInChildren<UICharaCardThumbnail>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Taps `at` while the bundle file of `heldPath` is held, as a slow disk holds it: the
    // screen stays covered however long the file is held, and once it is let go the picture
    // (`picture` finds it once its view is up) is in by the frame the cover starts to open.
    void ExpectCoveredUntilTheHeldPictureIsIn(const std::string& heldPath, engine::Vec2 at,
                                              const std::function<engine::Image*()>& picture,
                                              const std::string& shotName) {
        const engine::Bytes bundle = engine::WriteBundle(PlainPicture(heldPath, kHeldPicture));
        Zavel::TestSupport::HeldBundleFile held(shelf.List(heldPath), bundle);
        Tap(at);
        ASSERT_TRUE(Pump([&] { return picture() != nullptr; }))
            << "the view's image for the held picture";
        // Held for a second of real time and of the fade's clock alike.
        bool opened = false;
        const auto heldSince = std::chrono::steady_clock::now();
        for (int frame = 0;
             frame < 90 || std::chrono::steady_clock::now() - heldSince < std::chrono::seconds(1);
             ++frame) {
            harness.StepFrames(1, 1.0 / 60.0);
            opened = opened || FadeCoverage() < 1;
        }
        EXPECT_FALSE(opened) << "the screen opened while the picture was on its way";
        EXPECT_FALSE(picture()->Enabled()) << "the hold held";
        held.Release();
        ASSERT_TRUE(Pump([&] { return FadeCoverage() < 1 || !IsFadeUp(); }))
            << "the screen opens once the picture is in";
        ASSERT_TRUE(IsFadeUp()) << "looked at as the screen starts to open";
        engine::Image* in = picture();
        ASSERT_NE(in, nullptr);
        EXPECT_NE(in->GetSprite(), nullptr);
        EXPECT_TRUE(in->Enabled());
        SettleFade();
        Shot("zavel_deck_edit_held_" + shotName + ".png", [&](engine::SoftwareBackend& shot) {
            Zavel::TestSupport::ExpectPixel(shot, ScreenPoint(in->Owner()), kHeldPicture);
        });
    }

    // The chara-card view from deck 1's card, once its grid shows its cards.
    CharaCardSettingViewController* OpenCharaCardView() {
        Tap(kCharaCard);
        return WaitForCharaCardView();
    }
    // The chara-card view once its grid shows its cards and no cover takes the touches.
    CharaCardSettingViewController* WaitForCharaCardView() {
        CharaCardSettingViewController* view = nullptr;
        EXPECT_TRUE(Pump([&] {
            view = Find<CharaCardSettingViewController>();
            return view && view->IsGridReady() &&
                   Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
        })) << framework_test::NewestDialogBody();
        SettleFade();
        harness.StepFrames(2);
        return view;
    }

    fs::path data;
    fs::path fixtures;
    std::string deviceId;
    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(DeckEditRoadTest, RenameAndChooseTheCardOfDeckTwoThenLeaveWithItAsTheDefault) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* view = Find<DeckSettingViewController>();
    EXPECT_EQ(view->DisplayKey().Number, 1) << "the default deck first";

    // Two quick taps on the arrow slide one page.
    harness.Tap(0, kRightArrow);
    harness.StepFrames(2);
    harness.Tap(0, kRightArrow);
    harness.StepFrames(kReleaseFrames * 3);
    EXPECT_EQ(view->DisplayKey().Number, 2);
    EXPECT_EQ(view->DisplayDeck().CharaCard, nullptr) << "deck 2 starts empty";

    Tap(kNameEdit);
    ASSERT_NE(Find<Scenes::Common::Dialog::TextInputDialog>(), nullptr);
    Tap(kInputField);
    engine::Keyboard::InjectText("のかいはつ");
    harness.StepFrames(1);
    Tap(kInputDecision);
    ASSERT_TRUE(Pump([&] { return Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr; }));
    EXPECT_EQ(view->DisplayDeck().DeckName, "デッキ2のかいはつ");

    // Without a card the plate offers one, and blank plates stand for the card's prop slots.
    UIDeckPanel* page = DeckPage(1);
    ASSERT_EQ(page->deckNameText->GetViewText(), "デッキ2のかいはつ");
    EXPECT_FALSE(DeckPage(0)->emptyCardObject->ActiveSelf()) << "deck 1 holds its card";
    EXPECT_TRUE(page->emptyCardObject->ActiveInHierarchy());
    EXPECT_TRUE(page->emptyPropSlotsObject->ActiveInHierarchy());
    EXPECT_FALSE(page->fuboScoreLabelText->Owner().ActiveSelf()) << "no score to caption";
    const auto blanks = page->emptyPropSlotsObject->GetComponentsInChildren<engine::Image>();
    ASSERT_EQ(blanks.size(), 3u);
    engine::SceneObject& add = *page->emptyCardObject->Find("AddMark");
    const engine::Vec2 hint = ScreenPoint(*page->emptyCardObject->Find("HintText"));
    Shot("zavel_deck_edit_empty_deck.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, PointIn(add, 0.1f, 0.1f), kArrowPlate);
        Zavel::TestSupport::ExpectPixel(shot, PointIn(page->charaCardButton->Owner(), 0.04f, 0.5f),
                                        DeckEditLook::Cell);
        for (const engine::Image* blank : blanks) {
            Zavel::TestSupport::ExpectPixel(shot, ScreenPoint(blank->Owner()), kPropSlotPlate);
        }
    });
    EXPECT_LT(hint.y, ScreenPoint(add).y) << "the hint under the sign";

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* grid = Find<CharaCardSettingViewController>();
    ASSERT_EQ(grid->Cards().size(), 2u);
    EXPECT_EQ(grid->EquippedCharaCard(), nullptr) << "the choice starts with none";
    const UICharaCardInfoPanel& empty = *grid->charaDetailPanelController->uiCharaCardInfoPanel;
    for (const auto* shown : {&empty.scoreLabelText->Owner(), &empty.skillDescLabelText->Owner(),
                              &empty.usePoint->Owner()}) {
        EXPECT_FALSE(shown->ActiveSelf()) << shown->Name() << " without a card";
    }
    std::size_t second = 0;
    while (grid->Cards()[second]->CardId != kSecondCard) {
        ++second;
    }
    Tap(GridCell(second));
    EXPECT_EQ(grid->EquippedCharaCard()->CardId, kSecondCard);
    Tap(kDecide);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    ASSERT_NE(view->DisplayDeck().CharaCard, nullptr);
    EXPECT_EQ(view->DisplayDeck().CharaCard->CardId, kSecondCard);
    EXPECT_FALSE(page->emptyCardObject->ActiveSelf()) << "the card is in";
    EXPECT_FALSE(page->emptyPropSlotsObject->ActiveSelf());
    EXPECT_TRUE(page->fuboScoreLabelText->Owner().ActiveSelf());
    EXPECT_FALSE(page->propPanel->Slots().empty()) << "the card's own slots";
    Shot("zavel_deck_edit_deck2.png", [](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kBackground, kSecondCardColour);
        Zavel::TestSupport::ExpectPixel(shot, PagerDot(1), kPagerOn);
    });

    auto* footer = Find<Scenes::Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(ScreenPoint(footer->leftButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{
                  R"(deckEdit/deck/changeName {"deckNo":2,"name":"デッキ2のかいはつ"})",
                  R"(deckEdit/deck/changeCharaCard {"deckNo":2,"charaCardId":"chara_card_002_01"})",
                  R"(deckEdit/deck/changeDefault {"deckNo":2})"}));
    EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
                  Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId),
              kSecondCard);
    const auto stored =
        Call<Protocol::DeckEditSceneLoadRequestData, Protocol::DeckEditSceneLoadResponseData>({});
    ASSERT_TRUE(stored && stored->userData && stored->userData->decks);
    EXPECT_EQ((*stored->userData->decks)[1].charaCardId, kSecondCard);
    EXPECT_EQ((*stored->userData->decks)[1].deckName, "デッキ2のかいはつ");
    EXPECT_EQ(stored->userData->user->defaultDeckNo, 2);

    // The next visit opens on the new default, as the server keeps it.
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    view = Find<DeckSettingViewController>();
    EXPECT_EQ(view->DisplayKey().Number, 2);
    EXPECT_EQ(view->DisplayDeck().DeckName, "デッキ2のかいはつ");
    ASSERT_NE(view->DisplayDeck().CharaCard, nullptr);
    EXPECT_EQ(view->DisplayDeck().CharaCard->CardId, kSecondCard);
}

// The name input in turn: unchanged, emptied, twelve kana, and a thirteenth cut while typing.
// Only the twelve kana are sent; the empty name is told and the input stays for another try.
TEST_F(DeckEditRoadTest, ADeckNameIsCheckedBeforeItIsSent) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* view = Find<DeckSettingViewController>();
    const std::string twelveKana = "あいうえおかきくけこさし";
    const struct {
        const char* name;
        int erased;
        std::string typed;
        std::string told;  // the dialog shown over the input, if any
        bool stillOpen;
        std::string deckName;
    } cases[] = {
        {"unchanged", 0, "", "", false, "デッキ1"},
        {"emptied", 4, "", "名前を入力してください", true, "デッキ1"},
        {"twelve kana", 0, twelveKana, "", false, twelveKana},
        {"a thirteenth is cut: unchanged", 0, "す", "", false, twelveKana},
    };
    for (const auto& c : cases) {
        if (Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr) {
            Tap(kNameEdit);
        }
        ASSERT_NE(Find<Scenes::Common::Dialog::TextInputDialog>(), nullptr) << c.name;
        Tap(kInputField);
        for (int i = 0; i < c.erased; ++i) {
            engine::Keyboard::InjectKey(engine::EditKey::Backspace);
        }
        engine::Keyboard::InjectText(c.typed);
        harness.StepFrames(1);
        Tap(kInputDecision);
        EXPECT_TRUE(Pump([&] {
            return c.stillOpen ? framework_test::NewestSystemDialog() != nullptr
                               : Find<Scenes::Common::Dialog::TextInputDialog>() == nullptr;
        })) << c.name;
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(framework_test::NewestDialogBody(), c.told) << c.name;
        if (!c.told.empty()) {
            Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        }
        EXPECT_EQ(Find<Scenes::Common::Dialog::TextInputDialog>() != nullptr, c.stillOpen)
            << c.name;
        EXPECT_EQ(view->DisplayDeck().DeckName, c.deckName) << c.name;
    }
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{R"(deckEdit/deck/changeName {"deckNo":1,"name":")" +
                                        twelveKana + R"("})"}));
}

// Until the scene-card and prop views come, their slots tell what opens them and send nothing.
TEST_F(DeckEditRoadTest, LockedSlotsTellTheirConditions) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const struct {
        const char* name;
        engine::Vec2 at;
        std::string body;
    } cases[] = {
        {"a locked prop slot: its own condition", kPropSlot3, "ランク3で解放"},
        {"an open prop slot with the function locked: the function's", kPropSlot1, "ランク2で解放"},
        {"a locked scene-card slot", kSceneCardSlot2, "ランク10で解放"},
    };
    for (const auto& c : cases) {
        Tap(c.at);
        EXPECT_EQ(framework_test::NewestDialogBody(), c.body) << c.name;
        auto* dialog = framework_test::NewestSystemDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        Tap(ScreenPoint(dialog->buttonBottomCenter->Owner()));
    }
    EXPECT_EQ(Find<CharaCardSettingViewController>(), nullptr);
    EXPECT_TRUE(Paths().empty());

    // The grid opened from deck 1 marks its card as the one equipped, and draws it as its
    // thumbnail: the card's picture in the frame of its grade, its mascot block below.
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    const std::string starter = "chara_card_001_01";
    for (const std::string& path :
         {CharaCardIdLoader::GetCardMediumName(starter),
          Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader::
              GetCharaCardFrameName(UICharaCardThumbnail::FrameType::CommonThumbnail,
                                    UICharaCardThumbnail::CharaCardFrameGrade::rank_low)}) {
        Zavel::TestSupport::ShelveContentPicture(shelf, path);
    }
    ShelvePlain(CharaCardIdLoader::GetBlockBaseName(starter), kStarterBlock);
    Tap(kCharaCard);
    CharaCardSettingViewController* grid = WaitForCharaCardView();
    ASSERT_NE(grid, nullptr);
    UICharaCardThumbnail* thumbnail = nullptr;
    ASSERT_TRUE(Pump([&] {
        const UICharaCardCell* cell = CellShowing(*grid, 0);
        thumbnail = cell ? cell->Thumbnail() : nullptr;
        return thumbnail && thumbnail->contentImage->Enabled() &&
               thumbnail->frameImage->Enabled() && thumbnail->fubuImage->Enabled();
    })) << "the thumbnail's pictures came";
    EXPECT_EQ(thumbnail->texts->scoreLevelText->GetViewText(), "1");
    Shot("zavel_deck_edit_grid.png", [](engine::SoftwareBackend& shot) {
        const engine::Vec2 cell = GridCell(0);
        Zavel::TestSupport::ExpectPixel(shot, cell + engine::Vec2{-84, 60}, kEquippedMark);
        Zavel::TestSupport::ExpectPixel(shot, cell + engine::Vec2{0, 12}, kStarterPicture);
        Zavel::TestSupport::ExpectPixel(shot, cell + engine::Vec2{-51, 0}, kLowGradeFrame);
        Zavel::TestSupport::ExpectPixel(shot, cell + engine::Vec2{34, -45}, kStarterBlock);
    });
}

// The deck page's prop slots draw the card's slots: the held prop's icon in the frame of its
// grade, the empty mark dimmed while the player cannot equip props yet, and the lock; a deck
// without a card shows none. Held, a slot with a prop shows the prop's details; an empty one
// shows nothing.
TEST_F(DeckEditRoadTest, TheDeckPagesPropSlotsDrawTheirPropsAndAHeldPropShowsItsDetails) {
    using Scenes::Common::Prop::PropDetailPopup;
    constexpr std::int64_t kRibbon = 3;
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        auto& card = store.charaCards.at("chara_card_001_01");
        card.rank = 2;
        card.props[0] = kRibbon;
    }));
    ShelvePropPictures({"ribbon"});
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const auto& slots = DeckPropSlots();
    ASSERT_TRUE(Pump([&] {
        const Prop::UIPropInfo& info = *slots[0]->propInfo;
        return info.itemImage->Enabled() && info.frameImage->Enabled() &&
               info.rankBaseImage->Enabled();
    })) << "the ribbon's pictures never came";
    const struct {
        const char* name;
        bool prop, empty, locked, dimmed;
    } rows[] = {
        {"the ribbon", true, false, false, false},
        {"open and empty, equipping still locked", false, true, false, true},
        {"locked", false, false, true, false},
    };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->propObject->ActiveSelf(), rows[i].prop) << rows[i].name;
        EXPECT_EQ(slots[i]->emptyObject->ActiveSelf(), rows[i].empty) << rows[i].name;
        EXPECT_EQ(slots[i]->lockObject->ActiveSelf(), rows[i].locked) << rows[i].name;
        EXPECT_EQ(slots[i]->disableObject->ActiveSelf(), rows[i].dimmed) << rows[i].name;
    }
    EXPECT_EQ(slots[0]->propInfo->propLevelText->GetViewText(), "1");
    // Deck 2 holds no card: its page draws no prop slot.
    const UIDeckPanel* second = nullptr;
    for (const UIDeckPanel* page :
         Find<DeckSettingViewController>()->Owner().GetComponentsInChildren<UIDeckPanel>()) {
        if (page->deckNameText->GetViewText() == "デッキ2") {
            second = page;
        }
    }
    ASSERT_NE(second, nullptr);
    for (const auto& slot : second->propPanel->Slots()) {
        EXPECT_FALSE(slot->Owner().ActiveSelf()) << "a slot on the card-less deck 2";
    }
    Shot("zavel_deck_edit_page_prop_slots.png", [](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot1 + engine::Vec2{10, 10}, kRibbonIcon);
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot1 + engine::Vec2{-40, 0}, kLowPropFrame);
        // The empty plate under the dimmed cover, beside the "+".
        Zavel::TestSupport::ExpectPixel(
            shot, kPropSlot2 + engine::Vec2{-30, 40},
            {0.85f * 0.5f + 0.05f, 0.82f * 0.5f + 0.05f, 0.78f * 0.5f + 0.05f, 1});
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot3 + engine::Vec2{-30, 30},
                                        DeckEditLook::Locked);
    });

    Hold(kPropSlot2, 75, 1.0 / 60);
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<PropDetailPopup>(), nullptr) << "an empty slot has no details";
    Hold(kPropSlot1, 75, 1.0 / 60);
    PropDetailPopup* detail = nullptr;
    ASSERT_TRUE(Pump([&] {
        detail = Find<PropDetailPopup>();
        return detail && detail->Owner().Parent() != nullptr;
    })) << framework_test::NewestDialogBody();
    harness.StepFrames(2);
    EXPECT_EQ(Find<Prop::PropSettingViewController>(), nullptr) << "the release chose nothing";
    Tap(ScreenPoint(detail->closeButton->Owner()));
    EXPECT_EQ(Find<PropDetailPopup>(), nullptr);
}

// The chara-card choice's panel shows the chosen card's medium picture in the slot frame of its
// grade with its mascot block; a card chosen from the grid takes its place.
TEST_F(DeckEditRoadTest, TheChoicePanelShowsTheChosenCardsPicture) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    for (const char* card : {"chara_card_001_01", kSecondCard}) {
        Zavel::TestSupport::ShelveContentPicture(shelf, CharaCardIdLoader::GetCardMediumName(card));
    }
    for (const auto grade : {UICharaCardBase::CharaCardFrameGrade::rank_low,
                             UICharaCardBase::CharaCardFrameGrade::rank_middle,
                             UICharaCardBase::CharaCardFrameGrade::rank_high}) {
        Zavel::TestSupport::ShelveContentPicture(
            shelf, Frames::GetCharaCardFrameName(Frames::FrameType::DeckEditCharaCardSlot, grade));
    }
    ShelvePlain(CharaCardIdLoader::GetBlockBaseName("chara_card_001_01"), kStarterBlock);
    ShelvePlain(CharaCardIdLoader::GetBlockBaseName(kSecondCard), kSecondBlock);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    CharaCardSettingViewController* view = OpenCharaCardView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->charaDetailPanelController->uiCharaCard);
    UICharaCardBase& picture = *view->charaDetailPanelController->uiCharaCard;
    const auto pictured = [&picture] {
        return picture.contentImage->Enabled() && picture.frameImage->Enabled() &&
               picture.fubuImage->Enabled();
    };
    const engine::Vec2 at = ScreenPoint(picture.Owner());
    const struct {
        const char* name;
        const char* chosen;
        engine::Color picture, block;
    } steps[] = {
        {"the deck's card", nullptr, kStarterPicture, kStarterBlock},
        {"the card tapped in the grid", kSecondCard, kSecondPicture, kSecondBlock},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.chosen) {
            ChooseInTheGrid(step.chosen);
            ASSERT_EQ(view->EquippedCharaCard()->CardId, step.chosen);
        }
        ASSERT_TRUE(Pump(pictured)) << "the panel's pictures never came";
        Shot("zavel_deck_edit_choice_panel.png", [&](engine::SoftwareBackend& shot) {
            Zavel::TestSupport::ExpectPixel(shot, at + engine::Vec2{-20, 40}, step.picture);
            Zavel::TestSupport::ExpectPixel(shot, at + engine::Vec2{36, -56}, step.block);
            if (!step.chosen) {
                Zavel::TestSupport::ExpectPixel(shot, at + engine::Vec2{-52, 0}, kLowGradeFrame);
            }
        });
    }
}

// The deck pages' scene-card slots: each card's picture in the frame of its rarity, its rank on
// the badge of its rarity and its bonus on the stage map the scene was opened for; the locked
// slot shows its mark and what opens it.
TEST_F(DeckEditRoadTest, SceneCardSlotsShowTheirThumbnails) {
    constexpr engine::Color kFrame{0.2f, 0.6f, 0.3f, 1};
    ShelvePlain("Ids/Loader/SceneCardFrames/DeckEdit_scn_cardframe_rare_03", kFrame);
    ShelvePlain("Ids/SceneCard/scene001/scn_cardM_scene001", kScene001Picture);
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCards["scene003"];
        store.sceneCards["scene005"].usePoint = 30;
        store.decks[1].sceneCardId1 = "scene003";
        store.decks[2].sceneCardId1 = "scene005";
    }));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::Deck, 1, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    ASSERT_TRUE(Pump([] { return Find<DeckSettingViewController>() != nullptr; }));
    auto* view = Find<DeckSettingViewController>();
    const auto panels = view->Owner().GetComponentsInChildren<UIDeckPanel>();
    ASSERT_EQ(panels.size(), 5u);
    const auto slotOf = [&](int deckIndex, int slotIndex) {
        return panels[static_cast<std::size_t>(deckIndex)]
            ->sceneCardSlotPanel->Slots()
            .at(static_cast<std::size_t>(slotIndex))
            .Get();
    };
    UISceneCardThumbnail* first = slotOf(0, 0)->sceneCard.Get();
    ASSERT_TRUE(
        Pump([&] { return first->sceneCardImage->GetSprite() && first->frameImage->GetSprite(); }));
    harness.StepFrames(kReleaseFrames);

    // Over the badge's corner, clear of its number.
    const engine::Vec2 badge = kSceneCardSlot1 + engine::Vec2{-46, 46};
    const struct {
        const char* name;
        int deckIndex;
        engine::Color badge;
        const char* bonus;  // none: the bonus area is hidden
        const char* usePoint;
    } cases[] = {
        {"rarity 3, no bonus on this map", 0, SceneCardRankLow, nullptr, "0"},
        {"rarity 4, 120 on this map", 1, SceneCardRankMiddle, "12", "0"},
        {"rarity 5", 2, SceneCardRankHigh, nullptr, "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (view->DisplayKey().Index != c.deckIndex) {
            harness.Tap(0, kRightArrow);
            harness.StepFrames(kReleaseFrames * 3);
        }
        UISceneCardThumbnail* thumbnail = slotOf(c.deckIndex, 0)->sceneCard.Get();
        EXPECT_TRUE(thumbnail->Owner().ActiveInHierarchy());
        EXPECT_EQ(thumbnail->cardRank->valueText->GetViewText(), "1");
        EXPECT_EQ(thumbnail->challengeBonusArea->ActiveInHierarchy(), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(thumbnail->challengeBonusPercentText->GetViewText(), c.bonus);
        }
        // Written always, shown only while a list is sorted by them.
        EXPECT_FALSE(thumbnail->usePointArea->ActiveInHierarchy());
        EXPECT_EQ(thumbnail->usePointTextCurrent->GetViewText(), c.usePoint);
        EXPECT_EQ(thumbnail->usePointTextLimit->GetViewText(), "1000");
        const auto* locked = slotOf(c.deckIndex, 1);
        EXPECT_TRUE(locked->lockedObject->ActiveInHierarchy());
        EXPECT_EQ(locked->unlockConditionText->GetViewText(), "ランク10で解放");
        Shot(std::string("zavel_deck_edit_scene_slots_") + std::to_string(c.deckIndex) + ".png",
             [&](engine::SoftwareBackend& shot) {
                 Zavel::TestSupport::ExpectPixel(shot, badge, c.badge);
                 Zavel::TestSupport::ExpectPixel(shot, kSceneCardSlot2 + engine::Vec2{-45, 45},
                                                 DeckEditLook::Locked);
                 if (c.deckIndex == 0) {
                     // The picture inside its frame.
                     Zavel::TestSupport::ExpectPixel(shot, kSceneCardSlot1 + engine::Vec2{30, -30},
                                                     kScene001Picture);
                     Zavel::TestSupport::ExpectPixel(shot, kSceneCardSlot1 + engine::Vec2{47, 0},
                                                     kFrame);
                 }
             });
    }
}

// The stage setup's scene-card and prop slots open single views; with the slots and the
// equip function locked they leave as soon as the scene is open, send nothing and save the
// default deck's card for the loading screen.
TEST_F(DeckEditRoadTest, ALockedSingleViewLeavesAtOnceWithoutARequest) {
    // Below level 1, which opens slot 1.
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "",
        [](localserver::CardStore& store) {
            store.sceneCardSlots = {"locked", "locked"};
        },
        0));
    for (SettingViewType view : {SettingViewType::SceneCard, SettingViewType::Prop}) {
        Zavel::Common::SavePrefs::SavePrefs::Set(
            Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId, std::string("none"));
        std::optional<DeckEditFinishData> finished;
        ASSERT_NO_FATAL_FAILURE(OpenSingleView(view, 2, finished));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) << static_cast<int>(view);
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->LastDisplayDeckNo, 1);
        EXPECT_EQ(finished->DefaultDeckNo, 0) << "the default was not sent";
        EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
                      Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId),
                  "chara_card_001_01");
        EXPECT_TRUE(Paths().empty());
    }
}

// The stage setup's scene-card slot opens the view alone on that slot; Decide sends the new
// card and leaves for the opener with the finish data.
TEST_F(DeckEditRoadTest, TheStageSetupsSceneCardSlotOpensTheViewAlone) {
    ASSERT_NO_FATAL_FAILURE(
        StorePlayer("", [](localserver::CardStore& store) { store.sceneCards["scene003"]; }));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::SceneCard, 1, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* view = Find<SceneCardSettingViewController>();
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsSelected);
    const auto& ids = view->DisplayedCardIds();
    const auto at = std::find(ids.begin(), ids.end(), "scene003") - ids.begin();
    const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
    Tap(ScreenPoint(cells.at(static_cast<std::size_t>(at))->Owner()));
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->LastDisplayDeckNo, 1);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                                        R"("sceneCardId1":"scene003","sceneCardId2":""})"}));
}

// The face of the extra footer button on display, or "" when it is hidden.
std::string ExtraFace() {
    auto* extra = engine::SceneObject::FindFirstActive<UIDeckEditExtraFooterButton>();
    if (!extra) {
        return "";
    }
    std::string faces;
    for (const auto& [face, name] :
         {std::pair{&extra->spriteToGacha, "gacha"}, std::pair{&extra->spriteToCharaCard, "chara"},
          std::pair{&extra->spriteToSceneCard, "scene"}}) {
        if ((*face)->ActiveInHierarchy()) {
            faces += name;
        }
    }
    return faces;
}

// The gacha selection a test stands in for: it keeps the way back from the gacha.
struct GachaStandIn : Scenes::Common::Footer::FooterMenuDestinations {
    void OpenGachaSelectionPopup(const std::vector<std::string>&,
                                 std::function<void()> sceneReturnAction, bool) override {
        sceneReturn = std::move(sceneReturnAction);
    }
    std::function<void()> sceneReturn;
};

// The extra button beside the footer leads from the chara-card view to the scene-card view and
// back, each switch saving what the view left as a Decide would: the chosen card, the slots
// when they differ. A rarity filter changed before the switch is not stored. From the deck view
// it opens the gacha, whose way back opens the editor again from the same option.
TEST_F(DeckEditRoadTest, TheExtraFooterButtonSwitchesBetweenTheCharaAndSceneCardViews) {
    using Zavel::Common::SavePrefs::SaveKey;
    using Zavel::Common::SavePrefs::SavePrefs;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        kSecondCard, [](localserver::CardStore& store) { store.sceneCards["scene003"]; }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    EXPECT_EQ(ExtraFace(), "gacha");

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(ExtraFace(), "scene");
    ChooseInTheGrid(kSecondCard);
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }))
        << framework_test::NewestDialogBody();
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<CharaCardSettingViewController>(), nullptr);
    EXPECT_EQ(ExtraFace(), "chara");
    auto* view = Find<SceneCardSettingViewController>();
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsSelected) << "slot 1 first";
    Tap(ScreenPoint(SceneCardCell(*view, "scene003")->Owner()));
    EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene003");
    Tap(ScreenPoint(view->rarityButtons[1]->Owner()));
    const engine::Vec2 face =
        ScreenPoint(Find<UIDeckEditExtraFooterButton>()->button->Owner()) + engine::Vec2{-62, 30};
    Shot("zavel_deck_edit_extra_footer.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, face, {0.93f, 0.45f, 0.55f, 1});
    });
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }))
        << framework_test::NewestDialogBody();
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<SceneCardSettingViewController>(), nullptr);
    EXPECT_EQ(ExtraFace(), "scene");
    EXPECT_EQ(SavePrefs::Get<SceneCardFilteredRaritySaveData>(SaveKey::SceneCardFilteredRarity)
                  ->DisplaySceneCardRarity,
              (std::vector<int>{1, 2, 3, 4, 5}))
        << "as stored when the view opened: the view's own footer stores the filter";

    // There and back with nothing changed: the card is sent again, the same slots are not.
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<SceneCardSettingViewController>()->DisplaySlot().GetContentAt(0)->CardId,
              "scene003");
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    const std::string charaChange =
        R"(deckEdit/deck/changeCharaCard {"deckNo":1,"charaCardId":"chara_card_002_01"})";
    EXPECT_EQ(Paths(), (std::vector<std::string>{charaChange,
                                                 R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                                                 R"("sceneCardId1":"scene003","sceneCardId2":""})",
                                                 charaChange}));

    // Back on the deck view with both changes drawn, and the gacha's face again.
    Tap(ScreenPoint(Find<CharaCardSettingViewController>()->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(ExtraFace(), "gacha");
    const DeckModel deck = Find<DeckSettingViewController>()->DisplayDeck();
    ASSERT_NE(deck.CharaCard, nullptr);
    EXPECT_EQ(deck.CharaCard->CardId, kSecondCard);
    EXPECT_EQ(deck.SceneCardSlotSet.GetContentAt(0)->CardId, "scene003");

    auto gacha = std::make_shared<GachaStandIn>();
    Scenes::Common::Footer::FooterMenuDestinations::Set(gacha);
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([&] { return gacha->sceneReturn != nullptr; }));
    gacha->sceneReturn();
    Scenes::Common::Footer::FooterMenuDestinations::Set(nullptr);
    ASSERT_TRUE(Pump([this] { return Logged("deckEdit/loadScene") == 2; }));
    ASSERT_TRUE(Pump([] {
        return Find<DeckSettingViewController>() != nullptr &&
               Find<DeckSettingViewController>()->DisplayDeck().CharaCard;
    }));
    EXPECT_EQ(Logged("gacha/bannerList"), 1u);
}

// Every scene-card slot locked: the chara-card view's extra button tells when slot 1 opens and
// stays. From the stage setup's scene-card view, the button leads to the chara-card view, whose
// Decide sends the card and leaves for the opener.
TEST_F(DeckEditRoadTest, TheExtraFooterButtonTellsALockedSlotAndLeavesASingleViewFromItsNeighbour) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        kSecondCard,
        [](localserver::CardStore& store) {
            store.sceneCards["scene003"];
            store.sceneCardSlots = {"locked", "locked"};
        },
        0));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    TapExtraFooterButton();
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "シーンカードはまだセットできません（ランク1で解放）");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    EXPECT_NE(Find<CharaCardSettingViewController>(), nullptr);
    EXPECT_EQ(Find<SceneCardSettingViewController>(), nullptr);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(DeckEditRoadTest, TheStageSetupsSceneCardViewLeadsToTheCharaCardViewAndLeavesFromIt) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::SceneCard, 1, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(ExtraFace(), "chara");
    TapExtraFooterButton();
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(ExtraFace(), "scene");
    ChooseInTheGrid(kSecondCard);
    Tap(ScreenPoint(Find<CharaCardSettingViewController>()->decideButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->LastEquippedCharaCardId.value_or(""), kSecondCard);
    EXPECT_EQ(
        Paths(),
        (std::vector<std::string>{
            R"(deckEdit/deck/changeCharaCard {"deckNo":1,"charaCardId":"chara_card_002_01"})"}))
        << "no scene-card change, no default";
}

// In Sell mode the slots are masked and only props that may be consumed are chosen: not the
// one in the edited slot nor the one on another card. Sell asks first, the server prices the
// sale, and the list and the count drop by what it sold; the view stays in Sell mode until its
// back returns to Equip.
TEST_F(DeckEditRoadTest, SellModeSellsTheChosenPropsForTheServersPrice) {
    using Prop::PropSettingMode;
    using Prop::PropSettingViewController;
    constexpr std::int64_t kHat = 1, kSecondHat = 2, kRibbon = 3, kBadge = 4;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        kSecondCard,
        [](localserver::CardStore& store) {
            store.charaCards.at("chara_card_001_01").props[0] = kHat;
            store.charaCards.at(kSecondCard).props[0] = kRibbon;
        },
        2));
    const localserver::Player before = StoredPlayerState();
    // The title's free coin, as its answer leaves it for the process; put back after. Each cell
    // shows its price beside that coin's icon.
    using Zavel::Common::Data::GlobalDataManager;
    struct Restore {
        std::optional<GlobalDataManager::DisplayItemDatas> items =
            GlobalDataManager::Instance().GetDisplayItemDatas();
        ~Restore() { GlobalDataManager::Instance().SetGetDisplayItemDatas(items); }
    } restore;
    GlobalDataManager::DisplayItemDatas items;
    auto& coin = items.fuboCurrency.coin.free;
    coin.itemType = Zavel::Common::Network::Http::Protocol::Data::ItemType::coin;
    coin.itemId = "coin_free";
    GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
    constexpr engine::Color kCoin{0.95f, 0.75f, 0.15f, 1};
    ShelvePlain(Scenes::Common::Icon::ItemIcon::SpritePath(
                    Scenes::Common::Icon::ItemIcon::IconType::S, coin),
                kCoin);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    const auto cellOf = [&view](std::int64_t seq) { return PropCell(*view, seq); };
    const auto coinIcon = [&](std::int64_t seq) -> const engine::Image* {
        const engine::SceneObject& area = *cellOf(seq)->coinIconArea;
        const auto* image =
            area.ChildCount() == 1 ? area.Child(0)->GetComponent<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return coinIcon(kBadge) && coinIcon(kSecondHat); }))
        << "the cells' coin icons came";
    EXPECT_EQ(cellOf(kBadge)->sellPriceText->GetViewText(), "500");
    EXPECT_EQ(cellOf(kSecondHat)->sellPriceText->GetViewText(), "150");
    const Prop::UIPropMenuBar& bar = *view->menuBar;
    EXPECT_TRUE(bar.possessArea->ActiveSelf());
    EXPECT_EQ(bar.possessLabelText->GetViewText(), "所持数");
    EXPECT_FALSE(bar.sellGuiteText->Owner().ActiveSelf());
    const engine::Vec2 sellModeButton = ScreenPoint(bar.sellModeButton->Owner());
    Tap(sellModeButton);
    EXPECT_EQ(view->Mode(), PropSettingMode::Sell);
    // The menu bar shows the guide in place of the count and the sell-mode button.
    EXPECT_FALSE(bar.sellModeButton->Owner().ActiveSelf());
    EXPECT_FALSE(bar.possessArea->ActiveSelf());
    EXPECT_TRUE(bar.sellGuiteText->Owner().ActiveSelf());
    EXPECT_EQ(bar.sellGuiteText->GetText(), "売却する小道具を選んでください");
    const struct {
        const char* name;
        std::int64_t tapped;
        std::vector<std::int64_t> chosen;
        const char* total;
    } taps[] = {
        {"the prop in the edited slot", kHat, {}, "0"},
        {"the prop on another card", kRibbon, {}, "0"},
        {"a free prop", kSecondHat, {kSecondHat}, "150"},
        {"another", kBadge, {kSecondHat, kBadge}, "650"},
        {"a chosen one again", kSecondHat, {kBadge}, "500"},
        {"and back in, after it", kSecondHat, {kBadge, kSecondHat}, "650"},
    };
    for (const auto& t : taps) {
        Tap(ScreenPoint(cellOf(t.tapped)->Owner()));
        EXPECT_EQ(view->SelectedPropSeqs(), t.chosen) << t.name;
        EXPECT_EQ(view->sellTotalText->GetViewText(), t.total) << t.name;
    }
    // Beside the texts: two chosen plates, and the locked slot 2 under the mask.
    const engine::Vec2 badgeFrame = ScreenPoint(cellOf(kBadge)->Owner()) + engine::Vec2{-92, 0};
    const engine::Vec2 hatFrame = ScreenPoint(cellOf(kSecondHat)->Owner()) + engine::Vec2{-92, 0};
    const engine::Vec2 maskedSlot =
        ScreenPoint(view->slotPanel->Slots()[1]->slotButton->Owner()) + engine::Vec2{-85, 65};
    const engine::Vec2 badgeCoin = ScreenPoint(*cellOf(kBadge)->coinIconArea);
    ASSERT_TRUE(Pump([&] { return view->coinIconAreas[0]->ChildCount() == 1; }))
        << "the total's coin icon came";
    const engine::Vec2 totalCoin = ScreenPoint(*view->coinIconAreas[0]);
    Shot("zavel_deck_edit_prop_sale.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, badgeCoin, kCoin);
        Zavel::TestSupport::ExpectPixel(shot, totalCoin, kCoin);
        const engine::Color whereSellWas =
            shot.PixelAt(static_cast<int>(sellModeButton.x), static_cast<int>(sellModeButton.y));
        EXPECT_GT(
            std::abs(whereSellWas.r - kArrowPlate.r) + std::abs(whereSellWas.g - kArrowPlate.g),
            0.1f)
            << "no sell-mode button";
        Zavel::TestSupport::ExpectPixel(shot, badgeFrame, DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(shot, hatFrame, DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(shot, maskedSlot, kMaskedSlot);
    });

    Tap(ScreenPoint(view->sellButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "2個の小道具を売却しますか？\nコイン " +
                  std::to_string(before.freeFuboCoin + before.paidFuboCoin) + " → " +
                  std::to_string(before.freeFuboCoin + before.paidFuboCoin + 650));
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "売却しました"; }))
        << framework_test::NewestDialogBody();
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    EXPECT_EQ(server.Log().EntriesFor("prop/sell").size(), 1u);
    EXPECT_EQ(DisplayedPropSeqs(*view), (std::vector<std::int64_t>{5, 3, 1}));
    EXPECT_EQ(Held(*view), "3/100");
    EXPECT_TRUE(view->SelectedPropSeqs().empty());
    EXPECT_EQ(view->Mode(), PropSettingMode::Sell);
    const localserver::Player after = StoredPlayerState();
    EXPECT_EQ(after.freeFuboCoin + after.paidFuboCoin,
              before.freeFuboCoin + before.paidFuboCoin + 650);
    EXPECT_EQ(StoredCards().props.size(), 3u);

    Tap(ScreenPoint(view->sellBackButton->Owner()));
    EXPECT_EQ(view->Mode(), PropSettingMode::Equip);
    ASSERT_TRUE(harness.StepUntil([&] { return !view->slotPanel->IsBlocking(); }, 60 * 5));
}

// Sell's bar and Enhance's panel and bar slide in with their mode and out with it, and the
// cover over the slots fades in and holds their taps only once it stands, freeing them once it
// has faded out again. A mode's back slides its own menu out and leaves the other where it was.
TEST_F(DeckEditRoadTest, TheModeMenusSlideWithTheirModeAndTheSlotCoverHoldsTapsOnceItStands) {
    using Prop::PropSettingMode;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "",
        [](localserver::CardStore& store) {
            store.charaCards.at("chara_card_001_01").props[0] = 1;
        },
        2));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    auto* enhance = view->enhanceModeView.Get();
    Prop::UISlideAnimationMenu* menus[] = {view->sellView.Get(), enhance->slideAnimationMenu.Get()};
    EXPECT_FALSE(menus[0]->Owner().ActiveSelf());
    EXPECT_FALSE(menus[1]->Owner().ActiveSelf());
    EXPECT_FALSE(view->slotPanel->IsBlocking());
    const auto at = [](engine::SceneObject& part) {
        return engine::RectTransform::Of(part).AnchoredPosition();
    };
    engine::SceneObject& sellBar = menus[0]->Owner();

    const struct {
        const char* name;
        std::function<engine::SceneObject&()> tapped;
        PropSettingMode mode;
        engine::SceneObject* moving;
        engine::Vec2 from, to;
        bool covered;
    } steps[] = {
        {"Sell's bar comes up",
         [&]() -> engine::SceneObject& { return view->menuBar->sellModeButton->Owner(); },
         PropSettingMode::Sell,
         &sellBar,
         {0, -640},
         {0, -440},
         true},
        {"and goes down with its back",
         [&]() -> engine::SceneObject& { return view->sellBackButton->Owner(); },
         PropSettingMode::Equip,
         &sellBar,
         {0, -440},
         {0, -640},
         false},
        {"Enhance's panel comes in over the slots",
         [&]() -> engine::SceneObject& {
             return view->slotPanel->Slots()[0]->enhanceButton->Owner();
         },
         PropSettingMode::Enhance,
         enhance->infoPanel.Get(),
         {660, 370},
         {0, 370},
         true},
        {"and goes out with its back",
         [&]() -> engine::SceneObject& { return enhance->backButton->Owner(); },
         PropSettingMode::Equip,
         enhance->infoPanel.Get(),
         {0, 370},
         {660, 370},
         false},
    };
    for (const auto& step : steps) {
        // A click's action runs once the button's release clip has played.
        harness.Tap(0, ScreenPoint(step.tapped()));
        ASSERT_TRUE(harness.StepUntil([&] { return view->Mode() == step.mode; }, 60 * 5))
            << step.name;
        harness.StepFrames(3);
        const engine::Vec2 mid = at(*step.moving);
        EXPECT_GT(std::abs(mid.x - step.from.x) + std::abs(mid.y - step.from.y), 1) << step.name;
        EXPECT_GT(std::abs(mid.x - step.to.x) + std::abs(mid.y - step.to.y), 1) << step.name;
        EXPECT_NE(view->slotPanel->IsBlocking(), step.covered) << step.name << ": not yet";
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                return !menus[0]->IsPlaying() && !menus[1]->IsPlaying() &&
                       view->slotPanel->IsBlocking() == step.covered;
            },
            60 * 5))
            << step.name;
        EXPECT_EQ(at(*step.moving).x, step.to.x) << step.name;
        EXPECT_EQ(at(*step.moving).y, step.to.y) << step.name;
        harness.StepFrames(kReleaseFrames);
    }
    EXPECT_EQ(at(*enhance->buttonBar).y, -640) << "Enhance's bar went down with its panel";
    EXPECT_EQ(at(sellBar).y, -640) << "Sell's bar stayed down through Enhance";
}

// Slot 1's hat enhanced in the prop view: no material is told; a material of the hat's kind
// gives its own experience, another kind the other; once those chosen reach the highest rank
// no more are taken, a chosen one may still go. Short of coins the confirmation stays and
// offers the trade shop. OK sends the gain cut at the highest rank; the server's answer drops
// the material, the result shows both skills' changes, and the view stays on the new rank.
TEST_F(DeckEditRoadTest, APropIsEnhancedWithOtherPropsForTheServersPrice) {
    using Prop::PropSettingMode;
    using Prop::PropSettingViewController;
    using Scenes::Common::DeckEdit::CardResultEffectPopup;
    using Scenes::Common::DeckEdit::GrowthConfirmDialog;
    constexpr std::int64_t kHat = 1, kSecondHat = 2, kRibbon = 3, kBadge = 4, kStone = 5;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "",
        [=](localserver::CardStore& store) {
            store.charaCards.at("chara_card_001_01").props[0] = kHat;
            store.props.at(kHat).exp = 1650;  // rank 4, 450 of the 800 to rank 5
        },
        2,
        [](localserver::Player& player) {
            player.freeFuboCoin = 600;
            player.paidFuboCoin = 0;
        }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    const auto cellOf = [&view](std::int64_t seq) { return PropCell(*view, seq); };
    Tap(ScreenPoint(view->slotPanel->Slots()[0]->enhanceButton->Owner()));
    ASSERT_EQ(view->Mode(), PropSettingMode::Enhance);
    auto* enhance = view->enhanceModeView.Get();
    EXPECT_TRUE(enhance->infoPanel->ActiveInHierarchy());
    EXPECT_EQ(enhance->propNameText->GetViewText(), "ぼうし");
    Tap(ScreenPoint(enhance->enhanceButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "素材にする小道具を選んでください");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));

    const struct {
        const char* name;
        std::int64_t tapped;
        std::vector<std::int64_t> chosen;
        const char* coins;
        const char* rankAfter;
        // Each skill's after value as shown, empty while it is hidden.
        const char* mainAfter;
        const char* subAfter;
        const char* dialog;
    } taps[] = {
        {"the base itself", kHat, {}, "0", "→ 4", "", "", ""},
        {"a hat gives the same kind's 300", kSecondHat, {kSecondHat}, "200", "→ 4", "", "", ""},
        {"a ribbon's 100 reaches rank 5",
         kRibbon,
         {kSecondHat, kRibbon},
         "400",
         "→ 5",
         "→ 5%",
         "→ 1.5秒",
         ""},
        {"nothing more once there",
         kBadge,
         {kSecondHat, kRibbon},
         "400",
         "→ 5",
         "→ 5%",
         "→ 1.5秒",
         "ランクは最大です"},
        {"a chosen one still goes", kSecondHat, {kRibbon}, "200", "→ 4", "", "", ""},
        {"the stone may pass the end",
         kStone,
         {kRibbon, kStone},
         "700",
         "→ 5",
         "→ 5%",
         "→ 1.5秒",
         ""},
    };
    Prop::UIPropSkillInfo& skills = *enhance->propSkillInfo;
    EXPECT_EQ(skills.mainSkillNameText->GetViewText(), "ブロックスコアアップ");
    EXPECT_EQ(skills.mainSkillParamBeforeAfterText->beforeText->GetViewText(), "4%");
    EXPECT_EQ(skills.subSkillNameText->GetViewText(), "フィーバー時間アップ");
    EXPECT_EQ(skills.subSkillParamBeforeAfterText->beforeText->GetViewText(), "1秒");
    const auto shownAfter = [](const Scenes::Common::Icon::UIBeforeAfterText& texts,
                               const engine::SceneObject& afterObject) {
        return afterObject.ActiveSelf() ? texts.afterText->GetViewText() : std::string();
    };
    for (const auto& t : taps) {
        Tap(ScreenPoint(cellOf(t.tapped)->Owner()));
        EXPECT_EQ(view->SelectedPropSeqs(), t.chosen) << t.name;
        EXPECT_EQ(enhance->coinQtyText->GetViewText(), t.coins) << t.name;
        EXPECT_EQ(enhance->rankBeforeAfterText->afterText->GetViewText(), t.rankAfter) << t.name;
        EXPECT_EQ(
            shownAfter(*skills.mainSkillParamBeforeAfterText, *skills.mainSkillParamAfterText),
            t.mainAfter)
            << t.name;
        EXPECT_EQ(shownAfter(*skills.subSkillParamBeforeAfterText, *skills.subSkillParamAfterText),
                  t.subAfter)
            << t.name;
        EXPECT_EQ(framework_test::NewestDialogBody(), t.dialog) << t.name;
        if (*t.dialog != '\0') {
            Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        }
    }
    // 700 coins asked, 600 held: the trade shop is offered and the confirmation stays.
    Tap(ScreenPoint(enhance->enhanceButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(Find<GrowthConfirmDialog>()->okButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "コインが足りません。コインを交換しますか？");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomLeft->Owner()));
    ASSERT_NE(Find<GrowthConfirmDialog>(), nullptr);
    Tap(ScreenPoint(Find<GrowthConfirmDialog>()->cancelButton->Owner()));
    EXPECT_EQ(Find<GrowthConfirmDialog>(), nullptr);
    EXPECT_EQ(view->SelectedPropSeqs(), (std::vector<std::int64_t>{kRibbon, kStone}));
    EXPECT_TRUE(server.Log().EntriesFor("prop/enhance").empty());

    // A refused request closes the view as it was; the server changed nothing.
    Tap(ScreenPoint(cellOf(kRibbon)->Owner()));
    SetFault("prop/enhance*1=error:SHOW_MESSAGE:S9999:refused");
    Tap(ScreenPoint(enhance->enhanceButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(Find<GrowthConfirmDialog>()->okButton->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "refused"; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_TRUE(Pump([] { return Find<PropSettingViewController>() == nullptr; }));
    EXPECT_EQ(Find<GrowthConfirmDialog>(), nullptr);
    EXPECT_TRUE(server.Log().EntriesFor("charaCard/changeProps").empty());
    EXPECT_EQ(StoredCards().props.at(kHat).exp, 1650);
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    enhance = view->enhanceModeView.Get();
    Tap(ScreenPoint(view->slotPanel->Slots()[0]->enhanceButton->Owner()));
    ASSERT_EQ(view->Mode(), PropSettingMode::Enhance);

    // The stone alone: 1650 + 1000 cut at 2000, for 500 coins. The gauge is full.
    Tap(ScreenPoint(cellOf(kStone)->Owner()));
    EXPECT_EQ(enhance->coinQtyText->GetViewText(), "500");
    const engine::Vec2 gaugeEnd = ScreenPoint(enhance->gauge->Owner()) + engine::Vec2{120, 0};
    Shot("zavel_deck_edit_prop_enhance.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, gaugeEnd, kEquippedMark);
    });
    Tap(ScreenPoint(enhance->enhanceButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* confirm = Find<GrowthConfirmDialog>();
    EXPECT_EQ(confirm->topText->GetViewText(), "1個の素材で強化しますか？\nコイン 500");
    EXPECT_EQ(confirm->bottomText->GetViewText(), "ランク4 → ランク5");
    Tap(ScreenPoint(confirm->okButton->Owner()));
    CardResultEffectPopup* effect = nullptr;
    ASSERT_TRUE(Pump([&] { return (effect = Find<CardResultEffectPopup>()) != nullptr; }))
        << framework_test::NewestDialogBody();
    engine::Ref<CardResultEffectPopup> popup = effect;
    const auto sent = server.Log().EntriesFor("prop/enhance");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent[1].body)),
              R"({"basePropSeq":1,"materialPropSeqs":[5],"gainExpTotal":350,"costCoinTotal":500})");
    ASSERT_TRUE(harness.StepUntil([&] { return popup->IsSkippable(); }, 60 * 5));
    Tap(engine::Vec2{320, 900});
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->okButton->Owner().ActiveInHierarchy(); }, 60 * 5));
    EXPECT_EQ(popup->extraText1->GetViewText(), "ブロックスコアアップ 4% → 5%");
    EXPECT_EQ(popup->extraText2->GetViewText(), "フィーバー時間アップ 1秒 → 1.5秒");
    EXPECT_TRUE(popup->maxIcon->ActiveSelf()) << "the highest rank";
    Tap(ScreenPoint(popup->okButton->Owner()));
    EXPECT_FALSE(popup);

    EXPECT_EQ(view->Mode(), PropSettingMode::Enhance);
    ASSERT_NE(view->EnhanceBaseProp(), nullptr);
    EXPECT_EQ(view->EnhanceBaseProp()->Data->rankData->current, 5);
    EXPECT_EQ(view->SettingSlotSet().PropSlots[0].Prop.get(), view->EnhanceBaseProp());
    // The slot's skills now stand at rank 5; the panel shows them with no gain to come.
    const Prop::UIPropSkillInfo& slotSkills = *view->slotPanel->Slots()[0]->propSkillInfo;
    EXPECT_EQ(slotSkills.mainSkillNameText->GetViewText(), "ブロックスコアアップ");
    EXPECT_EQ(slotSkills.mainSkillParamText->GetViewText(), "5%");
    EXPECT_EQ(slotSkills.subSkillNameText->GetViewText(), "フィーバー時間アップ");
    EXPECT_EQ(slotSkills.subSkillParamText->GetViewText(), "1.5秒");
    EXPECT_FALSE(view->slotPanel->Slots()[1]->propSkillInfo->Owner().ActiveSelf())
        << "an empty slot has none";
    const Prop::UIPropSkillInfo& baseSkills = *enhance->propSkillInfo;
    EXPECT_EQ(baseSkills.mainSkillParamBeforeAfterText->beforeText->GetViewText(), "5%");
    EXPECT_FALSE(baseSkills.mainSkillParamAfterText->ActiveSelf());
    EXPECT_EQ(DisplayedPropSeqs(*view), (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_TRUE(view->SelectedPropSeqs().empty());
    EXPECT_EQ(Held(*view), "4/100");
    const localserver::CardStore stored = StoredCards();
    EXPECT_FALSE(stored.props.contains(kStone));
    EXPECT_EQ(stored.props.at(kHat).exp, 2000);
    const localserver::Player after = StoredPlayerState();
    EXPECT_EQ(after.freeFuboCoin + after.paidFuboCoin, 100);

    // Back in Equip, once the slots' cover has gone, the hat at its highest rank takes no more.
    Tap(ScreenPoint(enhance->backButton->Owner()));
    EXPECT_EQ(view->Mode(), PropSettingMode::Equip);
    ASSERT_TRUE(harness.StepUntil([&] { return !view->slotPanel->IsBlocking(); }, 60 * 5));
    Tap(ScreenPoint(view->slotPanel->Slots()[0]->enhanceButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "ランクは最大です");
    EXPECT_EQ(view->Mode(), PropSettingMode::Equip);
}

// One run of the game against a server on `folder`, the second one on the device of the first.
class DeckEditRun final : public DeckEditRoadTest {
public:
    explicit DeckEditRun(const fs::path& folder, const std::string& returningDevice = "")
        : DeckEditRoadTest(folder, returningDevice) {}
    void TestBody() override {}
    const std::string& Device() const { return deviceId; }

    static constexpr std::int64_t kHat = 1, kSecondHat = 2, kRibbon = 3, kBadge = 4;

    // Slot 1's scene001 raised to rank 3, then scene003 put in its place and decided; in the
    // prop view the hat into slot 1 and enhanced with the ribbon and the badge, the second hat
    // sold, the limit raised once, and the centre button.
    void LeaveTheDecksChanged() {
        ASSERT_NO_FATAL_FAILURE(StorePlayer(
            "",
            [](localserver::CardStore& store) {
                store.sceneCards["scene003"];
                store.growthItems = {{"scene_rank_exp_r3", 5}};
            },
            2,
            [](localserver::Player& player) {
                player.freeFuboGem = 90;
                player.paidFuboGem = 0;
                player.freeFuboCoin = 5000;
                player.paidFuboCoin = 0;
            }));
        ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
        SceneCardSettingViewController* scene = OpenSceneCardView();
        ASSERT_NE(scene, nullptr);
        Tap(ScreenPoint(scene->slotPanel->Slots()[0]->raiseButton->Owner()));
        auto* items = Find<CardGrowthItemSelectDialog>();
        ASSERT_NE(items, nullptr);
        for (int i = 0; i < 3; ++i) {
            Tap(ScreenPoint(items->SelectorOf("scene_rank_exp_r3")->buttonPlus->Owner()));
        }
        Tap(ScreenPoint(items->okButton->Owner()));
        ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult());
        EXPECT_EQ(scene->slotPanel->Slots()[0]->skillExpGauge->levelText->GetViewText(), "3");
        Tap(ScreenPoint(SceneCardCell(*scene, "scene003")->Owner()));
        Tap(ScreenPoint(scene->decideButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);

        Prop::PropSettingViewController* view = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
        Tap(ScreenPoint(PropCell(*view, kHat)->Owner()));
        Tap(ScreenPoint(view->slotPanel->Slots()[0]->enhanceButton->Owner()));
        ASSERT_EQ(view->Mode(), Prop::PropSettingMode::Enhance);
        auto* enhance = view->enhanceModeView.Get();
        Tap(ScreenPoint(PropCell(*view, kRibbon)->Owner()));
        Tap(ScreenPoint(PropCell(*view, kBadge)->Owner()));
        EXPECT_EQ(view->SelectedPropSeqs(), (std::vector<std::int64_t>{kRibbon, kBadge}));
        Tap(ScreenPoint(enhance->enhanceButton->Owner()));
        ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult(
            [this](Scenes::Common::DeckEdit::CardResultEffectPopup& popup) {
                const engine::Vec2 ok = ScreenPoint(popup.okButton->Owner()) + engine::Vec2{-90, 0};
                Shot("zavel_deck_edit_prop_enhance_result.png", [&](engine::SoftwareBackend& shot) {
                    Zavel::TestSupport::ExpectPixel(shot, ok,
                                                    Scenes::Common::Dialog::TemplateParts::OkColor);
                });
            }));
        hatRank = view->EnhanceBaseProp()->Data->rankData->current;
        EXPECT_GT(hatRank, 1);
        Tap(ScreenPoint(enhance->backButton->Owner()));
        ASSERT_TRUE(harness.StepUntil([&] { return !view->slotPanel->IsBlocking(); }, 60 * 5));

        Tap(ScreenPoint(view->menuBar->sellModeButton->Owner()));
        Tap(ScreenPoint(PropCell(*view, kSecondHat)->Owner()));
        Tap(ScreenPoint(view->sellButton->Owner()));
        Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
        ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "売却しました"; }))
            << framework_test::NewestDialogBody();
        Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        Tap(ScreenPoint(view->sellBackButton->Owner()));
        ASSERT_TRUE(harness.StepUntil([&] { return !view->slotPanel->IsBlocking(); }, 60 * 5));

        Tap(ScreenPoint(view->menuBar->qtyLimitExtendButton->Owner()));
        auto* consume = Find<Scenes::Common::Dialog::CurrencyConsumeDialog>();
        ASSERT_NE(consume, nullptr);
        Tap(ScreenPoint(consume->decisionButton->Owner()));
        ASSERT_TRUE(Pump([] {
            return framework_test::NewestDialogBody() == "小道具の所持上限が150になりました";
        })) << framework_test::NewestDialogBody();
        harness.StepFrames(kReleaseFrames);
        Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        Tap(ScreenPoint(view->decideButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<Prop::PropSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);

        std::vector<std::string> order;
        for (const auto& entry : server.Log().Entries()) {
            if (entry.path.rfind("prop/", 0) == 0 || entry.path.rfind("charaCard/", 0) == 0 ||
                entry.path.rfind("deckEdit/deck/", 0) == 0 ||
                entry.path.rfind("deckEdit/sceneCard/", 0) == 0) {
                order.push_back(entry.path);
            }
        }
        EXPECT_EQ(order, (std::vector<std::string>{"deckEdit/sceneCard/useItemSkillExp",
                                                   "deckEdit/deck/changeSceneCard", "prop/list",
                                                   "prop/enhance", "prop/sell",
                                                   "prop/extendPropQty", "charaCard/changeProps"}));
        EXPECT_EQ(StoredPlayerState().freeFuboGem, 40) << "the server's price of the step";
        EXPECT_EQ(StoredCards().growthItems.at("scene_rank_exp_r3"), 2);
    }

    // What the deck page, the scene-card view and the prop view show of what the first run
    // left: scene003 in slot 1, scene001 at rank 3 when put back, the enhanced hat in its slot,
    // the props that stayed and the raised limit.
    void SeeTheDecksAsLeft(int leftHatRank) {
        ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
        EXPECT_EQ(Find<DeckSettingViewController>()
                      ->DisplayDeck()
                      .SceneCardSlotSet.GetContentAt(0)
                      ->CardId,
                  "scene003");
        SceneCardSettingViewController* scene = OpenSceneCardView();
        ASSERT_NE(scene, nullptr);
        Tap(ScreenPoint(scene->slotPanel->Slots()[0]->removeButton->Owner()));
        Tap(ScreenPoint(SceneCardCell(*scene, "scene001")->Owner()));
        EXPECT_EQ(scene->slotPanel->Slots()[0]->skillExpGauge->levelText->GetViewText(), "3");
        Tap(ScreenPoint(scene->backButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);

        Prop::PropSettingViewController* view = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
        const auto& hat = view->SettingSlotSet().PropSlots[0].Prop;
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->Data->propSeq, kHat);
        EXPECT_EQ(hat->Data->rankData->current, leftHatRank);
        EXPECT_EQ(DisplayedPropSeqs(*view), (std::vector<std::int64_t>{5, 1}));
        EXPECT_EQ(Held(*view), "2/150");
    }

    int hatRank = 0;
};

// A player who comes back finds what the server holds: a second run of the game, on the same
// device against a restarted server on the same data, shows the slots, the equipment, the
// holdings and the limit the first run left.
TEST(DeckEditSecondRunTest, AReturningPlayerSeesTheDecksThePropsAndTheLimitAsLeft) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("deck_edit_second_run_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string device;
    int hatRank = 0;
    {
        DeckEditRun first(folder);
        first.LeaveTheDecksChanged();
        device = first.Device();
        hatRank = first.hatRank;
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_FALSE(device.empty());
    DeckEditRun second(folder, device);
    second.SeeTheDecksAsLeft(hatRank);
    fs::remove_all(folder);
}

// Sorted by favourites, every prop but the special material shows its switch. A tap marks the
// prop at the server and the list keeps its order; a failed request leaves the mark as it was
// and the next tap works; a marked prop cannot be sold; a tap again unmarks it.
// The gem shop a player short of gems is sent to: its purchase credits the gems at the server
// and in the client's balance, as a real one's answer would.
struct GemTopUpShop : Scenes::Common::Header::HeaderShops {
    std::function<void()> purchase;
    int opened = 0;
    void OpenFuboGemShop() override {
        ++opened;
        purchase();
    }
};

// The possession limit rises by the server's step for its gems, confirmed with the limit and the
// gems before and after. A last step past the maximum is offered and stops at it; short of gems
// the shop is offered at once, with no confirmation, and nothing is sent; at the maximum only
// its message opens.
TEST_F(DeckEditRoadTest, ThePossessionLimitRisesForGemsUpToItsMaximum) {
    // A step of 50 for 50 gems, up to 300.
    const auto setGems = [](std::int64_t gems) {
        return [gems](localserver::Player& player) {
            player.freeFuboGem = gems;
            player.paidFuboGem = 0;
        };
    };
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "", [](localserver::CardStore& store) { store.propQtyLimit = 220; }, 2, setGems(90)));
    auto shop = std::make_shared<GemTopUpShop>();
    shop->purchase = [&] {
        StorePlayer("", {}, 2, setGems(100));
        chrome_test::ChromeFixture::SetBalance(0, 100);
    };
    Scenes::Common::Header::HeaderShops::Set(shop);
    // The title's item names, as its answer leaves them for the process; both put back after.
    using Zavel::Common::Data::GlobalDataManager;
    struct Restore {
        std::optional<GlobalDataManager::DisplayItemDatas> items =
            GlobalDataManager::Instance().GetDisplayItemDatas();
        ~Restore() {
            Scenes::Common::Header::HeaderShops::Set(nullptr);
            GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
        }
    } restore;
    GlobalDataManager::DisplayItemDatas items;
    items.fuboCurrency.gem.free.itemId = "gem_free";
    items.fuboCurrency.gem.free.name = "item_name_gem";
    GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    const std::string held = view->menuBar->qtyText->GetViewText() + "/";
    using Scenes::Common::Dialog::CurrencyConsumeDialog;
    const struct {
        const char* name;
        // The limit, then the gems: before and after; none when the gems are short.
        std::vector<std::string> rows;
        const char* limit;
    } extensions[] = {
        {"a step", {"220", "270", "90", "40"}, "270"},
        {"short of gems", {}, "270"},
        {"the last step, cut", {"270", "300", "100", "50"}, "300"},
    };
    for (const auto& e : extensions) {
        const std::size_t sentBefore = Logged("prop/extendPropQty");
        Tap(ScreenPoint(view->menuBar->qtyLimitExtendButton->Owner()));
        if (e.rows.empty()) {
            // The shortage at once: no confirmation whose balance after would be below zero.
            EXPECT_EQ(Find<CurrencyConsumeDialog>(), nullptr) << e.name;
            ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
            EXPECT_EQ(framework_test::NewestDialogBody(),
                      "ジェムが10個足りません\nジェムを購入しますか？");
            Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
            EXPECT_EQ(shop->opened, 1);
            EXPECT_EQ(Logged("prop/extendPropQty"), sentBefore) << "nothing sent";
            EXPECT_EQ(Held(*view), held + e.limit) << e.name;
            continue;
        }
        auto* consume = Find<CurrencyConsumeDialog>();
        ASSERT_NE(consume, nullptr) << e.name;
        std::vector<std::string> rows;
        std::vector<std::string> names;
        for (auto* row :
             consume->Owner()
                 .GetComponentsInChildren<Scenes::Common::Icon::UIItemQtyBeforeAfter>()) {
            names.push_back(row->itemNameText->GetViewText());
            rows.push_back(row->beforeAfterText->beforeText->GetViewText());
            rows.push_back(row->beforeAfterText->afterText->GetViewText());
        }
        EXPECT_EQ(rows, e.rows) << e.name;
        EXPECT_EQ(names, (std::vector<std::string>{"所持上限", "ジェム"}));
        if (&e == &extensions[0]) {
            Shot("zavel_prop_extend_confirm.png", [&](engine::SoftwareBackend& shot) {
                Zavel::TestSupport::ExpectPixel(
                    shot, ScreenPoint(consume->decisionButton->Owner()) + engine::Vec2{-60, 0},
                    Scenes::Common::Dialog::TemplateParts::OkColor);
            });
        }
        Tap(ScreenPoint(consume->decisionButton->Owner()));
        ASSERT_TRUE(Pump([&] { return Logged("prop/extendPropQty") > sentBefore; }));
        ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(framework_test::NewestDialogBody(),
                  std::string("小道具の所持上限が") + e.limit + "になりました")
            << e.name;
        Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
        EXPECT_EQ(Held(*view), held + e.limit) << e.name;
    }
    Tap(ScreenPoint(view->menuBar->qtyLimitExtendButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "小道具の所持上限はこれ以上拡張できません");
    EXPECT_EQ(Find<CurrencyConsumeDialog>(), nullptr) << "at the maximum";
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));

    std::vector<std::string> bodies;
    for (const auto& entry : server.Log().EntriesFor("prop/extendPropQty")) {
        bodies.push_back(entry.body ? localserver::ToJsonText(localserver::Object(*entry.body))
                                    : "");
    }
    EXPECT_EQ(bodies, std::vector<std::string>(2, R"({"extendSize":50,"costGemQty":50})"));
    EXPECT_EQ(StoredCards().propQtyLimit, 300);
    EXPECT_EQ(StoredPlayerState().freeFuboGem, 50);
}

// 40 props, more than the grid shows at once, dragged down by a finger: an enhancement's answer
// redraws the list where it was left, a sale's brings it back to its top; either way the reused
// cells show the props of their places in the list as the server left it.
TEST_F(DeckEditRoadTest, AfterAnEnhancementTheListStaysWhereItWasAndAfterASaleItGoesToTheTop) {
    using Prop::PropSettingMode;
    using Scenes::Common::DeckEdit::CardResultEffectPopup;
    using Scenes::Common::DeckEdit::GrowthConfirmDialog;
    constexpr std::int64_t kHat = 1;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "",
        [](localserver::CardStore& store) {
            store.charaCards.at("chara_card_001_01").props[0] = kHat;
            while (store.props.size() < 40) {
                store.AddProp("prop_ribbon_01");
            }
        },
        2, [](localserver::Player& player) { player.freeFuboCoin = 5000; }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    ASSERT_TRUE(Pump([&] { return view->propListController->IsListReady(); }));
    auto& grid = *view->propListController->propListView;
    engine::RectTransform& content = *grid.scrollView->Content();
    const engine::Vec2 centre = ScreenPoint(grid.scrollView->Owner());
    const float top = centre.y + 270;
    const float bottom = centre.y - 270;
    // Every cell that shows a prop shows the one of its index; one in full view that may be
    // consumed, for the next tap.
    const auto shownConsumable = [&](const char* where) -> Prop::UIPropRecycleCell* {
        const auto seqs = DisplayedPropSeqs(*view);
        Prop::UIPropRecycleCell* free = nullptr;
        for (const auto& ref : grid.Cells()) {
            auto* cell = dynamic_cast<Prop::UIPropRecycleCell*>(ref.Get());
            if (!cell || !cell->Prop()) {
                continue;
            }
            EXPECT_EQ(cell->Prop()->Data->propSeq,
                      seqs.at(static_cast<std::size_t>(cell->DataIndex)))
                << where;
            const float y = ScreenPoint(cell->Owner()).y;
            if (!free && cell->Prop()->IsConsumable() && y - 60 > bottom && y + 60 < top) {
                free = cell;
            }
        }
        return free;
    };
    // Two drags, held still before they let go: about four rows down, short of the end.
    for (int drag = 0; drag < 2; ++drag) {
        harness.TouchDown(0, centre);
        harness.StepFrames(1);
        for (int step = 1; step <= 8; ++step) {
            harness.TouchMove(0, centre + engine::Vec2{0, 30.0f * static_cast<float>(step)});
            harness.StepFrames(1);
        }
        harness.StepFrames(6);
        harness.TouchUp(0, centre + engine::Vec2{0, 240});
        harness.StepFrames(60);
    }
    float dragged = content.AnchoredPosition().y;
    for (int frame = 0; frame < 600; ++frame) {
        harness.StepFrames(1);
        const float now = content.AnchoredPosition().y;
        if (std::abs(now - dragged) < 0.01f) {
            break;
        }
        dragged = now;
    }
    ASSERT_GT(dragged, 300) << "the list went down";
    ASSERT_LT(dragged, 900) << "short of its end, which a shorter list would move";

    Tap(ScreenPoint(view->slotPanel->Slots()[0]->enhanceButton->Owner()));
    ASSERT_EQ(view->Mode(), PropSettingMode::Enhance);
    Prop::UIPropRecycleCell* material = shownConsumable("before the enhancement");
    ASSERT_NE(material, nullptr);
    const std::int64_t materialSeq = material->Prop()->Data->propSeq;
    Tap(ScreenPoint(material->Owner()));
    ASSERT_EQ(view->SelectedPropSeqs(), std::vector<std::int64_t>{materialSeq});
    Tap(ScreenPoint(view->enhanceModeView->enhanceButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<GrowthConfirmDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(Find<GrowthConfirmDialog>()->okButton->Owner()));
    CardResultEffectPopup* effect = nullptr;
    ASSERT_TRUE(Pump([&] { return (effect = Find<CardResultEffectPopup>()) != nullptr; }))
        << framework_test::NewestDialogBody();
    engine::Ref<CardResultEffectPopup> popup = effect;
    ASSERT_TRUE(harness.StepUntil([&] { return popup->IsSkippable(); }, 60 * 5));
    Tap(engine::Vec2{320, 900});
    ASSERT_TRUE(
        harness.StepUntil([&] { return popup->okButton->Owner().ActiveInHierarchy(); }, 60 * 5));
    Tap(ScreenPoint(popup->okButton->Owner()));
    ASSERT_EQ(DisplayedPropSeqs(*view).size(), 39u) << "the material is gone";
    EXPECT_NEAR(content.AnchoredPosition().y, dragged, 1) << "the list stays where it was";
    ASSERT_NO_FATAL_FAILURE(shownConsumable("after the enhancement"));

    Tap(ScreenPoint(view->enhanceModeView->backButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return !view->slotPanel->IsBlocking(); }, 60 * 5));
    Tap(ScreenPoint(view->menuBar->sellModeButton->Owner()));
    ASSERT_EQ(view->Mode(), PropSettingMode::Sell);
    Prop::UIPropRecycleCell* sold = shownConsumable("before the sale");
    ASSERT_NE(sold, nullptr);
    Tap(ScreenPoint(sold->Owner()));
    ASSERT_EQ(view->SelectedPropSeqs().size(), 1u);
    Tap(ScreenPoint(view->sellButton->Owner()));
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomRight->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "売却しました"; }))
        << framework_test::NewestDialogBody();
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    EXPECT_EQ(DisplayedPropSeqs(*view).size(), 38u);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01) << "the list is back at its top";
    ASSERT_NO_FATAL_FAILURE(shownConsumable("after the sale"));
    const auto first = std::find_if(grid.Cells().begin(), grid.Cells().end(), [](const auto& ref) {
        const auto* cell = dynamic_cast<const Prop::UIPropRecycleCell*>(ref.Get());
        return cell && cell->Prop();
    });
    ASSERT_NE(first, grid.Cells().end());
    EXPECT_EQ((*first)->DataIndex, 0) << "the first row shows the first props";
}

TEST_F(DeckEditRoadTest, AFavouriteSwitchMarksThePropAtTheServer) {
    constexpr std::int64_t kSecondHat = 2, kRibbon = 3, kStone = 5;
    DeckEditSortSaveData saved;
    saved.sortStatus.Set("Prop", {DeckEditSortKey::Favorite, true});
    saved.Save();
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", {}, 2));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Prop::PropSettingViewController* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenPropView(view));
    const std::vector<std::int64_t> order{5, 4, 3, 2, 1};
    ASSERT_EQ(DisplayedPropSeqs(*view), order);
    const auto switchOf = [&view](std::int64_t seq) -> engine::SceneObject& {
        return PropCell(*view, seq)->favoriteButton->Owner();
    };
    for (const std::int64_t seq : order) {
        EXPECT_EQ(switchOf(seq).ActiveSelf(), seq != kStone) << seq;
    }
    // The server answers on its own thread: a mark is drawn once its answer is in.
    const auto markedInView = [&switchOf](std::int64_t seq) {
        return switchOf(seq).GetComponent<engine::Image>()->GetColor() ==
               Prop::UIPropRecycleCell::FavoriteOn;
    };
    const auto sent = [this] {
        std::vector<std::string> bodies;
        for (const auto& entry : server.Log().EntriesFor("prop/changeFavorite")) {
            bodies.push_back(localserver::ToJsonText(localserver::Object(*entry.body)));
        }
        return bodies;
    };

    Tap(ScreenPoint(switchOf(kSecondHat)));
    ASSERT_TRUE(Pump([&] { return markedInView(kSecondHat); }));
    EXPECT_TRUE(StoredCards().props.at(kSecondHat).isFavorite);
    EXPECT_EQ(DisplayedPropSeqs(*view), order) << "no sort until the next one";
    const engine::Vec2 marked = ScreenPoint(switchOf(kSecondHat)) + engine::Vec2{-14, -14};
    const engine::Vec2 unmarked = ScreenPoint(switchOf(kRibbon)) + engine::Vec2{-14, -14};
    Shot("zavel_deck_edit_prop_favourite.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, marked, Prop::UIPropRecycleCell::FavoriteOn);
        Zavel::TestSupport::ExpectPixel(shot, unmarked, Prop::UIPropRecycleCell::FavoriteOff);
    });

    SetFault("prop/changeFavorite*1=error:SHOW_MESSAGE:S9999:refused");
    Tap(ScreenPoint(switchOf(kRibbon)));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "refused"; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_EQ(Find<Prop::PropSettingViewController>(), view) << "the view stays";
    EXPECT_FALSE(StoredCards().props.at(kRibbon).isFavorite);
    Tap(ScreenPoint(switchOf(kRibbon)));
    ASSERT_TRUE(Pump([&] { return markedInView(kRibbon); })) << "the switches work again";
    EXPECT_TRUE(StoredCards().props.at(kRibbon).isFavorite);

    Tap(ScreenPoint(view->menuBar->sellModeButton->Owner()));
    EXPECT_FALSE(
        switchOf(kRibbon).GetComponent<Zavel::Common::UIComponents::UIButton>()->IsInteractable());
    Tap(ScreenPoint(PropCell(*view, kRibbon)->Owner()));
    EXPECT_TRUE(view->SelectedPropSeqs().empty()) << "a favourite is not sold";
    Tap(ScreenPoint(view->sellBackButton->Owner()));

    Tap(ScreenPoint(switchOf(kSecondHat)));
    ASSERT_TRUE(Pump([&] { return !markedInView(kSecondHat); }));
    EXPECT_FALSE(StoredCards().props.at(kSecondHat).isFavorite);
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          R"({"favorite":[2],"normal":[]})", R"({"favorite":[3],"normal":[]})",
                          R"({"favorite":[3],"normal":[]})", R"({"favorite":[],"normal":[2]})"}));
}

// The stage setup's prop slot opens the prop view alone on that slot; its centre button sends
// the slots, unchanged as they are, and leaves for the opener with the finish data.
TEST_F(DeckEditRoadTest, TheStageSetupsPropSlotOpensTheViewAlone) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", {}, 2));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::Prop, 1, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    ASSERT_TRUE(Pump([] { return Find<Prop::PropSettingViewController>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* view = Find<Prop::PropSettingViewController>();
    EXPECT_EQ(view->SelectedSlotIndex(), 0);
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->LastDisplayDeckNo, 1);
    const auto sent = server.Log().EntriesFor("charaCard/changeProps");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent[0].body)),
              R"({"charaCardId":"chara_card_001_01","propSeqs":[-1,-1,-1]})");
}

// Deck 1's scene-card slot 1 opens the scene-card view on it: a rarity switched off hides its
// cards (the last one shown stays on), a card tapped goes into the selected slot in place of
// the one there, and Decide sends the slots, which the deck view then shows. Back, or the
// same cards put back, sends nothing; the filter is kept on the device.
TEST_F(DeckEditRoadTest, ASceneCardGoesIntoTheSelectedSlot) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCards["scene003"];  // rarity 4; scene001 is 3 and scene002 2
    }));
    Zavel::Common::SavePrefs::SavePrefs::Set(
        Zavel::Common::SavePrefs::SaveKey::SceneCardFilteredRarity, std::string("broken"));
    // Only scene001's picture is on the device.
    ShelvePlain("Ids/SceneCard/scene001/scn_cardM_scene001", kScene001Picture);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    UISceneCardThumbnail* deckThumbnail =
        Find<UIDeckPanel>()->sceneCardSlotPanel->Slots().at(0)->sceneCard.Get();
    ASSERT_TRUE(Pump([&] { return deckThumbnail->sceneCardImage->GetSprite() != nullptr; }));
    Tap(kSceneCardSlot1);
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* view = Find<SceneCardSettingViewController>();
    const auto shown = [&view] {
        std::vector<std::string> ids = view->DisplayedCardIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto cellOf = [&](const std::string& id) {
        const auto& ids = view->DisplayedCardIds();
        const auto at = std::find(ids.begin(), ids.end(), id) - ids.begin();
        const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
        return cells.at(static_cast<std::size_t>(at));
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene002", "scene003"}))
        << "an unreadable stored filter shows every rarity";

    Tap(ScreenPoint(view->rarityButtons[3]->Owner()));
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene002"}));
    for (int rarity : {1, 2, 3, 5}) {
        Tap(ScreenPoint(view->rarityButtons[static_cast<std::size_t>(rarity - 1)]->Owner()));
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{})) << "every rarity but 5 off, none of 5 held";
    EXPECT_FALSE(view->emptyObject->ActiveSelf()) << "the empty text is for no cards at all";
    Tap(ScreenPoint(view->rarityButtons[4]->Owner()));  // the last one shown: stays on
    for (int rarity : {4, 3}) {
        Tap(ScreenPoint(view->rarityButtons[static_cast<std::size_t>(rarity - 1)]->Owner()));
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene001", "scene003"}))
        << "the last rarity shown stayed on";

    // Slot 1 (selected, holding scene001) takes scene003; scene001 leaves it.
    Tap(ScreenPoint(cellOf("scene003")->Owner()));
    EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene003");
    const auto slotAt = [&view](std::size_t index) { return view->slotPanel->Slots().at(index); };
    EXPECT_EQ(slotAt(0)->cardNameText->GetViewText(), "星降る丘");
    EXPECT_EQ(slotAt(0)->skillDescText->GetViewText(), "5コンボごとにブロック2個が大きくなる");
    EXPECT_EQ(slotAt(0)->skillExpGauge->levelText->GetViewText(), "1");
    EXPECT_TRUE(slotAt(0)->selectedFrame->forCard->ActiveSelf());
    EXPECT_FALSE(slotAt(0)->selectedFrame->forEmpty->ActiveSelf());
    EXPECT_FALSE(slotAt(1)->selectedFrame->forCard->ActiveSelf()) << "not selected";
    EXPECT_FALSE(slotAt(1)->selectedFrame->forEmpty->ActiveSelf()) << "not selected";
    Shot("zavel_deck_edit_scene_cards.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotPanel->Slots()[0]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotPanel->Slots()[1]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::Locked);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(cellOf("scene003")->Owner()) + engine::Vec2{-92, 0},
            DeckEditLook::CellChosen);
        // The list's thumbnails: the badges of rarity 3 and 4.
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(cellOf("scene001")->Owner()) + engine::Vec2{-81, 46},
            SceneCardRankLow);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(cellOf("scene003")->Owner()) + engine::Vec2{-81, 46},
            SceneCardRankMiddle);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->rarityButtons[1]->Owner()) + engine::Vec2{-45, 0},
            DeckEditLook::PagerOff);
    });
    EXPECT_FALSE(cellOf("scene001")->equippedMark->ActiveSelf());
    EXPECT_TRUE(cellOf("scene003")->equippedMark->ActiveSelf());
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                                        R"("sceneCardId1":"scene003","sceneCardId2":""})"}));
    ASSERT_NE(Find<DeckSettingViewController>(), nullptr);
    EXPECT_EQ(
        Find<DeckSettingViewController>()->DisplayDeck().SceneCardSlotSet.GetContentAt(0)->CardId,
        "scene003");
    Shot("zavel_deck_edit_scene_slot_after.png", [](engine::SoftwareBackend& shot) {
        // The deck page's slot 1 shows scene003 now: the badge of rarity 4.
        Zavel::TestSupport::ExpectPixel(shot, kSceneCardSlot1 + engine::Vec2{-46, 46},
                                        SceneCardRankMiddle);
        // Its picture not on the device, the plate shows, not scene001's picture.
        Zavel::TestSupport::ExpectPixel(shot, kSceneCardSlot1 + engine::Vec2{30, -30},
                                        kSceneCardPlate);
    });
    EXPECT_EQ(Zavel::Common::SavePrefs::SavePrefs::Get<SceneCardFilteredRaritySaveData>(
                  Zavel::Common::SavePrefs::SaveKey::SceneCardFilteredRarity)
                  ->DisplaySceneCardRarity,
              (std::vector<int>{5, 4, 3}));

    // Removed and put back, or left by back: nothing is sent.
    for (bool viaBack : {false, true}) {
        Tap(kSceneCardSlot1);
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
        harness.StepFrames(2);
        view = Find<SceneCardSettingViewController>();
        Tap(ScreenPoint(view->slotPanel->Slots()[0]->removeButton->Owner()));
        EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsEmpty);
        const auto& emptied = *view->slotPanel->Slots()[0];
        EXPECT_TRUE(emptied.emptyObject->ActiveSelf());
        EXPECT_FALSE(emptied.thumbnailArea->ActiveSelf());
        EXPECT_TRUE(emptied.selectedFrame->forEmpty->ActiveSelf()) << "selected and empty";
        EXPECT_FALSE(emptied.selectedFrame->forCard->ActiveSelf());
        if (!viaBack) {
            Tap(ScreenPoint(cellOf("scene003")->Owner()));
            EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene003")
                << "the slot stayed selected";
        }
        Tap(ScreenPoint((viaBack ? view->backButton : view->decideButton)->Owner()));
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(Paths().size(), 1u) << (viaBack ? "back" : "the same cards");
    }
}

// Slot 2 locked holds no card, for a new player as for one whose store an earlier server seeded
// with scene002 there: the deck page and the scene-card view show the slot locked and empty; a
// tap on it tells its condition and selects nothing; a card goes into slot 1, and Decide sends
// slot 2 empty, which the server takes.
struct LockedSlotStore {
    const char* name;
    std::function<void(localserver::CardStore&)> editStore;
};
class DeckEditLockedSlotTest : public DeckEditRoadTest,
                               public ::testing::WithParamInterface<LockedSlotStore> {};

TEST_P(DeckEditLockedSlotTest, ALockedSceneCardSlotIsNeitherOfferedNorSent) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", GetParam().editStore));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const UISceneCardSlot& deckSlot2 = *Find<UIDeckPanel>()->sceneCardSlotPanel->Slots().at(1);
    EXPECT_TRUE(deckSlot2.lockedObject->ActiveInHierarchy());
    EXPECT_FALSE(deckSlot2.thumbnailArea->ActiveInHierarchy()) << "no card in it";

    SceneCardSettingViewController* view = OpenSceneCardView();
    ASSERT_NE(view, nullptr);
    const UISceneCardSlotForSetting& slot2 = *view->slotPanel->Slots().at(1);
    EXPECT_TRUE(slot2.lockedObject->ActiveSelf());
    EXPECT_TRUE(slot2.emptyObject->ActiveSelf());
    EXPECT_FALSE(slot2.thumbnailArea->ActiveSelf());
    EXPECT_EQ(slot2.unlockConditionText->GetViewText(), "ランク10で解放");
    Tap(ScreenPoint(slot2.Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    EXPECT_EQ(framework_test::NewestDialogBody(), "ランク10で解放");
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    EXPECT_FALSE(view->DisplaySlot().GetSlotAt(1).IsSelected);
    EXPECT_FALSE(slot2.selectedFrame->forEmpty->ActiveSelf());
    EXPECT_FALSE(slot2.selectedFrame->forCard->ActiveSelf());
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsSelected);

    // scene002 goes into slot 1, the one selected, in place of scene001.
    Tap(ScreenPoint(SceneCardCell(*view, "scene002")->Owner()));
    EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene002");
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(1).IsEmpty);
    Shot("zavel_deck_edit_scene_locked_slot.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotPanel->Slots()[1]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::Locked);
    });
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr) << framework_test::NewestDialogBody();
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                                        R"("sceneCardId1":"scene002","sceneCardId2":""})"}));
    const localserver::CardStore stored = StoredCards();
    EXPECT_EQ(stored.decks[0].sceneCardId1, "scene002") << "the server took it";
    EXPECT_EQ(stored.decks[0].sceneCardId2, "");
    ASSERT_NE(Find<DeckSettingViewController>(), nullptr);
    EXPECT_EQ(
        Find<DeckSettingViewController>()->DisplayDeck().SceneCardSlotSet.GetContentAt(0)->CardId,
        "scene002");
}

INSTANTIATE_TEST_SUITE_P(Stores, DeckEditLockedSlotTest,
                         ::testing::Values(LockedSlotStore{"NewPlayer", {}},
                                           LockedSlotStore{"EarlierStoreWithACardInTheLockedSlot",
                                                           [](localserver::CardStore& store) {
                                                               store.decks[0].sceneCardId2 =
                                                                   "scene002";
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The deck card's level-up from the deck view: a tap adds a piece on release; a hold adds one
// at 0.5 s, one at 1.0 s and then one a frame, its release none; the gauge shows the preview;
// auto-select starts over with the strongest items; OK, the confirmation's OK and the result
// effect end with the server's level on the panel and the items dropped by what was sent.
// The stored rarity filter is read with the buttons the view has: rarities without a button go,
// one stored twice counts once, and none left is every rarity, stored at once. The view
// stores what it showed when it closes.
TEST_F(DeckEditRoadTest, AStoredRarityFilterKeepsOnlyTheRaritiesWithAButton) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCards["scene003"];  // rarity 4; scene001 is 3 and scene002 2
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    using Zavel::Common::SavePrefs::SaveKey;
    using Zavel::Common::SavePrefs::SavePrefs;
    const std::vector<int> every{1, 2, 3, 4, 5};
    const struct {
        std::vector<int> stored;
        std::vector<std::string> shown;
        std::vector<int> storedOnOpen;
        std::vector<int> storedOnClose;
    } cases[] = {
        {{6, 2, 0, 2}, {"scene002"}, {6, 2, 0, 2}, {2}},
        {{4, 3}, {"scene001", "scene003"}, {4, 3}, {4, 3}},
        {{}, {"scene001", "scene002", "scene003"}, every, every},
        {{7, -1}, {"scene001", "scene002", "scene003"}, every, every},
    };
    for (const auto& c : cases) {
        SceneCardFilteredRaritySaveData record;
        record.DisplaySceneCardRarity = c.stored;
        SavePrefs::Set(SaveKey::SceneCardFilteredRarity, record);
        Tap(kSceneCardSlot1);
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
        harness.StepFrames(2);
        auto* view = Find<SceneCardSettingViewController>();
        const auto shown = [&view] {
            std::vector<std::string> ids = view->DisplayedCardIds();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        const auto stored = [] {
            return SavePrefs::Get<SceneCardFilteredRaritySaveData>(SaveKey::SceneCardFilteredRarity)
                ->DisplaySceneCardRarity;
        };
        EXPECT_EQ(shown(), c.shown) << ::testing::PrintToString(c.stored);
        EXPECT_EQ(stored(), c.storedOnOpen) << ::testing::PrintToString(c.stored);
        if (c.storedOnClose.size() == 1) {
            Tap(ScreenPoint(view->rarityButtons[1]->Owner()));
            EXPECT_EQ(shown(), c.shown) << "the last rarity shown stays on";
        }
        Tap(ScreenPoint(view->backButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
        harness.StepFrames(kReleaseFrames);
        EXPECT_EQ(stored(), c.storedOnClose) << ::testing::PrintToString(c.stored);
    }
}

// A slotted scene card's raise button offers the rank items of its rarity only, without
// auto-select. Raised and lowered again, nothing is chosen; a failed request keeps the choice;
// a gain within a rank shows the rank unchanged, not highlighted; the choice stops at the
// highest rank, where the button opens only its message. The server takes exactly the items
// sent; the slot and the list show the new rank, the list in its order, also when reopened.
TEST_F(DeckEditRoadTest, ASlottedSceneCardsRankRisesWithTheItemsOfItsRarity) {
    // scene001 (rarity 3) sits in slot 1: ranks 1 to 5 start at 0, 100, 300, 600 and 1,000
    // experience, and a rarity-3 item gives 100.
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.sceneCards["scene003"];
        store.growthItems = {{"scene_rank_exp_r3", 20}, {"scene_rank_exp_r4", 5}};
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(kSceneCardSlot1);
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* view = Find<SceneCardSettingViewController>();
    const std::vector<std::string> order = view->DisplayedCardIds();
    EXPECT_FALSE(view->slotPanel->Slots()[1]->raiseButton->Owner().ActiveSelf())
        << "the locked slot";
    CardGrowthItemSelectDialog* dialog = nullptr;
    const auto raise = [&] {
        Tap(ScreenPoint(view->slotPanel->Slots()[0]->raiseButton->Owner()));
        dialog = Find<CardGrowthItemSelectDialog>();
    };
    const auto plus = [&](int taps) {
        for (int i = 0; i < taps; ++i) {
            Tap(ScreenPoint(dialog->SelectorOf("scene_rank_exp_r3")->buttonPlus->Owner()));
        }
    };
    raise();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SelectorOf("scene_rank_exp_r4"), nullptr) << "another rarity's";
    EXPECT_FALSE(dialog->autoItemSelectArea->ActiveSelf());
    EXPECT_FALSE(dialog->scoreArea->ActiveSelf());
    plus(1);
    Tap(ScreenPoint(dialog->SelectorOf("scene_rank_exp_r3")->buttonMinus->Owner()));
    Tap(ScreenPoint(dialog->okButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "アイテムが選択されていません");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_EQ(Find<CardGrowthItemSelectDialog>(), dialog);

    const auto found = dialog->cardArea->GetComponentsInChildren<UISceneCardThumbnail>();
    ASSERT_EQ(found.size(), 1u) << "the scene card is shown as its thumbnail";
    const UISceneCardThumbnail& thumbnail = *found.front();
    EXPECT_EQ(thumbnail.cardRank->valueText->GetViewText(), "1");
    plus(3);
    EXPECT_EQ(dialog->targetBeforeAfterText->afterText->GetViewText(), "→ 3");
    EXPECT_EQ(thumbnail.cardRank->valueText->GetViewText(), "3") << "the rank they reach";
    ASSERT_NO_FATAL_FAILURE(
        FailTheGrowthOnceThenCancel("deckEdit/sceneCard/useItemSkillExp", dialog));
    EXPECT_EQ(Selected(*dialog, "scene_rank_exp_r3"), "3");
    EXPECT_EQ(StoredCards().growthItems.at("scene_rank_exp_r3"), 20) << "the refusal took nothing";

    using Scenes::Common::DeckEdit::CardResultEffectPopup;
    using Scenes::Common::Icon::UIBeforeAfterText;
    std::string firstLimits;
    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult([&](CardResultEffectPopup& popup) {
        EXPECT_TRUE(popup.rankUp->ActiveSelf());
        EXPECT_EQ(popup.beforeAfterText->beforeText->GetViewText(), "1");
        EXPECT_EQ(popup.beforeAfterText->afterText->GetViewText(), "3");
        EXPECT_EQ(popup.beforeAfterText->afterText->GetColor(),
                  UIBeforeAfterText::ColorAfterChange);
        EXPECT_EQ(popup.extraText1->GetViewText(), "使用ポイント上限");
        firstLimits = popup.extraText2->GetViewText();
    }));
    EXPECT_TRUE(firstLimits.ends_with("→ 1400")) << firstLimits;
    EXPECT_EQ(view->slotPanel->Slots()[0]->skillExpGauge->levelText->GetViewText(), "3");
    Shot("zavel_deck_edit_scene_card_raised.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(
            shot,
            ScreenPoint(view->slotPanel->Slots()[0]->raiseButton->Owner()) + engine::Vec2{-45, 0},
            Scenes::Common::Dialog::TemplateParts::OkColor);
        Zavel::TestSupport::ExpectPixel(
            shot, ScreenPoint(view->slotPanel->Slots()[1]->Owner()) + engine::Vec2{-130, 0},
            DeckEditLook::Locked);
    });

    // One more: 400 of the 300 to 600 of rank 3, a third of its gauge.
    raise();
    ASSERT_NE(dialog, nullptr);
    plus(1);
    EXPECT_EQ(dialog->targetBeforeAfterText->afterText->GetViewText(), "→ 3");
    Shot("zavel_deck_edit_scene_rank_up.png", [&](engine::SoftwareBackend& shot) {
        const engine::Vec2 gauge = ScreenPoint(dialog->gauge->Owner());
        Zavel::TestSupport::ExpectPixel(shot, gauge + engine::Vec2{-125, 0},
                                        {0.3f, 0.85f, 0.4f, 1});
        Zavel::TestSupport::ExpectPixel(shot, gauge + engine::Vec2{125, 0}, {0.2f, 0.2f, 0.25f, 1});
    });
    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult([](CardResultEffectPopup& popup) {
        EXPECT_TRUE(popup.expUp->ActiveSelf()) << "a gain within the rank";
        EXPECT_EQ(popup.beforeAfterText->afterText->GetViewText(), "3");
        EXPECT_EQ(popup.beforeAfterText->afterText->GetColor(),
                  UIBeforeAfterText::ColorBeforeChange);
        EXPECT_EQ(popup.extraText2->GetViewText(), "1400 → 1400") << "shown though unchanged";
    }));

    // 600 more reach the highest rank: the seventh piece is refused.
    raise();
    ASSERT_NE(dialog, nullptr);
    plus(7);
    EXPECT_EQ(Selected(*dialog, "scene_rank_exp_r3"), "6");
    EXPECT_TRUE(dialog->maxIcon->ActiveSelf());
    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult());
    EXPECT_EQ(view->slotPanel->Slots()[0]->skillExpGauge->levelText->GetViewText(), "5");
    EXPECT_TRUE(view->slotPanel->Slots()[0]->skillExpGauge->maxIcon->ActiveSelf());
    EXPECT_EQ(view->DisplayedCardIds(), order) << "not sorted again";
    const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
    const auto at = std::find(order.begin(), order.end(), "scene001") - order.begin();
    EXPECT_EQ(cells.at(static_cast<std::size_t>(at))->rankText->GetViewText(), "スキルLv 5");
    raise();
    EXPECT_EQ(framework_test::NewestDialogBody(), "スキルLvは最大です");
    EXPECT_EQ(dialog, nullptr) << "no choice at the highest rank";
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));

    std::vector<std::string> bodies;
    for (const auto& entry : server.Log().EntriesFor("deckEdit/sceneCard/useItemSkillExp")) {
        bodies.push_back(entry.body ? localserver::ToJsonText(localserver::Object(*entry.body))
                                    : "");
    }
    const std::string body = R"({"sceneCardId":"scene001","itemQty":{"scene_rank_exp_r3":)";
    EXPECT_EQ(bodies,
              (std::vector<std::string>{body + "3}}", body + "3}}", body + "1}}", body + "6}}"}));
    const localserver::CardStore stored = StoredCards();
    EXPECT_EQ(stored.sceneCards.at("scene001").rank, 5);
    EXPECT_EQ(stored.sceneCards.at("scene001").rankExp, 1000);
    EXPECT_EQ(stored.growthItems.at("scene_rank_exp_r3"), 10);
    EXPECT_EQ(stored.growthItems.at("scene_rank_exp_r4"), 5);
    EXPECT_EQ(DeckEditSceneUserDataRepository::Instance()
                  .SceneCardRankExpItems.Find("scene_rank_exp_r3")
                  ->item->qty,
              10);

    // Left by back with the same cards, and opened again: the slot shows the rank reached.
    Tap(ScreenPoint(view->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(kSceneCardSlot1);
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(Find<SceneCardSettingViewController>()
                  ->slotPanel->Slots()[0]
                  ->skillExpGauge->levelText->GetViewText(),
              "5");
    EXPECT_TRUE(Paths().empty()) << "the slots were never sent";
}

TEST_F(DeckEditRoadTest, TheDeckCardsLevelRisesWithItemsChosenByTapHoldAndAutoSelect) {
    // 50 (s) and 200 (l) a piece; the card's cap is level 5, at 400 experience.
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.growthItems = {{"chara_exp_s", 10}, {"chara_exp_l", 3}};
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    EXPECT_FALSE(DeckInfo()->scoreLevelGauge->gaugeTypeIconAnimation->IsPlaying())
        << "the first draw is no rise";
    Tap(kLevelUp);
    auto* dialog = Find<CardGrowthItemSelectDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->scoreArea->ActiveSelf()) << "a level growth shows the score";
    EXPECT_FALSE(dialog->nextBonusArea->Owner().ActiveSelf()) << "the rank's bonus is the rank's";
    const UICharaCardThumbnail* thumbnail = ThumbnailIn(*dialog);
    ASSERT_NE(thumbnail, nullptr) << "the card is shown as its thumbnail";
    EXPECT_EQ(thumbnail->texts->scoreLevelText->GetViewText(), "1");
    const engine::Vec2 plus = ScreenPoint(dialog->SelectorOf("chara_exp_s")->buttonPlus->Owner());
    EXPECT_LT(ScreenPoint(dialog->SelectorOf("chara_exp_l")->Owner()).y,
              ScreenPoint(dialog->SelectorOf("chara_exp_s")->Owner()).y)
        << "listed by order number";

    Tap(ScreenPoint(dialog->okButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "アイテムが選択されていません");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_EQ(Find<CardGrowthItemSelectDialog>(), dialog) << "nothing chosen: the choice stays";

    Tap(plus);
    EXPECT_EQ(Selected(*dialog, "chara_exp_s"), "1") << "a tap adds one on release";
    // Frames of 0.25 s: steps at 0.5 s and 1.0 s, then every frame from 1.25 s. A hold too
    // short to repeat is a tap; the release of one that repeated adds nothing.
    const struct {
        int frames;
        const char* selected;
    } holds[] = {{1, "2"}, {2, "3"}, {4, "5"}};
    for (const auto& h : holds) {
        Hold(plus, h.frames, 0.25);
        EXPECT_EQ(Selected(*dialog, "chara_exp_s"), h.selected) << h.frames << " frames";
    }
    // 5 pieces: 250 experience, halfway through level 3.
    EXPECT_EQ(dialog->targetBeforeAfterText->afterText->GetViewText(), "→ 3");
    const CharaCardModel& deckCard = *Find<DeckSettingViewController>()->DisplayDeck().CharaCard;
    EXPECT_EQ(thumbnail->texts->scoreLevelText->GetViewText(), "3") << "the level they reach";
    EXPECT_EQ(thumbnail->texts->scoreText->GetViewText(),
              std::to_string(deckCard.CalcScoreWhen(3)));
    EXPECT_NE(deckCard.CalcScoreWhen(3), deckCard.UserInfo().score) << "the score moved with it";
    Shot("zavel_deck_edit_item_select.png", [&](engine::SoftwareBackend& shot) {
        const engine::Vec2 gauge = ScreenPoint(dialog->gauge->Owner());
        Zavel::TestSupport::ExpectPixel(shot, gauge + engine::Vec2{-125, 0},
                                        {0.3f, 0.85f, 0.4f, 1});
        Zavel::TestSupport::ExpectPixel(shot, gauge + engine::Vec2{125, 0}, {0.2f, 0.2f, 0.25f, 1});
    });
    Hold(plus, 20, 0.25);
    EXPECT_EQ(Selected(*dialog, "chara_exp_s"), "8") << "up to the cap, then refused silently";
    Tap(plus);
    EXPECT_EQ(Selected(*dialog, "chara_exp_s"), "8");

    Tap(ScreenPoint(dialog->autoItemSelectButton->Owner()));
    EXPECT_EQ(Selected(*dialog, "chara_exp_s"), "0");
    EXPECT_EQ(Selected(*dialog, "chara_exp_l"), "2") << "400 needed: two of the strongest";
    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(
        ConfirmAndCloseTheResult([this](Scenes::Common::DeckEdit::CardResultEffectPopup& popup) {
            // The headline's foot, under its letters, shows the window, not the card; the
            // card shows itself (its picture has not come: the white plate), its silhouette
            // only behind it.
            const engine::Vec2 foot = PointIn(*popup.levelUp, 0.5f, 0.04f);
            const auto cards =
                popup.cardArea
                    ->GetComponentsInChildren<Scenes::Common::CharaCard::UICharaCardLarge>();
            ASSERT_EQ(cards.size(), 1u);
            ASSERT_TRUE(cards.front()->cardSilhouette->ActiveSelf());
            const engine::Vec2 card = ScreenPoint(cards.front()->cardImage->Owner());
            Shot("zavel_deck_edit_level_result.png", [&](engine::SoftwareBackend& shot) {
                Zavel::TestSupport::ExpectPixel(shot, foot,
                                                Scenes::Common::Dialog::TemplateParts::FrameColor);
                Zavel::TestSupport::ExpectPixel(shot, card, engine::Color::White());
            });
        }));

    const auto sent = server.Log().EntriesFor("deckEdit/charaCard/useItemExp");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent.front().body);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent.front().body)),
              R"({"charaCardId":"chara_card_001_01","itemQty":{"chara_exp_s":0,"chara_exp_l":2}})");
    EXPECT_EQ(Find<CardGrowthItemSelectDialog>(), nullptr) << "the flow's dialog is gone";
    auto* view = Find<DeckSettingViewController>();
    EXPECT_EQ(view->DisplayDeck().CharaCard->UserInfo().cardLevel->current, 5);
    auto& repository = DeckEditSceneUserDataRepository::Instance();
    EXPECT_EQ(repository.CharaCardLevelExpItems.Find("chara_exp_l")->item->qty, 1);
    EXPECT_EQ(repository.CharaCardLevelExpItems.Find("chara_exp_s")->item->qty, 10);
    auto* panel = DeckInfo();
    const UIExpGauge& level = *panel->scoreLevelGauge;
    EXPECT_EQ(level.levelText->GetViewText(), "5");
    EXPECT_TRUE(level.lockIcon->ActiveSelf());
    EXPECT_TRUE(level.gaugeTypeIconAnimation->IsPlaying()) << "the rise from 1 plays the mark";
    EXPECT_TRUE(level.gaugeTypeIconAnimation->Owner().Find("GaugeTypeIcon")->ActiveSelf());
    EXPECT_FALSE(panel->skillLevelGauge->gaugeTypeIconAnimation->IsPlaying())
        << "the rank did not rise";
    EXPECT_FALSE(panel->scoreExpRaiseButton->Owner().ActiveSelf()) << "at the cap";
    EXPECT_TRUE(panel->scoreLevelUnlockButton->Owner().ActiveSelf());
    const localserver::CardStore stored = StoredCards();
    EXPECT_EQ(stored.charaCards.at("chara_card_001_01").exp, 400);
    EXPECT_EQ(stored.growthItems.at("chara_exp_l"), 1);

    // The unlock in the level-up's place lifts the cap for the server's price.
    const auto coins = [this] {
        const localserver::Player player = StoredPlayerState();
        return player.freeFuboCoin + player.paidFuboCoin;
    };
    const std::int64_t before = coins();
    Tap(kLevelUp);
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult());
    EXPECT_EQ(before - coins(), 800) << "the next cap's price";
    EXPECT_EQ(StoredCards().charaCards.at("chara_card_001_01").capRaises, 1);
    panel = DeckInfo();
    EXPECT_TRUE(panel->scoreExpRaiseButton->Owner().ActiveSelf()) << "the card can grow again";
    EXPECT_FALSE(panel->scoreLevelUnlockButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel->scoreLevelGauge->lockIcon->ActiveSelf());
    EXPECT_FALSE(panel->scoreLevelGauge->gaugeTypeIconAnimation->IsPlaying())
        << "the same level again is no rise";
}

// The rank-up offers the items for every character and the card's own, never another
// character's. Each auto-select tap adds one rank's items; none past the highest. A failed
// request keeps the confirmation, whose Cancel shows the choice again; the next OK sends it.
TEST_F(DeckEditRoadTest, TheDeckCardsRankRisesAndAFailedRequestKeepsTheChoice) {
    // Ranks start at 0, 300 and 900 (the highest); 100 (all) and 300 (own) a piece.
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        store.growthItems = {
            {"rank_exp_all", 5}, {"rank_exp_chara_001", 3}, {"rank_exp_chara_002", 3}};
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(kRankUp);
    auto* dialog = Find<CardGrowthItemSelectDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->scoreArea->ActiveSelf());
    EXPECT_NE(dialog->SelectorOf("rank_exp_all"), nullptr);
    EXPECT_NE(dialog->SelectorOf("rank_exp_chara_001"), nullptr);
    EXPECT_EQ(dialog->SelectorOf("rank_exp_chara_002"), nullptr) << "another character's own";
    // The bonus area: before any choice, the next rank's bonus.
    auto* bonus = dialog->nextBonusArea.Get();
    ASSERT_TRUE(bonus->Owner().ActiveInHierarchy());
    EXPECT_EQ(bonus->titleText->GetViewText(), "次のランクのボーナス");
    EXPECT_EQ(bonus->nextRankText->GetViewText(), "ランク2ボーナス");
    const auto commons =
        bonus->Owner().GetComponentsInChildren<Zavel::Common::UIComponents::UIText::UIText>();
    EXPECT_NE(std::find_if(commons.begin(), commons.end(),
                           [](auto* text) { return text->GetViewText() == "レベル上限が上がる"; }),
              commons.end());
    const engine::Vec2 autoSelect = ScreenPoint(dialog->autoItemSelectButton->Owner());
    const struct {
        const char* own;
        const char* all;
        const char* rank;
        const char* bonusTitle;
        const char* bonus;
        const char* thumbnailRank;
    } taps[] = {{"1", "0", "→ 2", "ランク2のボーナス", "ランク2ボーナス", "2"},
                {"3", "0", "→ 3", "ランク3のボーナス", "ランク3ボーナス", "3"},
                {"3", "0", "→ 3", "ランク3のボーナス", "ランク3ボーナス", "3"}};
    const UICharaCardThumbnail* thumbnail = ThumbnailIn(*dialog);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->texts->skillLevelText->GetViewText(), "1");
    for (const auto& t : taps) {
        Tap(autoSelect);
        EXPECT_EQ(Selected(*dialog, "rank_exp_chara_001"), t.own) << t.rank;
        EXPECT_EQ(Selected(*dialog, "rank_exp_all"), t.all) << t.rank;
        EXPECT_EQ(dialog->targetBeforeAfterText->afterText->GetViewText(), t.rank);
        EXPECT_EQ(bonus->titleText->GetViewText(), t.bonusTitle) << t.rank;
        EXPECT_EQ(bonus->nextRankText->GetViewText(), t.bonus) << t.rank;
        EXPECT_EQ(thumbnail->texts->skillLevelText->GetViewText(), t.thumbnailRank) << t.rank;
    }
    Shot("zavel_deck_edit_rank_bonus.png", [&](engine::SoftwareBackend& shot) {
        // The area's plate, under the footer's buttons' row.
        Zavel::TestSupport::ExpectPixel(shot, ScreenPoint(bonus->Owner()) + engine::Vec2{-270, -30},
                                        {0.93f, 0.9f, 0.84f, 1});
    });
    // Its help lists every rank's bonus.
    Tap(ScreenPoint(bonus->helpButton->Owner()));
    auto* help = Find<CharaCardRankUpBonusDialog>();
    ASSERT_NE(help, nullptr);
    Tap(ScreenPoint(help->closeButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<CharaCardRankUpBonusDialog>() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(
        FailTheGrowthOnceThenCancel("deckEdit/charaCard/useItemSkillExp", dialog));
    EXPECT_EQ(Selected(*dialog, "rank_exp_chara_001"), "3");

    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult());
    const localserver::CardStore stored = StoredCards();
    EXPECT_EQ(stored.charaCards.at("chara_card_001_01").rank, 3);
    EXPECT_EQ(stored.charaCards.at("chara_card_001_01").rankExp, 900);
    EXPECT_EQ(stored.growthItems.at("rank_exp_chara_001"), 0);
    EXPECT_EQ(stored.growthItems.at("rank_exp_all"), 5);
    EXPECT_EQ(DeckEditSceneUserDataRepository::Instance()
                  .CharaCardRankExpItems.Find("rank_exp_chara_001")
                  ->item->qty,
              0);

    Tap(kRankUp);
    EXPECT_EQ(framework_test::NewestDialogBody(), "ランクは最大です") << "no dialog at the highest";
    EXPECT_EQ(Find<CardGrowthItemSelectDialog>(), nullptr);
}

// The chara-card grid sorts by the saved choice: first use is newest first. A key tapped in the
// sort dialog and then cancelled keeps the order, but the next order switch sorts by it. The
// choice is saved when the view closes; a saved key a view lacks falls back to its first key
// keeping the direction, and a view the record lacks gets the first key, descending.
TEST_F(DeckEditRoadTest, TheCardGridSortsByTheSavedChoice) {
    // The second card, got later, at level 4; the starter at level 1.
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        store.charaCards[kSecondCard].exp = 300;
    }));
    DeckEditSortSaveData saved;
    saved.sortStatus.Set("Prop", {DeckEditSortKey::PropMainSkill, false});
    saved.Save();
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto& sorting = DeckEditSortController::Instance();
    EXPECT_EQ(sorting.GetDeckEditSortState(SettingViewType::Prop).SortKey,
              DeckEditSortKey::AcquiredTime);
    EXPECT_FALSE(sorting.GetDeckEditSortState(SettingViewType::Prop).IsDescending);
    EXPECT_EQ(sorting.GetDeckEditSortState(SettingViewType::CharaCard).SortKey,
              DeckEditSortKey::AcquiredTime)
        << "a view the record lacks";
    EXPECT_TRUE(sorting.GetDeckEditSortState(SettingViewType::CharaCard).IsDescending);

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* grid = Find<CharaCardSettingViewController>();
    const auto first = [&grid] { return grid->Cards().front()->CardId; };
    EXPECT_EQ(first(), kSecondCard) << "newest first";
    EXPECT_EQ(grid->sortPanel->sortButtonText->GetViewText(), "入手順");

    Tap(ScreenPoint(grid->sortPanel->sortButton->Owner()));
    using Scenes::Common::Dialog::ToggleButtonGridDialog;
    ASSERT_TRUE(Pump([] { return Find<ToggleButtonGridDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* dialog = Find<ToggleButtonGridDialog>();
    ASSERT_GE(dialog->ToggleButtons().size(), 2u);
    EXPECT_TRUE(dialog->ToggleButtons()[0]->IsSelected) << "the present key";
    Tap(ScreenPoint(dialog->ToggleButtons()[1]->Owner()));  // CardLevel
    Tap(ScreenPoint(dialog->cancelButton->Owner()));
    EXPECT_EQ(Find<ToggleButtonGridDialog>(), nullptr);
    EXPECT_EQ(first(), kSecondCard) << "Cancel keeps the order";
    EXPECT_EQ(grid->sortPanel->sortButtonText->GetViewText(), "入手順");

    Tap(ScreenPoint(grid->sortPanel->orderSwitchButton->Owner()));
    EXPECT_EQ(first(), "chara_card_001_01") << "by level, ascending";
    EXPECT_EQ(grid->sortPanel->sortButtonText->GetViewText(), "レベル順");
    EXPECT_EQ(grid->sortPanel->orderSwitchText->GetViewText(), "昇順");
    Tap(ScreenPoint(grid->sortPanel->sortButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<ToggleButtonGridDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    dialog = Find<ToggleButtonGridDialog>();
    EXPECT_TRUE(dialog->ToggleButtons()[1]->IsSelected) << "opened again on the key chosen last";
    Tap(ScreenPoint(dialog->cancelButton->Owner()));

    Tap(ScreenPoint(grid->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    const DeckEditSortSaveData record = DeckEditSortSaveData::Load({});
    const DeckEditSortState* stored = record.GetSortState("CharaCard");
    ASSERT_NE(stored, nullptr) << "saved as the view closed";
    EXPECT_EQ(stored->SortKey, DeckEditSortKey::CardLevel);
    EXPECT_FALSE(stored->IsDescending);
}

// A press released before a second is a tap. Held past it, the deck's card opens its detail
// popup, drawn from the server's record with its prop slots in order (a prop, an empty slot, a
// locked one), and nothing else: the release chooses nothing. Its close lets the next detail in:
// scene-card slot 1's card, whose rarity 3 shows three of the five stars.
TEST_F(DeckEditRoadTest, AHeldCardOrSlotOpensItsDetailAndItsCloseLetsTheNextIn) {
    using Scenes::Common::CharaCard::CharaCardDetailPopup;
    using Scenes::Common::CharaCard::UICharaCardProp;
    using Scenes::Common::SceneCard::SceneCardDetailPopup;
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        auto& card = store.charaCards.at("chara_card_001_01");
        card.rank = 2;
        card.props[0] = store.AddProp("prop_ribbon_01");
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    // Wrapped into its popup once its pictures are in.
    const auto shown = [](auto* popup) { return popup && popup->Owner().Parent() != nullptr; };

    // Released short of the second, a press is a tap: the card's view, and no detail.
    Hold(kCharaCard, 48, 1.0 / 60);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    EXPECT_EQ(Find<CharaCardDetailPopup>(), nullptr);
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(Find<CharaCardSettingViewController>()->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);

    Hold(kCharaCard, 75, 1.0 / 60);
    CharaCardDetailPopup* chara = nullptr;
    ASSERT_TRUE(Pump([&] { return shown(chara = Find<CharaCardDetailPopup>()); }));
    harness.StepFrames(2);
    EXPECT_EQ(Find<CharaCardSettingViewController>(), nullptr) << "the release chose nothing";
    const auto& record =
        *DeckEditSceneUserDataRepository::Instance().CharaCards.at("chara_card_001_01");
    EXPECT_EQ(chara->cardLevelText->GetViewText(),
              std::to_string(record.userInfo->cardLevel->current));
    EXPECT_EQ(chara->skillLevelText->GetViewText(), "2");
    const auto slots = chara->propArea->GetComponentsInChildren<UICharaCardProp>();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->propImage->Owner().ActiveSelf());
    EXPECT_TRUE(slots[1]->emptyImage->ActiveSelf());
    EXPECT_TRUE(slots[2]->lockImage->ActiveSelf());
    const engine::Vec2 lockedSlot = ScreenPoint(slots[2]->Owner());
    const engine::Vec2 emptySlot = ScreenPoint(slots[1]->Owner());
    Shot("zavel_chara_card_detail.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, lockedSlot, kDetailLockedSlot);
        Zavel::TestSupport::ExpectPixel(shot, emptySlot, kDetailEmptySlot);
    });
    Tap(ScreenPoint(chara->closeButton->Owner()));
    EXPECT_EQ(Find<CharaCardDetailPopup>(), nullptr);

    Hold(kSceneCardSlot1, 75, 1.0 / 60);
    SceneCardDetailPopup* scene = nullptr;
    ASSERT_TRUE(Pump([&] { return shown(scene = Find<SceneCardDetailPopup>()); }));
    harness.StepFrames(2);
    EXPECT_EQ(Find<SceneCardSettingViewController>(), nullptr) << "the release chose nothing";
    ASSERT_EQ(scene->rarityStars.size(), 5u);
    const engine::Vec2 third = ScreenPoint(*scene->rarityStars[2]);
    const engine::Vec2 fourth = ScreenPoint(*scene->rarityStars[3]);
    Shot("zavel_scene_card_detail.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, third, kDetailStar);
        Zavel::TestSupport::ExpectPixel(shot, fourth,
                                        Scenes::Common::Dialog::TemplateParts::FrameColor);
    });
    Tap(ScreenPoint(scene->closeButton->Owner()));
    EXPECT_EQ(Find<SceneCardDetailPopup>(), nullptr);
    // The lock is free again for the next one.
    Hold(kCharaCard, 75, 1.0 / 60);
    EXPECT_TRUE(Pump([&] { return shown(Find<CharaCardDetailPopup>()); }));
}

// Opened by card id, the chara-card detail asks the server for the card with its stage-map
// bonuses and shows the server's record. Asked again while it is open, the request goes out and
// its answer opens nothing; a refused request opens nothing and leaves the next open free.
TEST_F(DeckEditRoadTest, ADetailOpenedByCardIdShowsTheServersRecord) {
    using Scenes::Common::CharaCard::CharaCardDetailPopup;
    constexpr const char* kStarter = "chara_card_001_01";
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "", [](localserver::CardStore& store) { store.charaCards.at(kStarter).rank = 2; }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const auto shown = [] {
        auto* popup = Find<CharaCardDetailPopup>();
        return popup && popup->Owner().Parent() != nullptr;
    };
    const auto asked = [this] { return Logged("charaCard/detail/one"); };

    CharaCardDetailPopup::Create(kStarter, false);
    ASSERT_TRUE(Pump(shown)) << framework_test::NewestDialogBody();
    const auto sent = server.Log().EntriesFor("charaCard/detail/one");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent[0].body)),
              R"({"charaCardId":"chara_card_001_01","requireOptions":["stagemap_bonus_info"]})");
    CharaCardDetailPopup* popup = Find<CharaCardDetailPopup>();
    EXPECT_EQ(popup->skillLevelText->GetViewText(), "2");
    EXPECT_EQ(popup->cardLevelText->GetViewText(),
              std::to_string(DeckEditSceneUserDataRepository::Instance()
                                 .CharaCards.at(kStarter)
                                 ->userInfo->cardLevel->current));

    CharaCardDetailPopup::Create(kStarter, false);
    // Its answer handled: the request's cover is gone.
    ASSERT_TRUE(Pump([&] {
        return asked() == 2 &&
               Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
    })) << "the second request goes out";
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(popup->closeButton->Owner()));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Find<CharaCardDetailPopup>(), nullptr) << "the second answer opened nothing";

    SetFault("charaCard/detail/one*1=error:SHOW_MESSAGE:S9999:refused");
    CharaCardDetailPopup::Create(kStarter, false);
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(framework_test::NewestDialogBody(), "refused");
    EXPECT_EQ(Find<CharaCardDetailPopup>(), nullptr);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    CharaCardDetailPopup::Create(kStarter, false);
    EXPECT_TRUE(Pump(shown)) << "the refusal took no lock";
}

// The deck page draws its card's level and rank as gauges. Its reward button lists the card's
// use-point rewards from the server's record, in threshold order, with the ones the card has
// reached marked (a use point equal to a threshold reaches it) and each row holding only its
// own icon; the repeating reward, which the server does not give, stays hidden. The detail
// popup's button opens the same list over the popup, which stays once the list is closed.
TEST_F(DeckEditRoadTest, TheDeckPageShowsItsGaugesAndTheUsePointRewardsList) {
    using Scenes::Common::CharaCard::CharaCardDetailPopup;
    using Scenes::Common::CharaCard::CharaCardUsePointRewardPopup;
    using Scenes::Common::CharaCard::UICharaCardUsePointRewardElement;
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        auto& card = store.charaCards.at("chara_card_001_01");
        card.exp = 150;
        card.usePoint = 2000;
    }));
    chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                               "Ids/Loader/ItemIcon/normal/UITemplates/normal_s");
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* panel = DeckInfo();
    const UIExpGauge& level = *panel->scoreLevelGauge;
    EXPECT_EQ(level.levelText->GetViewText(), "2");
    EXPECT_EQ(panel->skillLevelGauge->levelText->GetViewText(), "1");
    EXPECT_FALSE(level.lockIcon->ActiveSelf());
    EXPECT_FALSE(level.maxIcon->ActiveSelf());
    const engine::Vec2 bar = ScreenPoint(level.gauge->Owner());
    Shot("zavel_deck_page_gauges.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, bar + engine::Vec2{-55, 0}, kLevelFill);
        Zavel::TestSupport::ExpectPixel(shot, bar + engine::Vec2{55, 0}, kGaugeBack);
    });

    Tap(ScreenPoint(panel->usePointRewardButton->Owner()));
    CharaCardUsePointRewardPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] { return (popup = Find<CharaCardUsePointRewardPopup>()) != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(popup->titelText->GetViewText(), "親密度報酬");
    EXPECT_FALSE(popup->repeatRewardArea->ActiveSelf());
    const auto rows = popup->rewardElementParentTransform
                          ->GetComponentsInChildren<UICharaCardUsePointRewardElement>();
    ASSERT_NO_FATAL_FAILURE(ExpectRewardRows(rows, *popup->rewardElementParentTransform,
                                             {{"親密度 1000", "ハート×3", true},
                                              {"親密度 2000", "キャラステージ解放", true},
                                              {"親密度 3000", "ボイス解放", false}}));
    ASSERT_TRUE(Pump([&] { return rows[0]->rewardArea->ChildCount() == 1; })) << "the heart";
    EXPECT_EQ(rows[1]->rewardArea->ChildCount(), 0u) << "a stage has no icon, nor another's";
    // Just right of each mark, clear of the icon's place.
    const engine::Vec2 reached = ScreenPoint(*rows[0]->getIcon) + engine::Vec2{12, 0};
    const engine::Vec2 notReached = ScreenPoint(*rows[2]->getIcon) + engine::Vec2{12, 0};
    Shot("zavel_use_point_rewards.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, reached, kRewardReached);
        Zavel::TestSupport::ExpectPixel(shot, notReached, kRewardRow);
    });
    Tap(ScreenPoint(popup->closeButton->Owner()));
    EXPECT_EQ(Find<CharaCardUsePointRewardPopup>(), nullptr);

    Hold(kCharaCard, 75, 1.0 / 60);
    CharaCardDetailPopup* detail = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (detail = Find<CharaCardDetailPopup>()) && detail->Owner().Parent() != nullptr;
    }));
    harness.StepFrames(2);
    Tap(ScreenPoint(detail->usePointRewardButton->Owner()));
    ASSERT_TRUE(Pump([&] { return (popup = Find<CharaCardUsePointRewardPopup>()) != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(popup->rewardElementParentTransform
                  ->GetComponentsInChildren<UICharaCardUsePointRewardElement>()
                  .size(),
              3u);
    Tap(ScreenPoint(popup->closeButton->Owner()));
    EXPECT_EQ(Find<CharaCardUsePointRewardPopup>(), nullptr);
    EXPECT_EQ(Find<CharaCardDetailPopup>(), detail) << "the detail stays";
}

// A card the server gives no use-point rewards lists none: the one row the list copies from is
// hidden, and the list keeps its size.
TEST_F(DeckEditRoadTest, ACardWithoutUsePointRewardsListsNone) {
    using Scenes::Common::CharaCard::CharaCardUsePointRewardPopup;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        store.decks[0].charaCardId = kSecondCard;
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(ScreenPoint(DeckInfo()->usePointRewardButton->Owner()));
    CharaCardUsePointRewardPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] { return (popup = Find<CharaCardUsePointRewardPopup>()) != nullptr; }));
    EXPECT_FALSE(popup->rewardElementOriginal->Owner().ActiveSelf());
    EXPECT_EQ(engine::RectTransform::Of(*popup->rewardElementParentTransform).SizeDelta().y, 0);
    Tap(ScreenPoint(popup->closeButton->Owner()));
    EXPECT_EQ(Find<CharaCardUsePointRewardPopup>(), nullptr);
}

// The scene-card detail's reward button lists the card's use-point rewards from the server's
// record in its order, a use point equal to a threshold reaching it, each row with its own
// icon; the detail stays once the list is closed.
TEST_F(DeckEditRoadTest, TheSceneCardDetailListsItsUsePointRewards) {
    using Scenes::Common::SceneCard::SceneCardDetailPopup;
    using Scenes::Common::SceneCard::SceneCardUsePointRewardPopup;
    using Scenes::Common::SceneCard::UISceneCardUsePointRewardElement;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "", [](localserver::CardStore& store) { store.sceneCards.at("scene001").usePoint = 100; }));
    chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                               "Ids/Loader/ItemIcon/normal/UITemplates/normal_s");
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Hold(kSceneCardSlot1, 75, 1.0 / 60);
    SceneCardDetailPopup* detail = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (detail = Find<SceneCardDetailPopup>()) && detail->Owner().Parent() != nullptr;
    }));
    harness.StepFrames(2);
    EXPECT_EQ(detail->usePointText->GetViewText(), "100");
    Tap(ScreenPoint(detail->usePointButton->Owner()));
    SceneCardUsePointRewardPopup* popup = nullptr;
    ASSERT_TRUE(Pump([&] { return (popup = Find<SceneCardUsePointRewardPopup>()) != nullptr; }));
    harness.StepFrames(2);
    EXPECT_EQ(popup->titelText->GetViewText(), "親密度報酬");
    EXPECT_EQ(popup->cardNameText->GetViewText(), "夕焼けの帰り道");
    const auto rows = popup->rewardElementParentTransform
                          ->GetComponentsInChildren<UISceneCardUsePointRewardElement>();
    ASSERT_NO_FATAL_FAILURE(
        ExpectRewardRows(rows, *popup->rewardElementParentTransform,
                         {{"親密度 100", "コイン×500", true}, {"親密度 500", "ジェム×20", false}}));
    ASSERT_TRUE(Pump([&] {
        return rows[0]->rewardIconArea->ChildCount() == 1 &&
               rows[1]->rewardIconArea->ChildCount() == 1;
    })) << "each row its own icon, and only that";
    const engine::Vec2 reached = ScreenPoint(*rows[0]->getIcon) + engine::Vec2{12, 0};
    const engine::Vec2 notReached = ScreenPoint(*rows[1]->getIcon) + engine::Vec2{12, 0};
    Shot("zavel_scene_card_use_point_rewards.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, reached, kRewardReached);
        Zavel::TestSupport::ExpectPixel(shot, notReached, kRewardRow);
    });
    Tap(ScreenPoint(popup->closeButton->Owner()));
    EXPECT_EQ(Find<SceneCardUsePointRewardPopup>(), nullptr);
    EXPECT_EQ(Find<SceneCardDetailPopup>(), detail) << "the detail stays";
}

// With the cache on, a path loaded once comes again within the call; off, or for a caller that
// does not use it, each call loads anew. A load that lands after the cache was emptied is not
// kept, and a path that fails to load calls nothing and keeps nothing.
TEST_F(DeckEditRoadTest, TheSpriteCacheKeepsWhatItLoadedUntilItIsCleared) {
    const std::string path = "Ids/SceneCard/scene001/scn_cardM_scene001";
    ShelvePlain(path, kScene001Picture);
    SpriteCacheHolder cache;
    // Whether the picture came within the call; then it is waited for.
    const auto atOnce = [&](const std::string& at, bool useCache,
                            const std::function<void()>& whileLoading = {}) {
        auto arrived = std::make_shared<SpriteCacheHolder::SpritePtr>();
        cache.Fetch(at, useCache, nullptr,
                    [arrived](SpriteCacheHolder::SpritePtr sprite) { *arrived = sprite; });
        const bool within = *arrived != nullptr;
        if (whileLoading) {
            whileLoading();
        }
        EXPECT_TRUE(Pump([&] { return *arrived != nullptr; })) << at;
        return within;
    };
    EXPECT_FALSE(atOnce(path, false));
    EXPECT_FALSE(atOnce(path, false)) << "nothing kept without the cache";
    EXPECT_FALSE(atOnce(path, true)) << "the first load";
    EXPECT_TRUE(atOnce(path, true));
    EXPECT_FALSE(atOnce(path, false)) << "a caller off the cache loads anew";
    cache.Clear();
    EXPECT_FALSE(atOnce(path, true, [&] { cache.Clear(); }));
    EXPECT_FALSE(atOnce(path, true)) << "the load that landed after the clear was not kept";
    EXPECT_TRUE(atOnce(path, true));

    int calls = 0;
    cache.Fetch("Ids/SceneCard/none/scn_cardM_none", true, nullptr,
                [&calls](SpriteCacheHolder::SpritePtr) { ++calls; });
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(calls, 0);
}

// While deck edit runs, the scene-card view's slot and list cell show the picture the deck
// page loaded from the frame they appear in, with no load of their own to wait for.
TEST_F(DeckEditRoadTest, TheSceneCardViewShowsThePictureTheDeckPageLoaded) {
    ShelvePlain("Ids/SceneCard/scene001/scn_cardM_scene001", kScene001Picture);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    UISceneCardThumbnail* deckThumbnail =
        Find<UIDeckPanel>()->sceneCardSlotPanel->Slots().at(0)->sceneCard.Get();
    ASSERT_TRUE(Pump([&] { return deckThumbnail->sceneCardImage->GetSprite() != nullptr; }));
    const engine::Sprite* picture = deckThumbnail->sceneCardImage->GetSprite().get();
    harness.Tap(0, kSceneCardSlot1);
    // Looked at in the first frame the view is there.
    SceneCardSettingViewController* view = nullptr;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(view = Find<SceneCardSettingViewController>()) &&
           std::chrono::steady_clock::now() < until) {
        harness.StepFrames(1);
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->slotPanel->Slots().at(0)->sceneCard->sceneCardImage->GetSprite().get(),
              picture);
    const auto& ids = view->DisplayedCardIds();
    const auto at = std::find(ids.begin(), ids.end(), "scene001") - ids.begin();
    const auto cells = view->Owner().GetComponentsInChildren<UISceneCardCell>();
    ASSERT_LT(static_cast<std::size_t>(at), cells.size());
    EXPECT_EQ(cells[static_cast<std::size_t>(at)]->thumbnail->sceneCardImage->GetSprite().get(),
              picture);
}

// At the level that opens equipping, deck 1's prop slot 1 opens one prop view on that slot,
// newest prop first. A prop tapped goes into the chosen slot and, tapped again, opens its
// detail; a prop in one slot stays there when another is chosen for the next; a special material's
// cell takes no tap; a locked slot tells its condition; a removed prop goes back in on the
// next tap. Decide sends the slots, a prop taken from the second card among them, which then
// leaves that card; back sends nothing.
TEST_F(DeckEditRoadTest, APropGoesIntoTheChosenSlotAndDecideSendsTheSlots) {
    using Prop::PropSettingViewController;
    constexpr std::int64_t kHat = 1, kRibbon = 3, kBadge = 4, kStone = 5;
    // The placeholder of content/assetbundle for the first character's designated mark.
    constexpr engine::Color kFirstCharaMark{230 / 255.f, 70 / 255.f, 70 / 255.f, 1};
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        kSecondCard,
        [](localserver::CardStore& store) {
            store.charaCards.at("chara_card_001_01").rank = 2;
            store.charaCards.at(kSecondCard).props[0] = kRibbon;
        },
        2));
    // The stone, a special material, stands at its only rank: the highest grade.
    ShelvePropPictures({"hat", "ribbon", "badge", "stone"});
    Zavel::TestSupport::ShelveContentPicture(
        shelf, Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaIdLoader::
                   GetDesignatedPropIconName("chara_001"));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    // A second tap, the list on its way or the view open, asks for no second list.
    Tap(kPropSlot1);
    Tap(kPropSlot1);
    ASSERT_TRUE(Pump([] { return Find<PropSettingViewController>() != nullptr; }))
        << framework_test::NewestDialogBody();
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Logged("prop/list"), 1u);
    auto* view = Find<PropSettingViewController>();
    EXPECT_EQ(DisplayedPropSeqs(*view), (std::vector<std::int64_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(view->SelectedSlotIndex(), 0);
    const auto cellOf = [&view](std::int64_t seq) {
        return Zavel::TestSupport::PropCellShowing(*view, seq);
    };
    const auto held = [&view] {
        std::vector<std::int64_t> seqs;
        for (const auto& slot : view->SettingSlotSet().PropSlots) {
            seqs.push_back(slot.Prop ? slot.Prop->Data->propSeq : -1);
        }
        return seqs;
    };

    Tap(ScreenPoint(cellOf(kHat)->Owner()));
    EXPECT_EQ(held(), (std::vector<std::int64_t>{kHat, -1, -1}));
    // Every cell shows its prop's icon in its grade's frame and its rank on the grade's plate;
    // only the badge, made for the edited card's character, carries the designated mark.
    const auto pictured = [&](std::int64_t seq) {
        const Prop::UIPropInfoDetail& info = *cellOf(seq)->propInfo;
        return info.itemImage->Enabled() && info.frameImage->Enabled() &&
               info.rankBaseImage->Enabled();
    };
    ASSERT_TRUE(Pump([&] {
        return std::ranges::all_of(DisplayedPropSeqs(*view), pictured) &&
               cellOf(kBadge)->propInfo->designatedInfo->designatedCharaImage->Enabled() &&
               view->slotPanel->Slots()[0]->propInfo->itemImage->Enabled();
    })) << "the prop pictures never came";
    for (const std::int64_t seq : DisplayedPropSeqs(*view)) {
        const Prop::UIPropInfoDetail& info = *cellOf(seq)->propInfo;
        EXPECT_EQ(info.propLevelText->GetViewText(), "1") << seq;
        EXPECT_EQ(info.designatedInfo->Owner().ActiveSelf(), seq == kBadge) << seq;
    }
    EXPECT_EQ(cellOf(kBadge)->propInfo->designatedInfo->designatedCharaText->GetViewText(),
              "アカネ専用");
    EXPECT_FALSE(view->slotPanel->Slots()[1]->propInfo->Owner().ActiveSelf())
        << "an empty slot has no picture";
    // Beside the texts: the mark's left end, and the stone's plate under its mask.
    const engine::Vec2 hatMark = ScreenPoint(*cellOf(kHat)->equippedMark) + engine::Vec2{-36, 0};
    const engine::Vec2 stonePlate = ScreenPoint(cellOf(kStone)->Owner()) + engine::Vec2{-82, -45};
    const Prop::UIPropInfoDetail& hat = *cellOf(kHat)->propInfo;
    const engine::Vec2 hatIcon = ScreenPoint(hat.itemImage->Owner());
    const engine::Vec2 hatFrame = ScreenPoint(hat.frameImage->Owner()) + engine::Vec2{-40, 0};
    const engine::Vec2 hatRankPlate =
        ScreenPoint(hat.rankBaseImage->Owner()) + engine::Vec2{-14, 8};
    const engine::Vec2 badgeMark =
        ScreenPoint(cellOf(kBadge)->propInfo->designatedInfo->designatedCharaImage->Owner());
    const engine::Vec2 slotHat =
        ScreenPoint(view->slotPanel->Slots()[0]->propInfo->itemImage->Owner());
    Shot("zavel_deck_edit_props.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, hatMark, kEquippedMark);
        Zavel::TestSupport::ExpectPixel(shot, stonePlate, kMaskedPropPlate);
        Zavel::TestSupport::ExpectPixel(shot, hatIcon, kHatIcon);
        Zavel::TestSupport::ExpectPixel(shot, hatFrame, kLowPropFrame);
        Zavel::TestSupport::ExpectPixel(shot, hatRankPlate, kLowPropFrame);
        Zavel::TestSupport::ExpectPixel(shot, badgeMark, kFirstCharaMark);
        Zavel::TestSupport::ExpectPixel(shot, slotHat, kHatIcon);
    });
    Tap(ScreenPoint(cellOf(kHat)->Owner()));
    Scenes::Common::Prop::PropDetailPopup* detail = nullptr;
    ASSERT_TRUE(Pump([&] {
        detail = Find<Scenes::Common::Prop::PropDetailPopup>();
        return detail && detail->Owner().Parent() != nullptr;
    })) << "the chosen prop tapped again shows its detail";
    harness.StepFrames(2);
    // The detail draws the hat's skills with the list's skill widget; the hat is for anyone.
    const auto* detailSkills = detail->skillInfo->GetComponent<Prop::UIPropSkillInfo>();
    ASSERT_NE(detailSkills, nullptr);
    EXPECT_EQ(detailSkills->mainSkillNameText->GetText(), "ブロックスコアアップ");
    EXPECT_EQ(detailSkills->mainSkillParamText->GetText(), "1%");
    EXPECT_EQ(detailSkills->subSkillNameText->GetText(), "フィーバー時間アップ");
    EXPECT_EQ(detailSkills->subSkillParamText->GetText(), "0.5秒");
    EXPECT_FALSE(detail->designatedInfo->ActiveSelf());
    Tap(ScreenPoint(detail->closeButton->Owner()));
    EXPECT_EQ(Find<Scenes::Common::Prop::PropDetailPopup>(), nullptr);

    Tap(ScreenPoint(view->slotPanel->Slots()[1]->slotButton->Owner()));
    EXPECT_EQ(view->SelectedSlotIndex(), 1);
    // The chosen empty slot shows its "+" on the chosen plate; the closed slot its padlock,
    // with its condition under it and no name; the row stands clear of the header.
    EXPECT_EQ(view->slotPanel->Slots()[2]->nameText->GetViewText(), "");
    EXPECT_EQ(view->slotPanel->Slots()[2]->unlockConditionText->GetViewText(), "ランク3で解放");
    EXPECT_FALSE(view->slotPanel->Slots()[1]->lockInfo->ActiveSelf());
    EXPECT_FALSE(view->slotPanel->Slots()[2]->emptyObject->ActiveSelf());
    engine::SceneObject& chosen = view->slotPanel->Slots()[1]->slotButton->Owner();
    engine::SceneObject& closed = view->slotPanel->Slots()[2]->slotButton->Owner();
    const engine::Vec2 plus = ScreenPoint(*view->slotPanel->Slots()[1]->emptyObject);
    const engine::Vec2 padlock = ScreenPoint(closed) + engine::Vec2{0, 12};
    const engine::Vec2 keyhole = ScreenPoint(closed) + engine::Vec2{0, 13};
    const engine::Vec2 aboveTheRow = PointIn(chosen, 0.5f, 1) + engine::Vec2{0, 12};
    Shot("zavel_deck_edit_prop_slots.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, plus, kPropSlotMark);
        Zavel::TestSupport::ExpectPixel(shot, PointIn(chosen, 0.1f, 0.5f),
                                        DeckEditLook::CellChosen);
        Zavel::TestSupport::ExpectPixel(shot, padlock + engine::Vec2{14, 0}, kPropSlotMark);
        Zavel::TestSupport::ExpectPixel(shot, keyhole, DeckEditLook::Locked);
        Zavel::TestSupport::ExpectPixel(
            shot, aboveTheRow,
            shot.PixelAt(static_cast<int>(kBackground.x), static_cast<int>(kBackground.y)));
    });
    const struct {
        const char* name;
        std::int64_t tapped;
        std::vector<std::int64_t> slots;
    } taps[] = {
        {"a prop of another card goes in", kRibbon, {kHat, kRibbon, -1}},
        {"a prop in slot 1 stays there", kHat, {kHat, kRibbon, -1}},
        {"a special material takes no tap", kStone, {kHat, kRibbon, -1}},
    };
    for (const auto& t : taps) {
        Tap(ScreenPoint(cellOf(t.tapped)->Owner()));
        EXPECT_EQ(held(), t.slots) << t.name;
    }
    Tap(ScreenPoint(view->slotPanel->Slots()[2]->slotButton->Owner()));
    EXPECT_EQ(framework_test::NewestDialogBody(), "ランク3で解放");
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    Tap(ScreenPoint(view->slotPanel->Slots()[1]->removeButton->Owner()));
    EXPECT_EQ(held(), (std::vector<std::int64_t>{kHat, -1, -1}));
    Tap(ScreenPoint(cellOf(kRibbon)->Owner()));
    EXPECT_EQ(held(), (std::vector<std::int64_t>{kHat, kRibbon, -1})) << "back in after removal";
    Tap(ScreenPoint(view->menuBar->sortPanel->orderSwitchButton->Owner()));
    EXPECT_EQ(DisplayedPropSeqs(*view), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));

    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<PropSettingViewController>() == nullptr; }));
    const auto sent = server.Log().EntriesFor("charaCard/changeProps");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*sent[0].body)),
              R"({"charaCardId":"chara_card_001_01","propSeqs":[1,3,-1]})");
    const localserver::CardStore stored = StoredCards();
    EXPECT_EQ(stored.charaCards.at("chara_card_001_01").props,
              (std::array<std::int64_t, 3>{kHat, kRibbon, localserver::kNoProp}));
    EXPECT_EQ(stored.charaCards.at(kSecondCard).props[0], localserver::kNoProp);
    const auto& second = *DeckEditSceneUserDataRepository::Instance().CharaCards.at(kSecondCard);
    EXPECT_FALSE(second.userInfo->propSlotSet->propSlots->at(0).prop)
        << "the ribbon left the second card here too";
    // The deck page draws what the card came back with: the hat and the ribbon in the frames
    // of their grade, the third slot locked; props can be equipped, so no slot is dimmed.
    const auto& slots = DeckPropSlots();
    ASSERT_TRUE(Pump([&] {
        return slots[0]->propInfo->itemImage->Enabled() && slots[1]->propInfo->itemImage->Enabled();
    })) << "the slots' prop pictures never came";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->propObject->ActiveSelf(), i < 2) << i;
        EXPECT_EQ(slots[i]->lockObject->ActiveSelf(), i == 2) << i;
        EXPECT_FALSE(slots[i]->emptyObject->ActiveSelf()) << i;
        EXPECT_FALSE(slots[i]->disableObject->ActiveSelf()) << i;
    }
    Shot("zavel_deck_edit_page_props.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot1 + engine::Vec2{10, 10}, kHatIcon);
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot2 + engine::Vec2{10, 10}, kRibbonIcon);
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot2 + engine::Vec2{-40, 0}, kLowPropFrame);
        Zavel::TestSupport::ExpectPixel(shot, kPropSlot3 + engine::Vec2{-30, 30},
                                        DeckEditLook::Locked);
    });

    // Back leaves the slots as the server keeps them.
    Tap(kPropSlot1);
    ASSERT_TRUE(Pump([] { return Find<PropSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    view = Find<PropSettingViewController>();
    EXPECT_EQ(held(), (std::vector<std::int64_t>{kHat, kRibbon, -1}));
    Tap(ScreenPoint(view->slotPanel->Slots()[0]->removeButton->Owner()));
    Tap(ScreenPoint(view->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<PropSettingViewController>() == nullptr; }));
    EXPECT_EQ(server.Log().EntriesFor("charaCard/changeProps").size(), 1u);
}

// When each scene card was got: scene001 and scene002 long before the view was last left.
void GotLongAgo(localserver::Player& player) {
    localserver::CollectionRecord record = localserver::ReadCollectionRecord(player);
    record.cardsGotAt["scene001"] = 1'000'000'000'000;
    record.cardsGotAt["scene002"] = 1'000'000'000'000;
    localserver::WriteCollectionRecord(player, record);
}

// The list follows the saved scene-card sort. Under Favorite every card shows a switch that
// marks it at the server, drawn once the answer is in and without a re-sort; a failed request
// leaves the switches working. A key from the sort dialog re-sorts and hides the switches, and
// is saved as the view closes. Only a card got after the view was last left shows the new mark.
// The selected slot tapped again, and a slotted card tapped in the list, open the card's detail
// and change nothing; the locked slot tells its condition.
TEST_F(DeckEditRoadTest, TheSceneCardListSortsMarksFavouritesAndShowsDetails) {
    using Scenes::Common::Dialog::ToggleButtonGridDialog;
    using Scenes::Common::SceneCard::SceneCardDetailPopup;
    DeckEditSortSaveData saved;
    saved.sortStatus.Set("SceneCard", {DeckEditSortKey::Favorite, true});
    saved.Save();
    DeckEditVisitTimeSaveData visits = DeckEditVisitTimeSaveData::Load(
        Zavel::Common::Utility::DateTime::FromUnixMilliseconds(1'500'000'000'000));
    visits.Save();
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "",
        [](localserver::CardStore& store) {
            store.sceneCards["scene003"];  // rarity 4; scene001 is 3 and scene002 2
            store.sceneCards.at("scene002").isFavorite = true;
        },
        1, GotLongAgo));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    SceneCardSettingViewController* view = OpenSceneCardView();
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> byFavorite = view->DisplayedCardIds();
    ASSERT_EQ(byFavorite.size(), 3u);
    EXPECT_EQ(byFavorite.front(), "scene002") << "the favourite first";
    EXPECT_EQ(view->sortPanel->sortButtonText->GetViewText(),
              DeckEditSortController::GetSortButtonText(DeckEditSortKey::Favorite));
    const auto switchOf = [&view](const char* id) -> engine::SceneObject& {
        return SceneCardCell(*view, id)->favoriteButton->Owner();
    };
    const auto marked = [&switchOf](const char* id) {
        return switchOf(id).GetComponent<engine::Image>()->GetColor() ==
               UISceneCardCell::FavoriteOn;
    };
    const struct {
        const char* id;
        bool favourite;
        bool isNew;
    } shownAtOpen[] = {
        {"scene001", false, false}, {"scene002", true, false}, {"scene003", false, true}};
    for (const auto& c : shownAtOpen) {
        EXPECT_TRUE(switchOf(c.id).ActiveSelf()) << c.id;
        EXPECT_EQ(marked(c.id), c.favourite) << c.id;
        EXPECT_EQ(SceneCardCell(*view, c.id)->newMark->ActiveSelf(), c.isNew) << c.id;
    }

    Tap(ScreenPoint(switchOf("scene001")));
    ASSERT_TRUE(Pump([&] { return marked("scene001"); }));
    EXPECT_TRUE(StoredCards().sceneCards.at("scene001").isFavorite);
    EXPECT_EQ(view->DisplayedCardIds(), byFavorite) << "no sort until the next one";
    EXPECT_TRUE(SceneCardCell(*view, "scene003")->newMark->ActiveSelf());
    const engine::Vec2 on = ScreenPoint(switchOf("scene001")) + engine::Vec2{-14, 0};
    const engine::Vec2 off = ScreenPoint(switchOf("scene003")) + engine::Vec2{-14, 0};
    Shot("zavel_deck_edit_scene_favourite.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, on, UISceneCardCell::FavoriteOn);
        Zavel::TestSupport::ExpectPixel(shot, off, UISceneCardCell::FavoriteOff);
    });
    SetFault("sceneCard/changeFavorite*1=error:SHOW_MESSAGE:S9999:refused");
    Tap(ScreenPoint(switchOf("scene003")));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "refused"; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_EQ(Find<SceneCardSettingViewController>(), view) << "the view stays";
    EXPECT_FALSE(marked("scene003"));
    EXPECT_FALSE(StoredCards().sceneCards.at("scene003").isFavorite);
    Tap(ScreenPoint(switchOf("scene003")));
    ASSERT_TRUE(Pump([&] { return marked("scene003"); })) << "the switches work again";
    Tap(ScreenPoint(switchOf("scene002")));
    ASSERT_TRUE(Pump([&] { return !marked("scene002"); }));
    EXPECT_FALSE(StoredCards().sceneCards.at("scene002").isFavorite);

    // By rarity, highest first: the switches go.
    Tap(ScreenPoint(view->sortPanel->sortButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<ToggleButtonGridDialog>() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* dialog = Find<ToggleButtonGridDialog>();
    const auto& keys = DeckEditSortController::Instance().GetSortKeys(SettingViewType::SceneCard);
    const auto rarityAt = std::find(keys.begin(), keys.end(), DeckEditSortKey::Rarity);
    ASSERT_NE(rarityAt, keys.end());
    Tap(ScreenPoint(
        dialog->ToggleButtons().at(static_cast<std::size_t>(rarityAt - keys.begin()))->Owner()));
    Tap(ScreenPoint(dialog->okButton->Owner()));
    EXPECT_EQ(view->DisplayedCardIds(),
              (std::vector<std::string>{"scene003", "scene001", "scene002"}));
    for (const auto& c : shownAtOpen) {
        EXPECT_FALSE(switchOf(c.id).ActiveSelf()) << c.id;
    }
    Tap(ScreenPoint(view->sortPanel->orderSwitchButton->Owner()));
    EXPECT_EQ(view->DisplayedCardIds(),
              (std::vector<std::string>{"scene002", "scene001", "scene003"}));

    // Taps that show a card and change nothing.
    const struct {
        const char* what;
        std::function<engine::Vec2()> at;
    } showing[] = {
        {"the selected slot again",
         [&] { return ScreenPoint(view->slotPanel->Slots()[0]->Owner()); }},
        {"the slotted card in the list",
         [&] { return ScreenPoint(SceneCardCell(*view, "scene001")->Owner()); }},
    };
    for (const auto& c : showing) {
        Tap(c.at());
        SceneCardDetailPopup* detail = nullptr;
        ASSERT_TRUE(Pump([&] {
            detail = Find<SceneCardDetailPopup>();
            return detail != nullptr && detail->Owner().Parent() != nullptr;
        })) << c.what;
        harness.StepFrames(2);
        EXPECT_EQ(view->DisplaySlot().GetContentAt(0)->CardId, "scene001") << c.what;
        Tap(ScreenPoint(detail->closeButton->Owner()));
        EXPECT_EQ(Find<SceneCardDetailPopup>(), nullptr) << c.what;
    }
    Tap(ScreenPoint(view->slotPanel->Slots()[1]->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    EXPECT_EQ(framework_test::NewestDialogBody(), "ランク10で解放");
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(0).IsSelected) << "the locked slot is not chosen";

    Tap(ScreenPoint(view->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    const DeckEditSortSaveData record = DeckEditSortSaveData::Load({});
    const DeckEditSortState* stored = record.GetSortState("SceneCard");
    ASSERT_NE(stored, nullptr) << "saved as the view closed";
    EXPECT_EQ(stored->SortKey, DeckEditSortKey::Rarity);
    EXPECT_FALSE(stored->IsDescending);
    EXPECT_TRUE(Paths().empty()) << "back sends no slots";
}

// Slot 2 opens at player level 10: the deck view tells of it once, and the scene-card view
// then fills it; Decide sends both slots.
TEST_F(DeckEditRoadTest, SceneCardSlotTwoOpensAtItsLevelAndTakesACard) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "", [](localserver::CardStore& store) { store.sceneCards["scene003"]; }, 10));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    ASSERT_TRUE(Pump([this] { return Logged("deckEdit/deck/noticedSceneCardSlotUnlocked") == 1; }));
    ASSERT_TRUE(Pump([this] { return StoredCards().sceneCardSlots[1] == "unlocked_notified"; }));
    // The server stores the notice before its answer is back, and the loading cover takes the
    // taps until then.
    ASSERT_TRUE(
        Pump([] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));

    Tap(kSceneCardSlot2);
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() != nullptr; }))
        << framework_test::NewestDialogBody();
    harness.StepFrames(2);
    auto* view = Find<SceneCardSettingViewController>();
    EXPECT_TRUE(view->DisplaySlot().GetSlotAt(1).IsSelected);
    Tap(ScreenPoint(SceneCardCell(*view, "scene003")->Owner()));
    EXPECT_EQ(view->DisplaySlot().GetContentAt(1)->CardId, "scene003");
    Tap(ScreenPoint(view->decideButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<SceneCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(Paths(), (std::vector<std::string>{
                           R"(deckEdit/deck/noticedSceneCardSlotUnlocked {"sceneCardSlotNo":2})",
                           R"(deckEdit/deck/changeSceneCard {"deckNo":1,)"
                           R"("sceneCardId1":"scene001","sceneCardId2":"scene003"})"}));
    EXPECT_EQ(StoredCards().decks[0].sceneCardId2, "scene003");
}

// Opened on the full editor, deck edit offers its five advices in turn once the notice of a slot
// just opened is closed: the one whose situation is not reached is skipped, a failed one leads
// to the next, and the server marks only those it showed.
TEST_F(DeckEditRoadTest, TheFullEditorOffersItsAdvicesInTurnAfterTheSlotNotice) {
    using Scenes::Common::Tutorial::TutorialPopup;
    const auto bit = [](int id) { return std::int64_t{1} << id; };
    // tutorial_026 to tutorial_030 are ids 25 to 29; tutorial_029's situation is not reached.
    const std::int64_t due = bit(25) | bit(26) | bit(27) | bit(29);
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        "", {}, 10, [due](localserver::Player& player) { player.tutorialSituationFlags = {due}; }));
    const auto asked = [this] {
        std::vector<std::string> ids;
        for (const auto& entry : server.Log().EntriesFor("tutorial/advice")) {
            ids.push_back(entry.body ? localserver::TextAt(*entry.body, "adviceId").value_or("")
                                     : "");
        }
        return ids;
    };
    const auto advice = [this] {
        EXPECT_TRUE(Pump([] { return Find<TutorialPopup>() != nullptr; }))
            << framework_test::NewestDialogBody();
        harness.StepFrames(kReleaseFrames);
        return Find<TutorialPopup>();
    };
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    EXPECT_TRUE(asked().empty()) << "no advice over the slot's notice";
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));

    TutorialPopup* popup = advice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(asked(), (std::vector<std::string>{"tutorial_026"}));
    SetFault("tutorial/advice*1=error:SHOW_MESSAGE:S9999:refused");
    Tap(ScreenPoint(popup->okButton->Owner()));
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "refused"; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()));
    for (const char* next : {"tutorial_028", "tutorial_030"}) {
        popup = advice();
        ASSERT_NE(popup, nullptr) << next;
        EXPECT_EQ(asked().back(), next);
        Tap(ScreenPoint(popup->okButton->Owner()));
    }
    EXPECT_EQ(asked(), (std::vector<std::string>{"tutorial_026", "tutorial_027", "tutorial_028",
                                                 "tutorial_030"}));
    const std::vector<std::int64_t> seen = StoredPlayerState().tutorialFlags;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0] & (due | bit(28)), bit(25) | bit(27) | bit(29));
}

// The chara-card choice shows the chosen card's panel: a first tap on another card chooses it,
// a second opens its details. The card grows from the panel without being in any deck, keeps its
// place in the grid and shows the server's level there and in the panel; Decide puts it in the
// deck, whose page shows the grown card.
TEST_F(DeckEditRoadTest, TheChosenCardGrowsFromItsPanelAndKeepsItsPlaceInTheGrid) {
    using Scenes::Common::CharaCard::CharaCardDetailPopup;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        store.growthItems = {{"chara_exp_s", 10}, {"chara_exp_l", 3}};
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* grid = Find<CharaCardSettingViewController>();
    UICharaCardInfoPanel& info = *grid->charaDetailPanelController->uiCharaCardInfoPanel;
    const auto name = [](const std::string& id) {
        return CharaCardModelFactory::Instance()
            .CreateCharaCardModel(id)
            ->DisplayCardName.CharaCardFull;
    };
    EXPECT_EQ(info.charaCardNameText->GetViewText(), name("chara_card_001_01"))
        << "the deck's card first";
    std::vector<std::string> order;
    for (const auto& card : grid->Cards()) {
        order.push_back(card->CardId);
    }
    const auto second = static_cast<std::size_t>(
        std::find(order.begin(), order.end(), kSecondCard) - order.begin());
    ASSERT_LT(second, order.size());

    Tap(GridCell(second));
    EXPECT_EQ(grid->EquippedCharaCard()->CardId, kSecondCard);
    EXPECT_EQ(info.charaCardNameText->GetViewText(), name(kSecondCard));
    EXPECT_EQ(Find<CharaCardDetailPopup>(), nullptr) << "a first tap only chooses";
    Tap(GridCell(second));
    CharaCardDetailPopup* detail = nullptr;
    ASSERT_TRUE(Pump([&] { return (detail = Find<CharaCardDetailPopup>()) != nullptr; }));
    harness.StepFrames(kReleaseFrames);
    Tap(ScreenPoint(detail->closeButton->Owner()));
    ASSERT_EQ(Find<CharaCardDetailPopup>(), nullptr);
    EXPECT_EQ(grid->EquippedCharaCard()->CardId, kSecondCard) << "the second tap keeps the choice";

    ASSERT_TRUE(info.scoreExpRaiseButton->Owner().ActiveInHierarchy());
    Tap(ScreenPoint(info.scoreExpRaiseButton->Owner()));
    auto* dialog = Find<CardGrowthItemSelectDialog>();
    ASSERT_NE(dialog, nullptr);
    Tap(ScreenPoint(dialog->autoItemSelectButton->Owner()));
    Tap(ScreenPoint(dialog->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(ConfirmAndCloseTheResult());

    const auto sent = server.Log().EntriesFor("deckEdit/charaCard/useItemExp");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent.front().body);
    EXPECT_EQ(localserver::TextAt(*sent.front().body, "charaCardId"),
              std::optional<std::string>(kSecondCard));
    const auto& record = *DeckEditSceneUserDataRepository::Instance().CharaCards.at(kSecondCard);
    const int level = record.userInfo->cardLevel->current;
    EXPECT_GT(level, 1) << "the server's answer";
    EXPECT_GT(StoredCards().charaCards.at(kSecondCard).exp, 0);
    EXPECT_EQ(info.scoreLevelGauge->levelText->GetViewText(), std::to_string(level));
    std::vector<std::string> after;
    for (const auto& card : grid->Cards()) {
        after.push_back(card->CardId);
    }
    EXPECT_EQ(after, order) << "the grown card keeps its place";
    EXPECT_EQ(grid->EquippedCharaCard()->CardId, kSecondCard);
    UICharaCardCell* cell = CellShowing(*grid, second);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Thumbnail(), nullptr);
    EXPECT_EQ(cell->Thumbnail()->texts->scoreLevelText->GetViewText(), std::to_string(level));
    EXPECT_EQ(cell->chosenFrame->GetColor(), DeckEditLook::CellChosen);
    EXPECT_TRUE(Paths().empty()) << "the deck changes only with Decide";

    Tap(kDecide);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    auto* view = Find<DeckSettingViewController>();
    ASSERT_NE(view->DisplayDeck().CharaCard, nullptr);
    EXPECT_EQ(view->DisplayDeck().CharaCard->CardId, kSecondCard);
    EXPECT_EQ(DeckInfo()->scoreLevelGauge->levelText->GetViewText(), std::to_string(level));
    EXPECT_EQ(
        Paths(),
        (std::vector<std::string>{
            R"(deckEdit/deck/changeCharaCard {"deckNo":1,"charaCardId":"chara_card_002_01"})"}));
}

// A card at its highest level: the server's answer fills its gauge, which the deck page and
// the card choice's panel draw full to their right ends beside the max mark.
TEST_F(DeckEditRoadTest, TheHighestLevelsGaugeShowsFullOnTheDeckPageAndThePanel) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer("", [](localserver::CardStore& store) {
        localserver::OwnedCharaCard& card = store.charaCards.at("chara_card_001_01");
        card.rank = 2;
        card.rankExp = 300;
        card.capRaises = 3;
        card.exp = 1100;
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    // The bar's right end in the colour of its left end.
    const auto expectFull = [](const char* name, UIExpGauge& gauge) {
        EXPECT_EQ(gauge.levelText->GetViewText(), "12") << name;
        EXPECT_TRUE(gauge.maxIcon->ActiveSelf()) << name;
        EXPECT_FLOAT_EQ(gauge.gauge->FillAmount(), 1.0f) << name;
        const engine::Vec2 left = PointIn(gauge.gauge->Owner(), 0.03f, 0.5f);
        const engine::Vec2 right = PointIn(gauge.gauge->Owner(), 0.97f, 0.5f);
        return [name, left, right](engine::SoftwareBackend& shot) {
            SCOPED_TRACE(name);
            Zavel::TestSupport::ExpectPixel(
                shot, right, shot.PixelAt(static_cast<int>(left.x), static_cast<int>(left.y)));
        };
    };
    Shot("zavel_deck_edit_highest_level_page.png",
         expectFull("the deck page", *DeckInfo()->scoreLevelGauge));

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    UICharaCardInfoPanel& info =
        *Find<CharaCardSettingViewController>()->charaDetailPanelController->uiCharaCardInfoPanel;
    Shot("zavel_deck_edit_highest_level_panel.png", expectFull("the panel", *info.scoreLevelGauge));
}

// Deck 1's page shows its card large, scaled and tilted, with the card's mascot beside it. Once
// its clips are in, the mascot idles on the engine's clock: a draw of 0.5 or less hops once, a
// higher one sways once, and it rests 1 to 3 seconds between, by the next draw. Another card in
// the deck keeps the mascot and its clips and shows the new card's block.
TEST_F(DeckEditRoadTest, TheDeckPageShowsItsCardTiltedWithItsMascotIdling) {
    using Scenes::Common::CharaCard::UICharaCardLarge;
    using Zavel::Common::Animation::AnimationPlayer;
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    constexpr engine::Color kSecondBlock{0.2f, 0.3f, 0.9f, 1};
    chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                               "Ids/FuboAnimation/Templates/default/default");
    for (const char* clip : {UIDeckPanel::JumpOnetimeClip, UIDeckPanel::SwayClip}) {
        Zavel::TestSupport::ShelveContentClip(shelf,
                                              std::string("Ids/FuboAnimation/Animations/") + clip);
    }
    ShelvePlain(CharaCardIdLoader::GetBlockBaseName(kSecondCard), kSecondBlock);
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* panel = Find<UIDeckPanel>();
    auto* card = panel->charaCardArea->GetComponentInChildren<UICharaCardLarge>();
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->Owner().GetTransform().LocalScale().x, UIDeckPanel::cardScale);
    EXPECT_NEAR(card->cardArea->GetTransform().EulerAngles().z, UIDeckPanel::cardRotationZ, 0.01);
    AnimationPlayer* player = nullptr;
    ASSERT_TRUE(Pump([&] {
        player = panel->fuboArea->GetComponentInChildren<AnimationPlayer>();
        return player && player->HasClip(UIDeckPanel::JumpOnetimeClip) &&
               player->HasClip(UIDeckPanel::SwayClip);
    }));
    engine::Ref<AnimationPlayer> mascot = player;

    // One clip's turn: the first clip of the given length to start, then its rest.
    const auto nextClip = [&](float length) {
        return harness.StepUntil(
            [&] { return mascot->IsPlay() && std::abs(mascot->GetTotalTime() - length) < 0.01f; },
            200, 0.05);
    };
    const struct {
        const char* name;
        double draw;
        float length;
        double rest;
    } turns[] = {{"0.2 hops", 0.2, 0.6f, 1.4},
                 {"0.5 still hops", 0.5, 0.6f, 2.0},
                 {"0.9 sways", 0.9, 1.6f, 2.8}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.name);
        panel->SetIdleDrawSource([draw = t.draw] { return draw; });
        // A clip of the same length may already run from the draw before: wait for the next.
        ASSERT_TRUE(harness.StepUntil([&] { return !mascot->IsPlay(); }, 200, 0.05));
        ASSERT_TRUE(nextClip(t.length));
        harness.StepFrames(static_cast<int>(t.length / 0.05f) + 1, 0.05);
        EXPECT_FALSE(mascot->IsPlay()) << "stopped after one pass";
        harness.StepFrames(static_cast<int>(t.rest / 0.05) - 4, 0.05);
        EXPECT_FALSE(mascot->IsPlay()) << "still resting";
        harness.StepFrames(8, 0.05);
        EXPECT_TRUE(mascot->IsPlay()) << "the rest ends by the draw";
    }

    Tap(kCharaCard);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() != nullptr; }));
    harness.StepFrames(2);
    auto* grid = Find<CharaCardSettingViewController>();
    std::size_t second = 0;
    while (grid->Cards()[second]->CardId != kSecondCard) {
        ++second;
    }
    Tap(GridCell(second));
    Tap(kDecide);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    harness.StepFrames(kReleaseFrames);
    ASSERT_TRUE(mascot) << "the same mascot";
    EXPECT_EQ(panel->fuboArea->GetComponentInChildren<AnimationPlayer>(), mascot.Get());
    EXPECT_TRUE(mascot->HasClip(UIDeckPanel::JumpOnetimeClip));
    EXPECT_TRUE(mascot->HasClip(UIDeckPanel::SwayClip));
    engine::Image* block = nullptr;
    for (auto* image : mascot->Owner().GetComponentsInChildren<engine::Image>()) {
        if (image->Owner().Name() == "fubo") {
            block = image;
        }
    }
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(Pump([&] { return block->GetSprite() != nullptr; }));
    const engine::Vec2 at = ScreenPoint(block->Owner());
    mascot->Stop();
    Shot("zavel_deck_page_mascot.png", [&](engine::SoftwareBackend& shot) {
        // The picture under the body's own tint.
        Zavel::TestSupport::ExpectPixel(
            shot, at, {kSecondBlock.r * 0.55f, kSecondBlock.g * 0.8f, kSecondBlock.b * 0.95f, 1});
    });
}

// A server whose fixtures hold 40 more chara cards, copies of the second card named
// chara_card_100_01 to chara_card_139_01, each owned by the player.
class DeckEditManyCardsTest : public DeckEditRoadTest {
protected:
    static constexpr int kMoreCards = 40;
    DeckEditManyCardsTest() : DeckEditRoadTest(WithMoreCards(DataFolder())) {}

    static std::string MoreCardId(int n) { return "chara_card_1" + TwoDigits(n) + "_01"; }
    static std::string TwoDigits(int n) {
        return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
    }
    static localserver::ServerOptions WithMoreCards(const fs::path& folder) {
        const fs::path copy = folder / "fixtures";
        fs::copy(ZAVEL_LOCALSERVER_FIXTURES, copy, fs::copy_options::recursive);
        std::string text = *engine::ReadAllText(copy / "cards.json");
        const std::size_t from = text.find(R"("chara_card_002_01": {)");
        const std::size_t to = text.find(R"("chara_card_003_01": {)");
        EXPECT_NE(from, std::string::npos);
        EXPECT_NE(to, std::string::npos);
        const std::string second = text.substr(from, to - from);
        std::string more;
        for (int n = 0; n < kMoreCards; ++n) {
            std::string card = second;
            for (std::size_t at = card.find(kSecondCard); at != std::string::npos;
                 at = card.find(kSecondCard, at)) {
                card.replace(at, std::string_view(kSecondCard).size(), MoreCardId(n));
            }
            more += card;
        }
        text.insert(to, more);
        engine::WriteAllText(copy / "cards.json", text);
        localserver::ServerOptions options = OnData(folder);
        options.fixtureFolder = copy;
        return options;
    }

    // A finger drags the grid up by `dy` screen points (down for a negative one), rests and
    // lets go, so that the grid stays about where it was let go.
    void DragGrid(float dy) {
        constexpr engine::Vec2 from{320, 470};
        harness.TouchDown(0, from);
        harness.StepFrames(1);
        for (int step = 1; step <= 8; ++step) {
            harness.TouchMove(0, from + engine::Vec2{0, dy * static_cast<float>(step) / 8});
            harness.StepFrames(1);
        }
        harness.StepFrames(6);
        harness.TouchUp(0, from + engine::Vec2{0, dy});
        harness.StepFrames(60);
    }
    // Drags by `dy` until the card at `index` shows in full inside the grid's window.
    bool DragUntilShown(const CharaCardSettingViewController& view, std::size_t index, float dy) {
        for (int drag = 0; drag < 12; ++drag) {
            if (const UICharaCardCell* cell = CellShowing(view, index)) {
                const float y = ScreenPoint(cell->Owner()).y;
                if (y - 75 >= kGridBottom && y + 75 <= kGridTop) {
                    return true;
                }
            }
            DragGrid(dy);
        }
        return false;
    }
    // Every cell that shows a card shows the card of its index in the view's order, in that
    // card's row and column, marked as chosen and new as that card is; cells stay as many as
    // five rows of three.
    static void ExpectCellsTrue(const CharaCardSettingViewController& view,
                                const std::string& chosen, const std::string& where) {
        ASSERT_EQ(view.gridViewController->Cells().size(), 15u) << where;
        std::optional<float> firstRowY;
        std::int32_t firstIndex = 0;
        int shown = 0;
        for (const auto& ref : view.gridViewController->Cells()) {
            auto* cell = dynamic_cast<UICharaCardCell*>(ref.Get());
            ASSERT_NE(cell, nullptr);
            if (!cell->Card()) {
                continue;
            }
            ++shown;
            const auto index = static_cast<std::size_t>(cell->DataIndex);
            ASSERT_LT(index, view.Cards().size()) << where;
            const CharaCardModel& card = *view.Cards()[index];
            EXPECT_EQ(cell->Card(), &card) << where << " cell " << index;
            const std::string& id = card.CardId;
            EXPECT_EQ(cell->equippedMark->ActiveSelf(), id == chosen) << where << " " << id;
            EXPECT_EQ(cell->chosenFrame->GetColor(),
                      id == chosen ? DeckEditLook::CellChosen : DeckEditLook::Cell)
                << where << " " << id;
            EXPECT_EQ(cell->newMark->ActiveSelf(), IsGotLately(id)) << where << " " << id;
            ASSERT_NE(cell->Thumbnail(), nullptr) << where << " " << id;
            EXPECT_EQ(cell->Thumbnail()->texts->scoreText->GetViewText(),
                      std::to_string(card.UserInfo().score))
                << where << " " << id << ": a cell gone round draws its new card";
            const engine::Vec2 at = ScreenPoint(cell->Owner());
            EXPECT_NEAR(at.x, 120.0f + 200.0f * static_cast<float>(index % 3), 0.5f)
                << where << " " << id;
            if (!firstRowY) {
                firstRowY = at.y;
                firstIndex = cell->DataIndex;
            }
            const float rows = static_cast<float>(cell->DataIndex / 3 - firstIndex / 3);
            EXPECT_NEAR(at.y, *firstRowY - 160.0f * rows, 0.5f) << where << " " << id;
        }
        EXPECT_GE(shown, 9) << where;
    }
    // The even copies were got after the view was last left; the rest long before.
    static bool IsGotLately(const std::string& id) {
        for (int n = 0; n < kMoreCards; n += 2) {
            if (id == MoreCardId(n)) {
                return true;
            }
        }
        return false;
    }
    void StoreManyCards() {
        DeckEditVisitTimeSaveData visits = DeckEditVisitTimeSaveData::Load(
            Zavel::Common::Utility::DateTime::FromUnixMilliseconds(1'500'000'000'000));
        visits.Save();
        DeckEditSortSaveData saved;
        saved.sortStatus.Set("CharaCard", {DeckEditSortKey::CardLevel, false});
        saved.Save();
        const fs::path known = fixtures;
        ASSERT_NO_FATAL_FAILURE(StorePlayer(
            kSecondCard,
            [](localserver::CardStore& store) { store.charaCards[kSecondCard].exp = 300; }, 1,
            [known](localserver::Player& player) {
                const localserver::Fixtures read = localserver::Fixtures::Load(known);
                localserver::CollectionRecord record = localserver::ReadCollectionRecord(player);
                for (int n = 0; n < kMoreCards; ++n) {
                    ASSERT_EQ(localserver::AddCardToStore(player, read, MoreCardId(n)),
                              localserver::CardGrant::added);
                    record.cardsGotAt[MoreCardId(n)] =
                        n % 2 == 0 ? 1'600'000'000'000 : 1'000'000'000'000;
                }
                record.cardsGotAt["chara_card_001_01"] = 1'000'000'000'000;
                record.cardsGotAt[kSecondCard] = 1'000'000'000'000;
                localserver::WriteCollectionRecord(player, record);
            }));
    }

    // The grid's window on the reference screen, between the chosen card's panel and the sort
    // bar.
    static constexpr float kGridTop = 688;
    static constexpr float kGridBottom = 248;
};

// The character stage's setup allows its own card only: the grid dims every other card, the
// deck's own with its equipped mark, and the allowed one shows none. The dimming takes no tap:
// a dimmed card is chosen, and the marks follow the choice.
TEST_F(DeckEditRoadTest, AForcedChoiceDimsTheOtherCardsWithoutBlockingThem) {
    constexpr const char* kThirdCard = "chara_card_003_01";
    const fs::path known = fixtures;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, {}, 1, [known](localserver::Player& player) {
        ASSERT_EQ(
            localserver::AddCardToStore(player, localserver::Fixtures::Load(known), kThirdCard),
            localserver::CardGrant::added);
    }));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(
        OpenSingleView(SettingViewType::CharaCard, 0, finished,
                       DeckEditDisplayOption::CreateForCharaCardStage(kSecondCard)));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    CharaCardSettingViewController* view = WaitForCharaCardView();
    ASSERT_NE(view, nullptr);
    harness.StepFrames(kReleaseFrames);
    const auto cellOf = [&view](const std::string& id) {
        const auto& cards = view->Cards();
        const auto at = std::find_if(cards.begin(), cards.end(),
                                     [&id](const auto& card) { return card->CardId == id; });
        return CellShowing(*view, static_cast<std::size_t>(at - cards.begin()));
    };
    struct Marks {
        const char* id;
        bool equipped;
        bool dimmed;
        bool dimmedEquipped;
    };
    const auto expectMarks = [&cellOf](const char* when, std::initializer_list<Marks> rows) {
        for (const Marks& row : rows) {
            UICharaCardCell* cell = cellOf(row.id);
            ASSERT_NE(cell, nullptr) << when << " " << row.id;
            EXPECT_EQ(cell->equippedMark->ActiveSelf(), row.equipped) << when << " " << row.id;
            EXPECT_EQ(cell->disableCharaStageImage->ActiveSelf(), row.dimmed)
                << when << " " << row.id;
            EXPECT_EQ(cell->disableCharaStageImageEquipped->ActiveSelf(), row.dimmedEquipped)
                << when << " " << row.id;
        }
    };
    expectMarks("opened", {{"chara_card_001_01", false, false, true},
                           {kSecondCard, false, false, false},
                           {kThirdCard, false, true, false}});
    UICharaCardInfoPanel& info = *view->charaDetailPanelController->uiCharaCardInfoPanel;
    EXPECT_TRUE(info.disableCharaStageImage->ActiveSelf()) << "the deck's card is not allowed";

    Tap(ScreenPoint(cellOf(kThirdCard)->Owner()));
    EXPECT_EQ(view->EquippedCharaCard()->CardId, kThirdCard) << "a dimmed card is chosen";
    expectMarks("the third chosen", {{"chara_card_001_01", false, true, false},
                                     {kSecondCard, false, false, false},
                                     {kThirdCard, false, false, true}});
    const engine::Vec2 dimmedMark =
        ScreenPoint(*cellOf(kThirdCard)->disableCharaStageImageEquipped) + engine::Vec2{-84, 60};
    Tap(ScreenPoint(cellOf(kSecondCard)->Owner()));
    EXPECT_EQ(view->EquippedCharaCard()->CardId, kSecondCard);
    expectMarks("the allowed chosen", {{"chara_card_001_01", false, true, false},
                                       {kSecondCard, true, false, false},
                                       {kThirdCard, false, true, false}});
    EXPECT_FALSE(info.disableCharaStageImage->ActiveSelf());
    EXPECT_FALSE(info.areaBonusObject->ActiveSelf()) << "no stage map, no bonus";
    Tap(ScreenPoint(cellOf(kThirdCard)->Owner()));
    Shot("zavel_deck_edit_forced_grid.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, dimmedMark, DeckEditLook::Locked);
    });
}

// Opened from a stage map's setup, the choice's panel shows the chosen card's bonus on that map,
// and with every card its intimacy; a card without its own music shows no mark for it.
TEST_F(DeckEditRoadTest, TheChoicePanelShowsTheBonusOnTheSetupsStageMapAndTheIntimacy) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        store.charaCards[kSecondCard].usePoint = 230;
    }));
    std::optional<DeckEditFinishData> finished;
    ASSERT_NO_FATAL_FAILURE(OpenSingleView(SettingViewType::CharaCard, 0, finished));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
    CharaCardSettingViewController* view = WaitForCharaCardView();
    ASSERT_NE(view, nullptr);
    harness.StepFrames(kReleaseFrames);
    UICharaCardInfoPanel& info = *view->charaDetailPanelController->uiCharaCardInfoPanel;
    const auto& cards = view->Cards();
    const auto second = static_cast<std::size_t>(
        std::find_if(cards.begin(), cards.end(),
                     [](const auto& card) { return card->CardId == kSecondCard; }) -
        cards.begin());
    Tap(ScreenPoint(CellShowing(*view, second)->Owner()));
    ASSERT_EQ(view->EquippedCharaCard()->CardId, kSecondCard);
    const std::string bonus =
        view->EquippedCharaCard()->StagemapBonus.TryGetDisplayValueText("stagemap_001");
    ASSERT_FALSE(bonus.empty()) << "the fixture card's bonus on stagemap_001";
    EXPECT_TRUE(info.areaBonusObject->ActiveSelf());
    EXPECT_EQ(info.areaBonusPercentText->GetViewText(), bonus);
    EXPECT_EQ(info.usePoint->pointText->GetViewText(), "230");
    EXPECT_FALSE(info.bgmIcon->ActiveSelf());
    EXPECT_FALSE(info.disableCharaStageImage->ActiveSelf()) << "no card is forced";
}

// The choice's panel captions its level, rank, score, intimacy and skill, the score and the
// intimacy inside its plate; a card at its level limit wears the lock mark on its grid cell.
TEST_F(DeckEditRoadTest, TheChoicePanelCaptionsItsFieldsAndACappedCardWearsTheLock) {
    // 400 experience: level 5, the starter's limit.
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        store.charaCards.at("chara_card_001_01").exp = 400;
    }));
    Zavel::TestSupport::ShelveContentPicture(
        shelf,
        AssetPath(AssetBundleItem::
                      Scenes__DeckEdit__UITexturesCharaCardPortraitMedium__IcoListLevelLock01));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    CharaCardSettingViewController* view = OpenCharaCardView();
    ASSERT_NE(view, nullptr);
    UICharaCardInfoPanel& info = *view->charaDetailPanelController->uiCharaCardInfoPanel;
    EXPECT_EQ(info.levelLabelText->GetViewText(), "レベル");
    EXPECT_EQ(info.rankLabelText->GetViewText(), "ランク");
    EXPECT_EQ(info.scoreLabelText->GetViewText(), "スコア");
    EXPECT_EQ(info.skillDescLabelText->GetViewText(), "スキル");
    EXPECT_EQ(info.usePoint->Owner()
                  .Find("CaptionText")
                  ->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
                  ->GetViewText(),
              "親密度");
    EXPECT_TRUE(info.scoreLevelUnlockButton->Owner().ActiveSelf()) << "at the limit";
    const auto corners =
        engine::RectTransform::Of(view->equippedCardButton->Owner()).WorldCorners();
    for (engine::SceneObject* field :
         {&info.scoreText->Owner(), &info.usePoint->pointText->Owner()}) {
        const auto at = engine::RectTransform::Of(*field).WorldCorners();
        EXPECT_GE(at[0].x, corners[0].x) << field->Name();
        EXPECT_LE(at[2].x, corners[2].x) << field->Name();
        EXPECT_GE(at[0].y, corners[0].y) << field->Name();
        EXPECT_LE(at[2].y, corners[2].y) << field->Name();
    }
    EXPECT_EQ(ScreenPoint(info.scoreText->Owner()).y, ScreenPoint(info.usePoint->Owner()).y)
        << "one row";

    const auto& cards = view->Cards();
    const auto starter = static_cast<std::size_t>(
        std::find_if(cards.begin(), cards.end(),
                     [](const auto& card) { return card->CardId == "chara_card_001_01"; }) -
        cards.begin());
    UICharaCardCell* cell = CellShowing(*view, starter);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Thumbnail(), nullptr);
    engine::SceneObject& lock = *cell->Thumbnail()->levelLockIconObject;
    ASSERT_TRUE(lock.ActiveInHierarchy());
    const auto* lockImage = lock.GetComponent<engine::Image>();
    ASSERT_TRUE(Pump([&] { return lockImage->Enabled() && lockImage->GetSprite() != nullptr; }))
        << "the lock's picture never came";
    UICharaCardCell* other = CellShowing(*view, starter == 0 ? 1 : 0);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->Thumbnail()->levelLockIconObject->ActiveSelf()) << "below its limit";
    Shot("zavel_deck_edit_card_lock.png", [&](engine::SoftwareBackend& shot) {
        // The padlock's body, beside its keyhole, and its round badge at the side.
        Zavel::TestSupport::ExpectPixel(shot, PointIn(lock, 0.3f, 0.3f),
                                        {0x3A / 255.f, 0x40 / 255.f, 0x4C / 255.f, 1});
        Zavel::TestSupport::ExpectPixel(shot, PointIn(lock, 0.08f, 0.5f), engine::Color::White());
    });
}

// 42 owned cards by level, lowest first, so that the second card (level 4) comes last. The grid
// makes five rows of three cells and no more; a finger drags it down to the last card and back,
// and on the way every cell shows the card of its place with that card's marks: the chosen one,
// and NEW for a card got after the view was last left. A drag chooses nothing; a tap on a cell
// after the scroll chooses the card it shows, and the mark moves with the choice as the cells
// go round. Decide sends the card that was tapped.
TEST_F(DeckEditManyCardsTest, TheGridScrollsThroughEveryCardOnFiveRowsOfCells) {
    ASSERT_NO_FATAL_FAILURE(StoreManyCards());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    CharaCardSettingViewController* view = OpenCharaCardView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Cards().size(), static_cast<std::size_t>(kMoreCards + 2));
    const std::size_t last = view->Cards().size() - 1;
    ASSERT_EQ(view->Cards()[last]->CardId, kSecondCard);
    const std::string starter = "chara_card_001_01";
    ASSERT_NO_FATAL_FAILURE(ExpectCellsTrue(*view, starter, "at the top"));
    EXPECT_EQ(CellShowing(*view, last), nullptr) << "the last card has no cell yet";

    ASSERT_TRUE(DragUntilShown(*view, last, 300)) << "dragged to the end";
    ASSERT_NO_FATAL_FAILURE(ExpectCellsTrue(*view, starter, "at the end"));
    EXPECT_EQ(view->EquippedCharaCard()->CardId, starter) << "a drag chooses nothing";
    EXPECT_EQ(CellShowing(*view, 0), nullptr) << "the first row's cells went round";

    UICharaCardCell* cell = CellShowing(*view, last);
    ASSERT_NE(cell, nullptr);
    Tap(ScreenPoint(cell->Owner()));
    EXPECT_EQ(view->EquippedCharaCard()->CardId, kSecondCard);
    EXPECT_EQ(
        view->charaDetailPanelController->uiCharaCardInfoPanel->charaCardNameText->GetViewText(),
        view->Cards()[last]->DisplayCardName.CharaCardFull);
    ASSERT_NO_FATAL_FAILURE(ExpectCellsTrue(*view, kSecondCard, "chosen at the end"));
    std::optional<std::size_t> lately;
    for (std::size_t i = last; i > 0 && !lately; --i) {
        if (IsGotLately(view->Cards()[i]->CardId) && CellShowing(*view, i)) {
            lately = i;
        }
    }
    ASSERT_TRUE(lately) << "a new card in view";
    const engine::Vec2 chosenMark = ScreenPoint(*CellShowing(*view, last)->equippedMark);
    const engine::Vec2 newMark = ScreenPoint(*CellShowing(*view, *lately)->newMark);
    Shot("zavel_deck_edit_grid_end.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, chosenMark + engine::Vec2{-34, 0}, kEquippedMark);
        Zavel::TestSupport::ExpectPixel(shot, newMark + engine::Vec2{-25, 0}, kNewMark);
    });

    ASSERT_TRUE(DragUntilShown(*view, 0, -300)) << "dragged back to the top";
    ASSERT_NO_FATAL_FAILURE(ExpectCellsTrue(*view, kSecondCard, "back at the top"));
    EXPECT_EQ(view->EquippedCharaCard()->CardId, kSecondCard);
    EXPECT_TRUE(Paths().empty()) << "nothing is sent before Decide";
    Tap(kDecide);
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    EXPECT_EQ(
        Paths(),
        (std::vector<std::string>{
            R"(deckEdit/deck/changeCharaCard {"deckNo":1,"charaCardId":"chara_card_002_01"})"}));
}

// A view other than the decks opens under a fade: the screen closes first, the view is made
// behind the cover over the white screen, and the screen opens again. Back brings the decks
// at once, with no fade, on the bare background.
TEST_F(DeckEditRoadTest, AViewOpensUnderAFadeOnTheWhiteScreenAndTheDecksComeBackAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* controller = Find<DeckEditSceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->background->whiteScreen->Owner().ActiveSelf())
        << "the decks lie on the bare colour";
    const auto card = Find<DeckSettingViewController>()->DisplayDeck().CharaCard;
    ASSERT_NE(card, nullptr);
    const engine::Color colour =
        Scenes::Game::GameSceneUIParam::ParseHtmlColor(card->Data->bgColorCode).value();
    const auto covered = [] { return IsFadeUp(); };

    harness.Tap(0, kCharaCard);
    ASSERT_TRUE(harness.StepUntil(covered, 60));
    EXPECT_EQ(Find<CharaCardSettingViewController>(), nullptr) << "made once the screen is shut";
    CharaCardSettingViewController* view = WaitForCharaCardView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(controller->background->whiteScreen->Owner().ActiveSelf());
    const engine::Color washed{(colour.r + 1) / 2, (colour.g + 1) / 2, (colour.b + 1) / 2, 1};
    Shot("zavel_deck_edit_chara_view_washed.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kBackground, washed);
    });
    EXPECT_FALSE(covered()) << "the screen opens once the view has loaded";

    harness.Tap(0, ScreenPoint(view->backButton->Owner()));
    bool fadedBack = false;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            fadedBack = fadedBack || covered();
            return Find<CharaCardSettingViewController>() == nullptr;
        },
        120));
    harness.StepFrames(kReleaseFrames);
    EXPECT_FALSE(fadedBack) << "the decks come back without a fade";
    EXPECT_FALSE(covered());
    EXPECT_FALSE(controller->background->whiteScreen->Owner().ActiveSelf());
    Shot("zavel_deck_edit_decks_again.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kBackground, colour);
    });
}

// The background is a piece of its own beneath every view, in the colour of the card on display
// (the scene's own for a deck without one). Each new colour plays the flash that fades out over
// it; the colour it already has plays nothing.
TEST_F(DeckEditRoadTest, TheBackgroundTakesEachCardsColourAndFlashesOnlyOnAChange) {
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    auto* controller = Find<DeckEditSceneController>();
    auto* background = Find<UIDeckEditBackground>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(controller->background.Get(), background);
    EXPECT_EQ(background->Owner().Parent(), controller->contentArea.Get());
    EXPECT_EQ(background->Owner().SiblingIndex(), 0) << "beneath the views and the button";
    engine::ClipPlayer* flash = background->colorChangeAnim.Get();
    ASSERT_NE(flash, nullptr) << "the template's colour-change clip";
    const engine::Color starter = Scenes::Game::GameSceneUIParam::ParseHtmlColor("#FFB0A0").value();
    const auto settle = [&] { harness.StepFrames(40, 1.0 / 60.0); };
    const auto flashedOver = [](engine::Color c) {
        return engine::Color{c.r * 0.65f + 0.35f, c.g * 0.65f + 0.35f, c.b * 0.65f + 0.35f, 1};
    };
    EXPECT_NE(flash->CurrentClip(), nullptr) << "the starting colour gave way to the card's";
    settle();
    EXPECT_FALSE(flash->IsPlaying());

    const struct {
        const char* name;
        engine::Vec2 arrow;
        engine::Color colour;
    } turns[] = {
        {"deck 2 has no card: the scene's colour", kRightArrow, DeckEditLook::Background},
        {"deck 1 again: the starter's", kLeftArrow, starter},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        const engine::Color before = background->backgroundImage->GetColor();
        SettleFade();
        harness.Tap(0, turn.arrow);
        ASSERT_TRUE(harness.StepUntil(
            [&] { return !(background->backgroundImage->GetColor() == before); }, 120));
        ASSERT_TRUE(flash->IsPlaying());
        // The flash at its brightest in the shot's frame, then gone.
        harness.StepFrames(1, std::max(0.0, 0.06 - 1.0 / 60.0 - flash->Time()));
        Shot("zavel_deck_edit_background_flash.png", [&](engine::SoftwareBackend& shot) {
            Zavel::TestSupport::ExpectPixel(shot, kBackground, flashedOver(turn.colour));
        });
        settle();
        Shot("zavel_deck_edit_background.png", [&](engine::SoftwareBackend& shot) {
            Zavel::TestSupport::ExpectPixel(shot, kBackground, turn.colour);
        });
    }

    // The card view takes the deck's colour again, and back on the decks it is still the same.
    Tap(kCharaCard);
    ASSERT_NE(WaitForCharaCardView(), nullptr);
    EXPECT_FALSE(flash->IsPlaying()) << "the same colour again";
    ChooseInTheGrid(kSecondCard);
    SettleFade();
    harness.Tap(0, kDecide);
    // Looked at in the frame the server's answer recolours the decks.
    ASSERT_TRUE(engine::loopback::WaitUntil(
        [&] {
            harness.StepFrames(1);
            const engine::Color now = background->backgroundImage->GetColor();
            return std::abs(now.r - kSecondCardColour.r) < 0.01f &&
                   std::abs(now.g - kSecondCardColour.g) < 0.01f;
        },
        kPumpSeconds));
    EXPECT_TRUE(flash->IsPlaying()) << "the chosen card's colour";
    settle();
    Shot("zavel_deck_edit_background_second.png", [&](engine::SoftwareBackend& shot) {
        Zavel::TestSupport::ExpectPixel(shot, kBackground, kSecondCardColour);
    });
}

// A fresh background remembers the colour it starts with as eight hex digits: only that very
// text is no change. Any other code is applied with the flash, one that does not parse as the
// scene's own colour, and a code set twice flashes once.
TEST_F(DeckEditRoadTest, AFreshBackgroundTakesEveryCodeButItsOwnStartingText) {
    const struct {
        const char* name;
        std::vector<std::string> codes;
        bool flashed;
        engine::Color colour;
    } cases[] = {
        {"its own starting text", {"EDE6D6FF"}, false, DeckEditLook::Background},
        {"the same colour written as a code", {"#EDE6D6"}, true, DeckEditLook::Background},
        {"a card's code", {"#A0C8FF"}, true, kSecondCardColour},
        {"a code with its alpha", {"#A0C8FFFF"}, true, kSecondCardColour},
        {"a code that does not parse", {"#A0C8F"}, true, DeckEditLook::Background},
        {"a code set twice", {"#A0C8FF", "#A0C8FF"}, false, kSecondCardColour},
        {"another code after it", {"#A0C8FF", "#FFB0A0"}, true, {1, 0xB0 / 255.f, 0xA0 / 255.f, 1}},
    };
    engine::SceneObject* canvas =
        SceneCanvas::Create("BackgroundCanvas", SceneCamera::Create({0, 0, 0, 1}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIDeckEditBackground* background = nullptr;
        Scenes::Common::PlaceTemplate<UIDeckEditBackground>(
            AssetPath(AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground),
            nullptr, *canvas, [&](UIDeckEditBackground& made) { background = &made; });
        ASSERT_TRUE(Pump([&] { return background != nullptr; }));
        engine::ClipPlayer* flash = background->colorChangeAnim.Get();
        ASSERT_NE(flash, nullptr);
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            if (i > 0) {
                // A later code comes once the flash before it has ended.
                harness.StepFrames(40, 1.0 / 60.0);
                ASSERT_FALSE(flash->IsPlaying());
            }
            background->TryChangeColor(c.codes[i]);
        }
        EXPECT_EQ(flash->IsPlaying(), c.flashed) << "the last code's flash";
        const engine::Color shown = background->backgroundImage->GetColor();
        EXPECT_NEAR(shown.r, c.colour.r, 0.01f);
        EXPECT_NEAR(shown.g, c.colour.g, 0.01f);
        EXPECT_NEAR(shown.b, c.colour.b, 0.01f);
        engine::SceneObject::Destroy(&background->Owner());
        harness.StepFrames(1);
    }
}

// Each view opened from the deck page loads its list's pictures under the fade. A picture held
// back, as a slow disk holds it, keeps the screen covered; let go, it is in by the frame the
// cover starts to open. The picture of each row is one no deck page showed.
TEST_F(DeckEditRoadTest, AViewsPicturesAreInBeforeTheScreenOpensHoweverSlowlyTheyCome) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::PropItemIdLoader;
    const auto sceneCardPicture = []() -> engine::Image* {
        auto* view = Find<SceneCardSettingViewController>();
        const auto& ids = view ? view->DisplayedCardIds() : std::vector<std::string>{};
        return std::ranges::find(ids, "scene003") != ids.end()
                   ? SceneCardCell(*view, "scene003")->thumbnail->sceneCardImage.Get()
                   : nullptr;
    };
    const auto charaCardPicture = []() -> engine::Image* {
        auto* view = Find<CharaCardSettingViewController>();
        if (!view) {
            return nullptr;
        }
        const auto& cards = view->Cards();
        const auto at = std::ranges::find_if(
            cards, [](const auto& card) { return card->CardId == kSecondCard; });
        const UICharaCardCell* cell =
            at == cards.end() ? nullptr
                              : CellShowing(*view, static_cast<std::size_t>(at - cards.begin()));
        const UICharaCardThumbnail* thumbnail = cell ? cell->Thumbnail() : nullptr;
        return thumbnail ? thumbnail->contentImage.Get() : nullptr;
    };
    constexpr std::int64_t kBadge = 4;
    const auto propPicture = []() -> engine::Image* {
        auto* view = Find<Prop::PropSettingViewController>();
        const Prop::UIPropRecycleCell* cell =
            view ? Zavel::TestSupport::PropCellShowing(*view, kBadge) : nullptr;
        return cell ? cell->propInfo->itemImage.Get() : nullptr;
    };
    const struct {
        const char* name;
        const char* shot;
        std::string heldPath;
        engine::Vec2 tap;
        std::function<engine::Image*()> picture;
    } rows[] = {
        {"the scene-card view", "scene_card", "Ids/SceneCard/scene003/scn_cardM_scene003",
         kSceneCardSlot1, sceneCardPicture},
        {"the chara-card view", "chara_card", CharaCardIdLoader::GetCardMediumName(kSecondCard),
         kCharaCard, charaCardPicture},
        {"the prop view", "prop",
         PropItemIdLoader::GetIconSpritePath("badge", PropItemIdLoader::IconType::M), kPropSlot1,
         propPicture},
    };
    ShelvePlain("Ids/SceneCard/scene001/scn_cardM_scene001", kScene001Picture);
    ShelvePropPictures({"hat", "ribbon", "stone"});
    // A second chara card and scene card, and props for the first deck's card.
    ASSERT_NO_FATAL_FAILURE(StorePlayer(
        kSecondCard,
        [](localserver::CardStore& store) {
            store.sceneCards["scene003"];
            store.charaCards.at("chara_card_001_01").rank = 2;
        },
        2));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
        ASSERT_NO_FATAL_FAILURE(
            ExpectCoveredUntilTheHeldPictureIsIn(row.heldPath, row.tap, row.picture, row.shot));
        SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    }
}

// The chosen card's picture in the chara-card view's panel loads under the fade too. It is
// shown held where nothing else holds the cover: the second opening, for deck 2's card, finds
// the grid's pictures cached and only the panel's frame of that card's grade new. (Bundles
// complete in the order asked, so on a first opening the grid's later loads would hide it.)
TEST_F(DeckEditRoadTest, TheChoicesPanelPictureIsInBeforeTheScreenOpensHoweverSlowlyItComes) {
    using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard, [](localserver::CardStore& store) {
        auto& second = store.charaCards.at(kSecondCard);
        second.rank = 2;
        second.rankExp = 300;
        store.decks[1].charaCardId = kSecondCard;
    }));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    const auto& cards = DeckEditSceneUserDataRepository::Instance().CharaCards;
    const auto grade = CurrentFrameGrade(*cards.at(kSecondCard)->userInfo);
    ASSERT_NE(grade, CurrentFrameGrade(*cards.at("chara_card_001_01")->userInfo))
        << "the panel's first frame would be the one held";

    CharaCardSettingViewController* view = OpenCharaCardView();
    ASSERT_NE(view, nullptr);
    Tap(ScreenPoint(view->backButton->Owner()));
    ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
    SettleFade();
    Tap(kRightArrow);
    auto* decks = Find<DeckSettingViewController>();
    ASSERT_TRUE(Pump([&] {
        return decks->DisplayKey().Number == 2 &&
               Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
    }));
    harness.StepFrames(kReleaseFrames * 3);
    ASSERT_NE(decks->DisplayDeck().CharaCard, nullptr);
    ASSERT_EQ(decks->DisplayDeck().CharaCard->CardId, kSecondCard);

    ASSERT_NO_FATAL_FAILURE(ExpectCoveredUntilTheHeldPictureIsIn(
        CharaCardFrameLoader::GetCharaCardFrameName(
            CharaCardFrameLoader::FrameType::DeckEditCharaCardSlot, grade),
        kCharaCard,
        []() -> engine::Image* {
            auto* choice = Find<CharaCardSettingViewController>();
            return choice ? choice->charaDetailPanelController->uiCharaCard->frameImage.Get()
                          : nullptr;
        },
        "chara_card_panel"));
}

// The rank panel under the rank gauge's caption takes the plate of the card's present frame
// grade, from the server's rank rows, on the deck page and in the card choice.
TEST_F(DeckEditRoadTest, TheRankPanelShowsThePlateOfTheCardsFrameGrade) {
    const struct {
        std::int64_t rank;
        std::int64_t rankExp;
        engine::Color plate;
        engine::SpritePtr UICharaCardInfoPanel::*sprite;
    } rows[] = {{1, 0, DeckEditLook::RankLow, &UICharaCardInfoPanel::rankPanelSpriteLow},
                {2, 300, DeckEditLook::RankMiddle, &UICharaCardInfoPanel::rankPanelSpriteMiddle},
                {3, 900, DeckEditLook::RankHigh, &UICharaCardInfoPanel::rankPanelSpriteHigh}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rank);
        ASSERT_NO_FATAL_FAILURE(StorePlayer("", [&](localserver::CardStore& store) {
            auto& card = store.charaCards.at("chara_card_001_01");
            card.rank = row.rank;
            card.rankExp = row.rankExp;
        }));
        ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
        UICharaCardInfoPanel* deckInfo = DeckInfo();
        EXPECT_EQ(deckInfo->rankPanel->GetSprite(), deckInfo->*row.sprite);
        // Above the caption's letters.
        const engine::Vec2 plate = PointIn(deckInfo->rankPanel->Owner(), 0.5f, 0.9f);
        Shot("zavel_deck_edit_rank_" + std::to_string(row.rank) + ".png",
             [&](engine::SoftwareBackend& shot) {
                 Zavel::TestSupport::ExpectPixel(shot, plate, row.plate);
             });

        CharaCardSettingViewController* view = OpenCharaCardView();
        ASSERT_NE(view, nullptr);
        const auto& chosen = *view->charaDetailPanelController->uiCharaCardInfoPanel;
        EXPECT_EQ(chosen.rankPanel->GetSprite(), chosen.*row.sprite) << "in the card choice";
        Tap(ScreenPoint(view->backButton->Owner()));
        ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
        Tap(ScreenPoint(Find<Scenes::Common::Footer::Footer>()->leftButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    }
}

class DeckEditVoiceTest : public framework_test::SoundSetUp, public DeckEditRoadTest {
protected:
    static constexpr const char* kStarter = "chara_card_001_01";
    // The select voice of each card: its one cue under both of its sheet's names, since the
    // default card's lies apart.
    void OfferSelectVoices(std::initializer_list<std::string> cardIds) {
        for (const std::string& id : cardIds) {
            const std::string cue =
                Scenes::Common::Voice::VoiceManager::VoiceCueName("cardselect", id, 3);
            for (const char* folder : {"/Sounds/Voice/", "/Sounds/Voice/AddDownload/"}) {
                const std::string sheet =
                    "Ids/CharaCard/" + id + folder + "zvl_vo_cardselect_" + id;
                sheets->inBuild[sheet] = framework_test::OneCueSheet(cue, 0.2);
                sheets->downloaded[sheet] = sheets->inBuild[sheet];
            }
        }
    }
    // The scene's own sheets, each holding the one cue of its name.
    std::vector<std::string> OfferSceneSheets() {
        using Zavel::Common::Sounds::CueSheetNames;
        using Zavel::Common::Sounds::InBuildSoundCueName;
        using Zavel::Common::Sounds::SoundCueName;
        const std::vector<std::string> names{
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_001),
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_003),
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_back),
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_popup_001),
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_gaugeup),
            CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_004),
            CueSheetNames::OwnSheetName(SoundCueName::zvl_bgm_menu),
            CueSheetNames::OwnSheetName(SoundCueName::zvl_se_menu_scene_release),
            CueSheetNames::OwnSheetName(SoundCueName::zvl_se_menu_scene_set)};
        for (const std::string& sheet : names) {
            const auto cue = framework_test::OneCueSheet(sheet.substr(sheet.rfind('/') + 1), 0.2);
            sheets->inBuild[sheet] = cue;
            sheets->downloaded[sheet] = cue;
        }
        return names;
    }
    static int StartsOf(const std::string& cue) {
        int count = 0;
        for (const engine::SoundEvent& e : Backend().Events()) {
            count += e.kind == engine::SoundEventKind::Start && e.cue == cue ? 1 : 0;
        }
        return count;
    }
};

// Deck edit comes with its sounds loaded: its music starts as it opens, and a card chosen in
// the grid sounds at once.
TEST_F(DeckEditVoiceTest, TheSceneOpensWithItsSoundsItsMusicAndTheChoicesSound) {
    const std::vector<std::string> sceneSheets = OfferSceneSheets();
    ASSERT_NO_FATAL_FAILURE(StorePlayer(kSecondCard));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
    for (const std::string& sheet : sceneSheets) {
        EXPECT_TRUE(IsRegistered(sheet)) << sheet;
    }
    EXPECT_EQ(StartsOf("zvl_bgm_menu"), 1);
    ASSERT_NE(OpenCharaCardView(), nullptr);
    const int before = StartsOf("zvl_se_menu_scene_set");
    ChooseInTheGrid(kSecondCard);
    EXPECT_EQ(Find<CharaCardSettingViewController>()->EquippedCharaCard()->CardId, kSecondCard);
    EXPECT_EQ(StartsOf("zvl_se_menu_scene_set") - before, 1);
}

// Deck edit loads the select voice of every owned card with the scene, and Decide speaks the
// chosen card's at once; the server unlocks it by the card's intimacy, so one point short the
// card is silent.
TEST_F(DeckEditVoiceTest, DecideSpeaksTheChosenCardsSelectVoiceOnceTheServerUnlockedIt) {
    using Scenes::Common::Voice::VoiceManager;
    ASSERT_NO_FATAL_FAILURE(OfferSelectVoices({kStarter, kSecondCard}));
    const std::string cue = VoiceManager::VoiceCueName("cardselect", kStarter, 3);
    const struct {
        const char* name;
        std::int64_t usePoint;
        int starts;
    } rows[] = {{"one point short", 49, 0}, {"at its intimacy", 50, 1}};
    bool secondCardAdded = false;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(
            StorePlayer(secondCardAdded ? "" : kSecondCard, [&](localserver::CardStore& store) {
                store.charaCards.at(kStarter).usePoint = row.usePoint;
            }));
        secondCardAdded = true;
        // The home's answer carries what the server unlocked.
        ASSERT_TRUE((Call<Protocol::AreaMapInfoRequest, Protocol::AreaMapInfoResponse>({})));
        ASSERT_NO_FATAL_FAILURE(OpenFromTheAreaFrame());
        for (const std::string& id : {std::string(kStarter), std::string(kSecondCard)}) {
            EXPECT_TRUE(IsRegistered(VoiceManager::VoiceCueSheetName(id, "cardselect")))
                << id << " loaded with the scene";
        }
        const int before = StartsOf(cue);
        ASSERT_NE(OpenCharaCardView(), nullptr);
        Tap(kDecide);
        ASSERT_TRUE(Pump([] { return Find<CharaCardSettingViewController>() == nullptr; }));
        EXPECT_EQ(StartsOf(cue) - before, row.starts);
        Tap(ScreenPoint(Find<Scenes::Common::Footer::Footer>()->leftButton->Owner()));
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    }
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
