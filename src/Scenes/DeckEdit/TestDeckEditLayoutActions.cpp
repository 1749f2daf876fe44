// The sixteen test actions of the layout test scene's menu, each on made-up data.
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/Network/Http/Protocol/IntroductionRequest.h"
#include "Common/Network/Http/Protocol/IntroductionResponse.h"
#include "Common/Network/Http/Protocol/SettingInfoRequest.h"
#include "Common/Network/Http/Protocol/SettingInfoResponse.h"
#include "Common/Network/Http/Protocol/TutorialContentsData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "Scenes/Common/CharaCard/UICharaCardLargeWithFubo.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/DeckEdit/DeckEditFinishData.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/DeckEdit/TestDeckEditLayoutScene.h"
#include "Scenes/Exchange/ExchangeSceneLoader.h"
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"
#include "Scenes/Introduction/IntroductionDataPack.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/SettingSceneDataPack.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Data = Protocol::Data;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Scenes::Common::DeckEdit::CardResultEffectData;

// The made-up card of every test: the content's first card.
constexpr const char* kLayoutTestCharaId = "chara_001";
constexpr const char* kLayoutTestCharaCardId = "chara_card_001_01";

// Loads the splash scene with a null data pack. The deck edit test calls it when the scene
// finishes and the exchange test hands it over as its callback, so neither of them comes back to
// the test menu.
void backToSplash() {
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Splash, nullptr,
                                        Zavel::Common::Transition::Pattern::Fade);
}

// "deckEdit/loadScene", then the deck edit scene with the pack made of its answer.
void openDeckEdit(std::function<std::shared_ptr<DeckEditSceneDataPack>(
                      const DeckEditSceneDataPack::LoadResponse&)>
                      makePack) {
    // The scene change waits for the answer. makePack moves into the response callback and runs
    // there, because a pack can only be built from the response; until the callback runs, the test
    // scene stays as it is.
    HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                             Protocol::DeckEditSceneLoadResponseData>(
        {},
        [makePack = std::move(makePack)](const Protocol::DeckEditSceneLoadResponseData& answer) {
            SceneManager::Instance()->LoadScene(SceneBuildIndex::DeckEdit, makePack(answer),
                                                Zavel::Common::Transition::Pattern::Fade);
        });
}

void openDeckEditOnTheFirstDeck() {
    openDeckEdit([](const DeckEditSceneDataPack::LoadResponse& answer) {
        // Starts from the settings that Create gives and overrides only these fields, so that the
        // scene opens on deck number 1 in the deck view.
        DeckEditDisplayOption option = DeckEditDisplayOption::Create();
        option.StagemapId = "";
        option.DisplayDeckNo = 1;
        option.DefaultView = SettingViewType::Deck;
        // make_shared copies the answer into storage of the pack's own. The parameter is only a
        // reference to the response callback's argument, and the new scene needs the data after
        // that callback has returned.
        return std::make_shared<DeckEditSceneDataPack>(
            std::make_shared<DeckEditSceneDataPack::LoadResponse>(answer),
            [](const DeckEditFinishData&) { backToSplash(); }, option);
    });
}

void openSupportSelect() {
    // Uses the same request as the deck edit test but a pack made for picking a support. Finishing
    // only writes a log line here and loads no scene.
    openDeckEdit([](const DeckEditSceneDataPack::LoadResponse& answer) {
        return DeckEditSceneDataPack::CreateForSupportSelect(
            answer,
            [](const DeckEditFinishData& finish) {
                // The id is optional: a finish without an equipped card logs the bare prefix
                // instead of reading an empty optional.
                engine::Log::Info("support select: " + finish.LastEquippedCharaCardId.value_or(""));
            },
            kLayoutTestCharaCardId, [] {});
    });
}

void openTutorialPages() {
    // One entry per page, in page order. Ids may repeat: pages 6 and 7 share stage_0001 and differ
    // only in their numbered texts.
    static constexpr std::array<const char*, 10> pageIds{"puzzle_0002",
                                                         "puzzle_0003",
                                                         "puzzle_0004",
                                                         "puzzle_0005",
                                                         "",
                                                         "stage_0001",
                                                         "stage_0001",
                                                         "",
                                                         "gacha_0001",
                                                         "gacha_0001"};
    std::vector<Protocol::TutorialContentsData> pages;
    // k counts from 1 because it numbers the titles and texts, hence k - 1 for the id. The first
    // page thus gets number 1 and pageIds[0], which is puzzle_0002.
    for (std::size_t k = 1; k <= pageIds.size(); ++k) {
        Protocol::TutorialContentsData page;
        page.titleText = "タイトル" + std::to_string(k);
        page.contentsText = "内容テキスト" + std::to_string(k);
        page.tutorialContentsId = pageIds[k - 1];
        // The flag is derived from the id, so the two cannot disagree: page 1 has an id and
        // announces an image, while a page without an id announces none.
        page.isImageExists = !page.tutorialContentsId.empty();
        pages.push_back(std::move(page));
    }
    Zavel::Scenes::Common::Tutorial::TutorialPopup::Create(
        pages, true, [] { engine::Log::Info("popup closed."); });
}

