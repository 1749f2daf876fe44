// The draw's result screens as the app builds them (their templates, the answer of a draw),
// on the harness's manual clock, with taps at screen points.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"
#include "Scenes/Gacha/Result/CharaCardIcon.h"
#include "Scenes/Gacha/Result/GetProfileIconPopup.h"
#include "Scenes/Gacha/Result/SceneCardIcon.h"
#include "Scenes/Gacha/Result/SceneCardImage.h"
#include "Scenes/Gacha/Result/UICharaGachaResult.h"
#include "Scenes/Gacha/Result/UICharaGachaResultPanel.h"
#include "Scenes/Gacha/Result/UISceneGachaResult.h"
#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::Gacha::Result {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::GachaPaymentType;
using Protocol::Data::ItemType;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// A second counted in frames, for StepFrames calls that give no step length. Half of it matches
// the 0.5 s card interval set in the touch block test.
constexpr int kSecond = 60;

// The quantity is the price of the whole method, not of one draw: the multi method is given 3000
// for its 10 draws.
Protocol::Data::GachaPaymentMethodData Method(GachaPaymentType type, ItemType itemType,
                                              std::string itemId, int qty, int draws) {
    Protocol::Data::GachaPaymentMethodData method;
    method.paymentType = type;
    method.itemType = itemType;
    method.itemId = std::move(itemId);
    method.itemQty = qty;
    method.lotteryCnt = draws;
    method.isEnable = true;
    return method;
}

// A gem gacha of 300 a draw and 3,000 for ten, with a ticket method of one ticket a draw.
Protocol::Data::GachaData Gacha(Protocol::Data::GachaType type) {
    Protocol::Data::GachaData gacha;
    gacha.gachaId = "gacha_x";
    gacha.type = type;
    gacha.paymentSingle = Method(GachaPaymentType::single, ItemType::gem, "gem", 300, 1);
    gacha.paymentMulti = Method(GachaPaymentType::multi, ItemType::gem, "gem", 3000, 10);
    // The ticket id is the one HoldTickets fills in; under another id the held tickets would not
    // count towards this gacha.
    gacha.paymentTicket =
        Method(GachaPaymentType::ticket, ItemType::gacha_ticket, "ticket_x", 1, 1);
    return gacha;
}

// The ids run cc_0, cc_1 and so on, so no two cards are the same; a count of 0 gives an empty
// list.
std::vector<Protocol::Data::GachaCharaCardData> CharaCards(std::size_t count) {
    std::vector<Protocol::Data::GachaCharaCardData> cards(count);
    for (std::size_t i = 0; i < count; ++i) {
        cards[i].cardId = "cc_" + std::to_string(i);
    }
    return cards;
}