void openIntroduction() {
    HttpManager::SendRequest<Protocol::IntroductionRequest, Protocol::IntroductionResponse>(
        {}, [](const Protocol::IntroductionResponse& answer) {
            // An answer without introductionData still opens the scene, on a default-constructed
            // IntroductionData.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Introduction,
                std::make_shared<Introduction::IntroductionDataPack>(
                    answer.introductionData.value_or(Protocol::IntroductionData{})),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

void openIntroductionResult() {
    Protocol::IntroductionData data;
    data.areaNameText = "ふぼ神社";
    // The result, 999999, lies far above the clear score of 10000, so the popup is tried on a
    // passed puzzle with a six-digit score.
    data.clearScore = 10000;
    data.puzzleResultScore = 999999;
    // The callbacks have to name the popup, but it exists only once Create returns. They therefore
    // share this heap cell, which is filled by the assignment below. Capturing a plain Ref by
    // value would copy it while still empty, and the popup would never be destroyed.
    auto popup = std::make_shared<engine::Ref<Introduction::IntroductionPuzzleResultPopup>>();
    const auto destroy = [popup] {
        if (*popup) {
            engine::SceneObject::Destroy(&(*popup)->Owner());
        }
    };
    *popup = Introduction::IntroductionPuzzleResultPopup::Create(data, destroy, destroy);
}

void openIntroductionCard() {
    Protocol::IntroductionData data;
    data.charaCardId = kLayoutTestCharaCardId;
    data.charaId = kLayoutTestCharaId;
    // The same shared cell as for the result popup: the callback is made before the popup and
    // finds it here later.
    auto popup = std::make_shared<engine::Ref<Introduction::IntroductionCharaCardEffectPopup>>();
    *popup = Introduction::IntroductionCharaCardEffectPopup::Create(data, [popup] {
        if (*popup) {
            engine::SceneObject::Destroy(&(*popup)->Owner());
        }
    });
}

// The first two arguments describe the experience, the last three the level. gauge(100, 50, 10,
// 20, 99) is 100 exp at 50 percent, on level 10 with limit 20 and maximum 99. All but exp are
// plain ints, so the compiler will not notice two of them swapped.
ExpGaugeData gauge(std::int64_t exp, int percentage, int level, int limit, int max) {
    return ExpGaugeData(Data::ExpData{exp, percentage}, Data::LevelData{level, limit, max});
}

// Fills only the first display text; the other fields keep their defaults.
CardResultEffectData::ExtraTextData firstLine(const char* text) {
    CardResultEffectData::ExtraTextData extra;
    extra.DisplayText1 = text;
    return extra;
}

constexpr const char* kLevelLabelId = "G_common_fixed_text_characard_level";

// The card large with its mascot, then the result effect over it.
void showResultEffect(const CardResultEffectData& result) {
    using Zavel::Scenes::Common::CharaCard::CharaCardViewParam;
    using Zavel::Scenes::Common::CharaCard::UICharaCardLargeWithFubo;
    auto param = CharaCardViewParam::Create(kLayoutTestCharaId, kLayoutTestCharaCardId,
                                            Data::CharaCardFrameGrade::rank_middle);
    param.IsActiveSilhouette = true;
    // Create takes the checker as a raw pointer. The callback's copy of the shared pointer keeps
    // it alive after this function returns, for as long as the callback is held.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    UICharaCardLargeWithFubo::Create(
        param,
        [result, checker](UICharaCardLargeWithFubo* card) {
            // The effect is created on the card's own object, so it has to wait for this callback.
            // Without a card no effect is shown.
            if (card) {
                Zavel::Scenes::Common::DeckEdit::CardResultEffectPopup::Create(&card->Owner(),
                                                                               result, [] {});
            }
        },
        checker.get(), nullptr);
}

void openCurrencyConsume() {
    using Zavel::Scenes::Common::Icon::UIItemQtyBeforeAfter;
    // Two rows for the two ways to fill one: by a name with two numbers, and by a pair of items. A
    // row whose template does not load is left out, and the dialog opens with the rest.
    std::vector<engine::SceneObject*> rows;
    if (auto* byText = UIItemQtyBeforeAfter::LoadTemplate()) {
        byText->Initialize("何か", 10, 9, false);
        rows.push_back(&byText->Owner());
    }
    if (auto* byItems = UIItemQtyBeforeAfter::LoadTemplate()) {
        Data::ItemData before;
        before.itemType = Data::ItemType::chara_card;
        before.itemId = kLayoutTestCharaCardId;
        before.qty = 123;
        before.name = "M_SceneSkillMsg_sceneskill0001";
        Data::ItemData after;
        // The item after differs from the one before in type and id as well as in quantity, and
        // its quantity has ten digits, which tries the row's width.
        after.itemType = Data::ItemType::coin;
        after.itemId = "fubo_coin";
        after.qty = 1234567890;
        byItems->Initialize(before, after, nullptr);
        rows.push_back(&byItems->Owner());
    }
    // A shared cell again, since the close callback is passed to the very call that returns the
    // dialog.
    auto dialog =
        std::make_shared<engine::Ref<Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog>>();
    *dialog = Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog::Create(
        "タイトル", "本文",
        [dialog] {
            if (*dialog) {
                engine::SceneObject::Destroy(&(*dialog)->Owner());
            }
        },
        rows);
}

}  // namespace

// Static and free of scene state, so it serves both as a menu entry and as the left button's
// click.
void TestDeckEditLayoutScene::openCardDetail() {
    Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup::Create(kLayoutTestCharaCardId, false);
}

// The order is part of the behaviour. A toggle runs the entry at its own index, and a long press
// on the menu button runs the first entry, so inserting one at the front changes what the long
// press does.
std::vector<TestDeckEditLayoutScene::DebugAction> TestDeckEditLayoutScene::makeDebugActions() {
    // Entries are stored and run later, so they capture this Ref and test it instead of relying on
    // a bare this.
    engine::Ref<TestDeckEditLayoutScene> self(this);
    return {
        {"デッキ編成", openDeckEditOnTheFirstDeck},
        {"カード詳細", openCardDetail},
        {"3列",
         [self] {
             if (self) {
                 self->openThirtyButtonGrid();
             }
         }},
        {"サポート選択", openSupportSelect},
        {"交換所", [] { Exchange::ExchangeSceneLoader::LoadScene(backToSplash); }},
        {"チュートリアル", openTutorialPages},
        {"導入部", openIntroduction},
        {"チュートリア１回のみ",
         [] {
             Zavel::Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
                 Data::TutorialAdviceId::tutorial_006, nullptr, nullptr);
         }},
        {"導入リザルト", openIntroductionResult},
        {"導入カード獲得", openIntroductionCard},
        {"EXPUP結果演出",
         [] {
             // Level 77 stays the same on both sides and only the experience moves, from 100 at 10
             // percent to 200 at 80 percent.
             showResultEffect(CardResultEffectData::CreateAsRank(
                 gauge(100, 10, 77, 10, 99), gauge(200, 80, 77, 10, 99), kLevelLabelId, {77, 77},
                 firstLine("結果テスト1"), kLayoutTestCharaCardId));
         }},
        {"LEVELUP結果演出",
         [] {
             // The gauge climbs from level 3 to level 6, its maximum, and ends at 100 percent. The
             // pair {3, 6} repeats the two levels and has to be kept in step with them.
             showResultEffect(CardResultEffectData::CreateAsLevel(
                 gauge(100, 10, 3, 10, 6), gauge(200, 100, 6, 10, 6), kLevelLabelId, {3, 6},
                 firstLine("レベルアップ時の変化"), kLayoutTestCharaCardId));
         }},
        {"RANKUP結果演出",
         [] {
             // The level goes up by one, from 3 to 4, while the percentage drops from 70 to 10:
             // the gauge has passed its end and started again. The pair stays equal at 66.
             showResultEffect(CardResultEffectData::CreateAsRank(
                 gauge(100, 70, 3, 10, 99), gauge(200, 10, 4, 10, 99), kLevelLabelId, {66, 66},
                 firstLine("結果テスト1"), kLayoutTestCharaCardId));
         }},
        {"UNLOCK結果演出",
         [] {
             // Experience and level are the same before and after; only the limit rises, from 10
             // to 20. The card stands at its limit of 10 before and has ten levels of room after.
             showResultEffect(CardResultEffectData::CreateAsUnlock(
                 gauge(100, 50, 10, 10, 99), gauge(100, 50, 10, 20, 99), {3, 3}));
         }},
        {"通貨消費ダイアログ", openCurrencyConsume},
        {"設定",
         [self] {
             // The setting scene needs the server's answer in its pack, so it is loaded from the
             // response callback. The callback given to that pack opens deck edit on the first
             // deck, which sends a request of its own, and does not return to this menu.
             HttpManager::SendRequest<Protocol::SettingInfoRequest, Protocol::SettingInfoResponse>(
                 {}, [self](const Protocol::SettingInfoResponse& answer) {
                     SceneManager::Instance()->LoadScene(
                         SceneBuildIndex::Setting,
                         std::make_shared<Setting::SettingSceneDataPack>(
                             [] { openDeckEditOnTheFirstDeck(); }, answer),
                         Zavel::Common::Transition::Pattern::Fade);
                 });
         }},
    };
}

}  // namespace Zavel::Scenes::DeckEdit