struct GachaResultTest : chrome_test::ChromeFixture {
    GachaResultTest() {
        // The profile icon popup comes from its own template, so that has to be on the shelf
        // before a result with unlocked icons is initialised.
        ShelveTemplate(shelf,
                       AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GetIconDialog));
        // Short texts that the tests can compare whole. The gem format groups thousands, so a
        // price of 3000 reads G3,000.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_gacha_common_button_gem_count_fmt", "G{0:#,0}"},
            {"G_gacha_main_own_gacha_ticket", "own {0}"},
            {"G_gacha_main_count_to_get_ticket", "{0} to go"},
            {"G_gacha_result_get_gacha_ticket", "won {0}"},
            {"G_gacha_result_get_gacha_ticket_with_play_gacha", "won {0}, go"},
        });
    }
    // The player's tickets of the gacha.
    void HoldTickets(int qty) {
        // Builds the item map anew with a single entry. It has to run before the result is
        // initialised, and a quantity of 0 still leaves an entry for the ticket.
        Data::GachaInfo::ItemMap items;
        items.Set("ticket_x", Protocol::Data::UserItem{0, "ticket_x", qty});
        info.Setup({}, items);
    }
    template <class T>
    T* Make(AssetBundleItem item) {
        auto* made = OnScreen<T>(AssetPath(item));
        // Held inactive so that the cards do not start opening yet; a test can check the initial
        // state or change the opening interval, then start it with SetActive(true) or Show.
        made->Owner().SetActive(false);
        return made;
    }
    // The answer is taken by value, so a test can go on changing its own copy without touching a
    // screen made earlier. The callback stores what a play-again press would pay, for Press to
    // read.
    UICharaGachaResult* Chara(Protocol::GachaLotteryResponse res) {
        auto* result =
            Make<UICharaGachaResult>(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult);
        result->Initialize(res, info, nullptr, [this](const Data::GachaPaymentData& p) {
            played.emplace_back(p.Method().itemType, p.ItemQty(), p.PlayCount());
        });
        return result;
    }
    // Differs from the chara screen by a last callback, which collects the gacha ids that the move
    // button asks for.
    UISceneGachaResult* Scene(Protocol::GachaLotteryResponse res) {
        auto* result =
            Make<UISceneGachaResult>(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult);
        result->Initialize(
            res, info, nullptr,
            [this](const Data::GachaPaymentData& p) {
                played.emplace_back(p.Method().itemType, p.ItemQty(), p.PlayCount());
            },
            [this](const std::string& gachaId) { moves.push_back(gachaId); });
        return result;
    }
    // Shows the screen and lets every card come up.
    void Show(UIGachaResult& result) {
        result.Owner().SetActive(true);
        // Two seconds cover the opening of the cards at the template's own interval, so the
        // buttons can be pressed afterwards.
        h.StepFrames(kSecond * 2);
    }
    // The object's centre on the screen (the screen's canvas stands before a camera; a popup's
    // is the screen's own).
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        // The canvas is looked up from the target itself, so the same helper serves the result
        // screen and the popup. Half the sum of two opposite corners is the centre.
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    void Tap(engine::SceneObject& target) {
        h.Tap(0, ScreenPoint(target));
        // The press is delivered during these frames; without them Press and the move check would
        // look at their lists too early.
        h.StepFrames(chrome_test::kReleaseFrames);
    }
    // What a press of the play button pays: its item, price and draws; none while hidden.
    std::optional<std::tuple<ItemType, int, int>> Press(UI::GachaPlayButton& button) {
        // Asks about the whole hierarchy, so a button that is active itself but sits under a
        // hidden parent counts as hidden too.
        if (!button.Owner().ActiveInHierarchy()) {
            return std::nullopt;
        }
        // Drops earlier presses, so the entry read below belongs to this tap.
        played.clear();
        Tap(button.button->Owner());
        EXPECT_EQ(played.size(), 1u);
        // The expectation above does not end the test, so the empty case is handled here: front()
        // on an empty vector is undefined.
        return played.empty() ? std::nullopt : std::optional(played.front());
    }

    // Holds the popup's template for as long as the fixture lives.
    Zavel::TestSupport::BundleShelf shelf;
    // The holdings handed to every result screen; HoldTickets fills it.
    Data::GachaInfo info;
    // One entry for each play-again callback: item type, price, number of draws.
    std::vector<std::tuple<ItemType, int, int>> played;
    std::vector<std::string> moves;
};

// One card goes to the single panel; two or more go to the multi panel, which shows at most ten.
// Twelve cards therefore leave two without an icon, and the list of shown cards has ten entries.
TEST_F(GachaResultTest, OneCardTakesTheLargeCardAndSeveralTheIconsAsFarAsTheyGo) {
    struct Case {
        std::size_t cards;
        bool single;
        std::size_t shown;
    };
    for (const Case& c : {Case{1, true, 1}, Case{2, false, 2}, Case{12, false, 10}}) {
        SCOPED_TRACE(c.cards);
        Protocol::GachaLotteryResponse res;
        res.charaCardList = CharaCards(c.cards);
        auto* result = Chara(res);
        // The two panels are of different types, so one side is cast to the common base to give
        // the conditional a single type.
        EXPECT_EQ(result->ActivePanel(),
                  c.single ? static_cast<GachaResultPanel*>(result->singleResultPanel.Get())
                           : result->multiResultPanel.Get());
        // The panel that was not chosen must be hidden as soon as the screen is initialised,
        // before it is shown.
        EXPECT_FALSE((c.single ? result->multiResultPanel : result->singleResultPanel)
                         ->Owner()
                         .ActiveSelf());
        Show(*result);
        EXPECT_EQ(result->ActivePanel()->CardList().size(), c.shown);
        if (!c.single) {
            const auto& icons = result->multiResultPanel->cardIconList;
            // Counts the icon objects themselves, so an icon left active without a card would be
            // caught even when the card list has the right size.
            EXPECT_EQ(std::count_if(icons.begin(), icons.end(),
                                    [](const auto& icon) { return icon->Owner().ActiveSelf(); }),
                      static_cast<long>(c.shown))
                << "the icons beyond the cards stay hidden";
        }
        engine::SceneObject::Destroy(&result->Owner());
        h.StepFrames(1);
    }
}

// With an interval of 0.5 s the cards come at about 0, 0.5 and 1 s. The checks at 2, 32 and 92
// frames find one, two and three of them, and the touch block is gone by the last.
TEST_F(GachaResultTest, CardsOpenOneByOneBehindATouchBlockReleasedOnce) {
    Protocol::GachaLotteryResponse res;
    res.charaCardList = CharaCards(3);
    auto* result = Chara(res);
    auto* panel = result->ActivePanel();
    // Set while the screen is still inactive, so the new interval is in place before the first
    // card opens.
    panel->cardOpenInterval = 0.5f;
    result->Owner().SetActive(true);
    h.StepFrames(2);
    EXPECT_EQ(stopper->StopCount(), 1);
    // The list holds every card from the start and opening one activates its object, so the active
    // ones are counted, not the list's size.
    auto shown = [panel] {
        const auto& cards = panel->CardList();
        return std::count_if(cards.begin(), cards.end(),
                             [](const auto& c) { return c->ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 1);
    h.StepFrames(kSecond / 2);
    EXPECT_EQ(shown(), 2);
    h.StepFrames(kSecond);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(stopper->StopCount(), 0);
    EXPECT_EQ(result->ProfileIconPopup(), nullptr) << "no icons unlocked, no popup";
    // Two more seconds give a late popup, or a second block, time to show itself.
    h.StepFrames(kSecond * 2);
    EXPECT_EQ(stopper->StopCount(), 0) << "and no block for one";
}

// Three screens are made in turn: one without the gacha's data, one whose balance goes from 599 to
// 600, and one whose single method cannot be paid. The multi button appears at twice the single
// price, 600, although it charges 3,000.
TEST_F(GachaResultTest, CharaPlayAgainNeedsTwiceTheSinglePriceForTheMultiAndFollowsTheHoldings) {
    Protocol::GachaLotteryResponse res;
    res.charaCardList = CharaCards(10);
    // Without the gacha in the answer: no ticket line and no play-again.
    auto* bare = Chara(res);
    Show(*bare);
    // Ten cards select the multi panel, which is what makes this cast to the chara panel valid.
    auto* panel = static_cast<UICharaGachaResultPanel*>(bare->ActivePanel());
    EXPECT_FALSE(panel->ticketCountPanel->Owner().ActiveSelf());
    EXPECT_FALSE(panel->playButtonSingle->Owner().ActiveSelf());
    EXPECT_FALSE(panel->playButtonMulti->Owner().ActiveSelf());
    // Removed before the next screen is made, so that the taps below meet one set of buttons.
    engine::SceneObject::Destroy(&bare->Owner());

    res.gachaData = Gacha(Protocol::Data::GachaType::character);
    // Just short of the threshold: 599 pays the single price of 300 but is below 2 x 300, so the
    // multi must stay hidden.
    SetBalance(0, 599);
    auto* result = Chara(res);
    Show(*result);
    panel = static_cast<UICharaGachaResultPanel*>(result->ActivePanel());
    EXPECT_EQ(panel->ticketCountPanel->ticketCountText->GetViewText(), "own 599")
        << "the single method's item, whatever its kind";
    EXPECT_EQ(Press(*panel->playButtonSingle), std::tuple(ItemType::gem, 300, 1));
    EXPECT_EQ(Press(*panel->playButtonMulti), std::nullopt) << "599 is below twice 300";
    SetBalance(0, 600);
    // The result is not initialised again: the screen that is already open picks up the new
    // balance within this frame.
    h.StepFrames(1);
    // A cuttable multi is not cut here: the multi offers what the player can pay.
    EXPECT_EQ(Press(*panel->playButtonMulti), std::tuple(ItemType::gem, 3000, 10));
    EXPECT_EQ(panel->playButtonMulti->priceText->GetViewText(), "G3,000");

    // A single paid in an item no draw can be paid with: shown, but not pressable.
    res.gachaData->paymentSingle->itemType = ItemType::none;
    auto* odd = Chara(res);
    Show(*odd);
    auto* oddSingle = odd->ActivePanel()->playButtonSingle.Get();
    EXPECT_TRUE(oddSingle->Owner().ActiveSelf());
    // The button stays visible, so the state to check is whether it takes a press, not whether it
    // is active.
    EXPECT_FALSE(oddSingle->button->IsInteractable());
    EXPECT_EQ(oddSingle->priceText->GetViewText(), "");
}

// The ticket method costs 1 a draw, so ten draws need 10. With 9 held the single still takes a
// ticket while the multi falls back to 3,000 gems, and a fixed rare group keeps the multi on gems
// even with 10 held.
TEST_F(GachaResultTest, ScenePlayAgainPaysWithTicketsWhenEnoughAreHeld) {
    struct Case {
        int tickets;
        bool fixedRare;
        std::tuple<ItemType, int, int> single, multi;
    };
    const auto gems10 = std::tuple(ItemType::gem, 3000, 10);
    for (const Case& c :
         {Case{10, false, {ItemType::gacha_ticket, 1, 1}, {ItemType::gacha_ticket, 10, 10}},
          Case{9, false, {ItemType::gacha_ticket, 1, 1}, gems10},
          Case{10, true, {ItemType::gacha_ticket, 1, 1}, gems10},
          Case{0, false, {ItemType::gem, 300, 1}, gems10}}) {
        SCOPED_TRACE(testing::Message() << c.tickets << (c.fixedRare ? " fixed rare" : ""));
        // Covers the 3,000 of the multi, so no case loses its gem button for lack of gems and the
        // tickets alone make the difference.
        SetBalance(0, 5000);
        // The holdings are in place before the screen is made, because the result is initialised
        // with them.
        HoldTickets(c.tickets);
        Protocol::GachaLotteryResponse res;
        // Three default cards are enough here: they select the multi panel, and their contents are
        // not looked at.
        res.sceneCardList.emplace(3);
        res.gachaData = Gacha(Protocol::Data::GachaType::scene);
        res.gachaData->hasFixedRareGroup = c.fixedRare;
        auto* result = Scene(res);
        Show(*result);
        auto* panel = result->ActivePanel();
        EXPECT_EQ(Press(*panel->playButtonSingle), c.single);
        EXPECT_EQ(Press(*panel->playButtonMulti), c.multi);
        engine::SceneObject::Destroy(&result->Owner());
        h.StepFrames(1);
    }
}

// A won ticket takes precedence over the count: both winning cases also have 3 left to go and
// still show the win. The line with the move button replaces the plain one when there is a gacha
// to play with the ticket; with neither a win nor a count, both lines are hidden.
TEST_F(GachaResultTest, TheSceneTicketLineTellsWhatTheDrawWonOrWhatIsLeftToWin) {
    struct Case {
        const char* name;
        int won;
        std::string playable;
        int countToGetTicket;
        // Which of the two ticket panels is expected to be active; no case expects both.
        bool plain, withMove;
        std::string text;
    };
    for (const Case& c :
         {Case{"won, playable elsewhere", 1, "gacha_t", 3, false, true, "won 1, go"},
          Case{"won, nowhere to play", 2, "", 3, true, false, "won 2"},
          Case{"none won, counting", 0, "", 3, true, false, "3 to go"},
          Case{"none won, no count", 0, "", 0, false, false, ""}}) {
        SCOPED_TRACE(c.name);
        Protocol::GachaLotteryResponse res;
        res.sceneCardList.emplace(2);
        res.gachaData = Gacha(Protocol::Data::GachaType::scene);
        res.gachaData->rewardTicketId = "ticket_x";
        res.gachaData->countToGetTicket = c.countToGetTicket;
        // The flag and the ticket's data are set from the same number, so the answer never claims
        // a win without saying how much.
        res.isGotGachaTicket = c.won > 0;
        if (c.won > 0) {
            res.gotGachaTicket.emplace();
            res.gotGachaTicket->itemId = "ticket_x";
            res.gotGachaTicket->gotQty = c.won;
        }
        res.playableGachaIdByAcquiredTicket = c.playable;
        auto* result = Scene(res);
        Show(*result);
        auto* panel = static_cast<UISceneGachaResultPanel*>(result->ActivePanel());
        EXPECT_EQ(panel->ticketCountPanel->Owner().ActiveSelf(), c.plain);
        EXPECT_EQ(panel->ticketCountPanelWithMoveGachaButton->Owner().ActiveSelf(), c.withMove);
        // Falls to the plain panel when neither is expected, but its text is then left unchecked.
        auto* shown = c.withMove ? panel->ticketCountPanelWithMoveGachaButton.Get()
                                 : panel->ticketCountPanel.Get();
        if (c.plain || c.withMove) {
            EXPECT_EQ(shown->ticketCountText->GetViewText(), c.text);
        }
        if (c.withMove) {
            moves.clear();
            Tap(shown->moveGachaButton->Owner());
            // The callback gets gacha_t, the gacha where the ticket can be played, not gacha_x,
            // the one just drawn.
            EXPECT_EQ(moves, std::vector<std::string>{"gacha_t"});
        }
        engine::SceneObject::Destroy(&result->Owner());
        h.StepFrames(1);
    }
}

// The marks exclude one another: a rank-up hides the experience mark even though isExpUp is set,
// and the top rank replaces the normal star and its number.
TEST_F(GachaResultTest, ASceneCardsMarksSayWhatItBecame) {
    // A copy that ranked up to the top: the top star without a number, no experience mark.
    Protocol::GachaLotteryResponse res;
    res.sceneCardList.emplace(1);
    auto& card = res.sceneCardList->front();
    card.cardId = "sc_1";
    card.rarity = 5;
    card.skillRank = 7;
    // All three flags are true, so a hidden experience mark below is the work of the rank-up and
    // not of missing data.
    card.isExpUp = card.isRankUp = card.isRankMax = true;
    auto* single = Scene(res);
    Show(*single);
    // A draw of one card uses the single panel, whose large card is cardImage; the icons are
    // looked at in the second screen.
    auto* image = static_cast<UISceneGachaResultPanel*>(single->ActivePanel())->cardImage.Get();
    EXPECT_TRUE(image->cardRankBlock->ActiveSelf());
    EXPECT_TRUE(image->maxRankStarImage->Owner().ActiveSelf());
    EXPECT_FALSE(image->normalStarImage->Owner().ActiveSelf());
    EXPECT_FALSE(image->rankText->Owner().ActiveSelf());
    EXPECT_FALSE(image->expUpImage->Owner().ActiveSelf());
    EXPECT_FALSE(image->newImage->Owner().ActiveSelf());
    // The point is worked out while the image is at hand and sampled after the frame below has
    // been drawn.
    const engine::Vec2 star = ScreenPoint(image->maxRankStarImage->Owner());
    {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // Ownership passes to the render system in the next line, so this plain pointer is for use
        // inside the block only.
        engine::SoftwareBackend* shot = owned.get();
        engine::RenderSystem render(h.GetRuntime(), std::move(owned));
        // The backend has no picture of the screen until a frame has been stepped with the render
        // system in place.
        h.StepFrames(1);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_gacha_scene_rank_up.png");
        const engine::Color c = shot->PixelAt(static_cast<int>(star.x), static_cast<int>(star.y));
        EXPECT_NEAR(c.r, 0.95f, 0.03f) << "the top rank's own star";
        EXPECT_NEAR(c.g, 0.25f, 0.03f);
    }

    // Icons: a rank below the top shows its rank picture; a wildcard of none shows nothing;
    // experience shows where no rank was reached.
    const Protocol::Data::GachaSceneCardData top = card;
    // Adds two copies of the top card to the one already there. The resize may move the storage
    // and leave the reference card dangling, so the lines below go through the list by index.
    res.sceneCardList->resize(3, top);
    (*res.sceneCardList)[0].isRankMax = false;
    (*res.sceneCardList)[0].skillRank = 3;
    (*res.sceneCardList)[1].isRankUp = false;
    (*res.sceneCardList)[1].isNew = true;
    (*res.sceneCardList)[1].gotWildcard.emplace();
    (*res.sceneCardList)[1].gotWildcard->gotQty = 0;
    auto* multi = Scene(res);
    Show(*multi);
    const auto& icons = static_cast<UISceneGachaResultPanel*>(multi->ActivePanel())->cardIconList;
    // The first card is still ranked up but no longer at the top, with rank 3, so its icon takes
    // the picture at index 3 and hides the experience mark.
    EXPECT_TRUE(icons[0]->rankUpImage->Owner().ActiveSelf());
    EXPECT_EQ(icons[0]->rankUpImage->GetSprite(), icons[0]->skillRankSprite[3]);
    EXPECT_FALSE(icons[0]->expUpImage->Owner().ActiveSelf());
    EXPECT_FALSE(icons[1]->rankUpImage->Owner().ActiveSelf());
    // The second card has isRankUp cleared while isExpUp is kept from the copy, which is what
    // brings the experience mark out.
    EXPECT_TRUE(icons[1]->expUpImage->Owner().ActiveSelf());
    EXPECT_TRUE(icons[1]->newImage->Owner().ActiveSelf());
    // The wildcard is present with a quantity of 0, so having one is not enough: the mark depends
    // on the quantity.
    EXPECT_FALSE(icons[1]->wildTicketImage->Owner().ActiveSelf());
    // Ranks below the first picture or past the end of the list give null instead of an index out
    // of range.
    EXPECT_EQ(icons[0]->getSkillRankSprite(0), nullptr);
    EXPECT_EQ(icons[0]->getSkillRankSprite(99), nullptr);
}

// The first and third cards unlock the same icon, so the popup must list it once. It exists,
// hidden, as soon as the result is initialised, and opens between one and two seconds after the
// screen is shown.
TEST_F(GachaResultTest, ProfileIconsUnlockedTwiceAreListedOnceAfterTheDelay) {
    Protocol::GachaLotteryResponse res;
    res.charaCardList = CharaCards(3);
    for (std::size_t i : {0u, 2u}) {
        auto& card = (*res.charaCardList)[i];
        card.isGotProfileIcon = true;
        card.gotProfileIcon.emplace();
        card.gotProfileIcon->itemId = "icon_1";
    }
    auto* result = Chara(res);
    auto* popup = result->ProfileIconPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    std::size_t listed = 0;
    for (std::size_t i = 0; i < popup->iconContent->ChildCount(); ++i) {
        // An inactive child is not a listed icon, so children are counted by their active state
        // and not by ChildCount alone.
        listed += popup->iconContent->Child(i)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(listed, 1u);
    result->Owner().SetActive(true);
    h.StepFrames(kSecond);
    EXPECT_FALSE(popup->Owner().ActiveSelf()) << "the cards and the delay come first";
    // The touch block is still held while the popup is pending, so the player cannot press
    // anything in the gap; it is released by the time the popup is up.
    EXPECT_EQ(stopper->StopCount(), 1);
    h.StepFrames(kSecond);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_EQ(stopper->StopCount(), 0);
    Tap(popup->closeButton->Owner());
    // The popup is asked for anew, since the pointer taken earlier must not be used once the popup
    // has been closed.
    EXPECT_FALSE(result->ProfileIconPopup()) << "closed for good";
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::Result
