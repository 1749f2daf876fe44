// The main view's panels as the controller builds them from a "gacha/list" answer: which play
// buttons each type's panel shows for the player's holdings, their texts and layout, and what
// a tap at a button's screen point offers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/GachaController.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "Scenes/Gacha/UI/OwnItemHeader.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/gacha/GachaMainOnScreen.h"

namespace Zavel::Scenes::Gacha::UI {
namespace {

using gacha_test::Method;
using Zavel::Common::Network::Http::Protocol::GachaListResponse;
using Zavel::Common::Network::Http::Protocol::Data::GachaData;
using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentType;
using Zavel::Common::Network::Http::Protocol::Data::GachaType;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::UserItem;

// One gacha and the player's tickets of "gacha_ticket_01".
GachaListResponse Listing(const GachaData& gacha, int tickets) {
    // Both the list and the item map are optional and are made present here. With 0 tickets the
    // map still has an entry, with a quantity of 0, so "none held" is tested as a zero and not as
    // an absent item.
    GachaListResponse answer;
    answer.gachaList.emplace().push_back(gacha);
    UserItem held;
    held.itemId = "gacha_ticket_01";
    held.qty = tickets;
    answer.itemMap.emplace().Set(held.itemId, held);
    return answer;
}

// A button as the player sees it: hidden, or its draw text and price (or why it is off).
std::string Seen(const GachaPlayButton& button) {
    // Looks at the whole hierarchy, so a button on a hidden panel also counts as hidden, even if
    // its own object is active.
    if (!button.Owner().ActiveInHierarchy()) {
        return "-";
    }
    // Both must hold: the button refuses taps and its reason is visible. A button that is merely
    // off, with no reason shown, still reports its draw text and price.
    if (!button.button->IsInteractable() && button.disableText->Owner().ActiveSelf()) {
        return "off:" + button.disableText->GetViewText();
    }
    return button.drawText->GetViewText() + "/" + button.priceText->GetViewText();
}

// Puts one gacha at a time on screen: Show closes the last view and opens the next, and TapFor
// works on the buttons of the view now shown.
struct GachaPanelTest : gacha_test::GachaMainOnScreen {
    GachaPanelTest() {
        // The expected strings in the cases are these formats filled in: {0:#,0} groups thousands,
        // so 3000 gems read ジェム3,000. The messages go into the shared master, and must be there
        // before a view is built from them.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_gacha_name_0001", "キャラガチャ"},
            {"G_gacha_name_0002", "シーンガチャ"},
            {"G_gacha_common_button_play", "{0}回引く"},
            {"G_gacha_common_button_play_daily_gacha", "1日1回引く"},
            {"G_gacha_common_button_daily_disable", "本日分は引きました"},
            {"G_gacha_common_button_free", "無料"},
            {"G_gacha_common_button_gem_count_fmt", "ジェム{0:#,0}"},
            {"G_gacha_common_button_coin_count_fmt", "コイン{0:#,0}"},
            {"G_gacha_common_button_gacha_ticket_fmt", "チケット{0}枚"},
            {"G_gacha_main_count_to_get_ticket", "あと{0}回でチケット獲得"},
            {"G_gacha_main_dlg_confirm_play_gacha", "{0}を{1}回引きますか？\n{2}{3}"},
            {"G_gacha_main_dlg_ticket_unit", "チケット{0}枚"},
            {"G_gacha_main_dlg_gem_unit", "ジェム{0:#,0}個"},
            {"G_gacha_main_header_paid_gem", "有償"},
            {"G_gacha_main_header_free_gem", "無償"},
        });
    }
    // The reference returned is good only until the next Show or Close, which destroys the view.
    // The gacha's own type is opened, so its panel is the one on screen.
    UIGachaMainView& Show(const GachaData& gacha, int tickets) {
        Close();
        UIGachaMainView& view = Open(Listing(gacha, tickets), gacha.type);
        h.StepFrames(2);  // the layout follows the buttons shown
        shown = &view;
        return view;
    }
    // Each case starts from a scene of its own.
    void Close() {
        // Nothing is open before the first Show, and a second Close in a row does nothing.
        if (shown) {
            // Two objects have to go. The view sits under MainParent on the screen canvas, while
            // the controller is on an object of its own outside it; left alive, the old controller
            // could be the one found by the next search.
            engine::SceneObject::Destroy(shown->Owner().Parent());
            engine::SceneObject::Destroy(
                &engine::SceneObject::FindFirstActive<GachaController>()->Owner());
            h.StepFrames(1);
            shown = nullptr;
        }
    }
    // A tap at the button's screen point: the confirmation's text, or none when nothing opened.
    std::optional<std::string> TapFor(const GachaPlayButton& button) {
        // A real tap at the screen point, not a direct call of the handler, so a button that is
        // covered or off gives no dialog.
        h.Tap(0, ScreenPoint(button.button->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames);
        // Takes the newest dialog as the answer to this tap. That holds only if none was open
        // before, which is why the dialog is closed again below.
        auto* dialog = framework_test::NewestSystemDialog();
        if (!dialog) {
            return std::nullopt;
        }
        // Copied before the closing tap, since the dialog may not outlive it.
        std::string text = dialog->textBody->GetViewText();
        // Dismisses the dialog by its bottom left button and gives it twice the usual frames, so
        // the next TapFor starts with a clear screen.
        h.Tap(0, chrome_test::CentreOf(dialog->buttonBottomLeft->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames * 2);
        return text;
    }

    // Null while nothing is open. Close resets it, as the view it points to is destroyed there.
    UIGachaMainView* shown = nullptr;
};

// The daily argument has three states: nullopt for a gacha without a daily draw, true for one
// still to be taken and false for one already taken. A singlePrice of 0 makes the single draw
// free.
GachaData CharaGacha(int singlePrice, bool ticket, std::optional<bool> daily, bool canRetail) {
    GachaData gacha;
    gacha.gachaId = "gacha_0001";
    gacha.name = "G_gacha_name_0001";
    gacha.type = GachaType::character;
    gacha.paymentSingle =
        Method(GachaPaymentType::single, ItemType::gem, "gem_free", singlePrice, 1);
    gacha.paymentMulti = Method(GachaPaymentType::multi, ItemType::gem, "gem_free", 3000, 10);
    if (ticket) {
        gacha.paymentTicket =
            Method(GachaPaymentType::ticket, ItemType::gacha_ticket, "gacha_ticket_01", 1, 1);
    }
    // Asks whether a daily was given, not whether it is true. A taken daily, false, still gets its
    // payment method and is then marked as not enabled.
    if (daily) {
        gacha.paymentDaily = Method(GachaPaymentType::daily, ItemType::gem, "gem_free", 50, 1);
        gacha.paymentDaily->isEnable = *daily;
    }
    gacha.canRetail = canRetail;
    return gacha;
}

// Runs the chara panel through holdings that give one, two and three buttons, checking texts first
// and then the widths and places the layout chose.
TEST_F(GachaPanelTest, TheCharaPanelShowsItsButtonsByHoldingsAndLaysThemOutByCount) {
    struct Case {
        const char* what;
        GachaData gacha;
        int gems;
        std::string single, multi, daily;
        float width;  // of every button, from the layout for the count shown
    };
    // The multi depends on how many single prices the gems cover. 300 / 300 is 1, so no multi. 600
    // / 300 is 2, which brings up the whole multi at 3,000, although 600 does not pay for it; with
    // canRetail it is cut to 2 draws for 600. 5000 covers 16, more than the 10 of a full multi. A
    // price of 0 gives nothing to measure by, so no multi appears.
    const std::vector<Case> cases = {
        {"one single price held: no multi", CharaGacha(300, false, std::nullopt, false), 300,
         "1回引く/ジェム300", "-", "-", 300},
        {"two single prices: the whole multi", CharaGacha(300, false, std::nullopt, false), 600,
         "1回引く/ジェム300", "10回引く/ジェム3,000", "-", 270},
        {"two single prices of a cut multi", CharaGacha(300, false, std::nullopt, true), 600,
         "1回引く/ジェム300", "2回引く/ジェム600", "-", 270},
        {"tickets pay the single; the daily", CharaGacha(300, true, true, false), 5000,
         "1回引く/チケット1枚", "10回引く/ジェム3,000", "1日1回引く/ジェム50", 190},
        {"a taken daily says so and keeps its place", CharaGacha(300, false, false, false), 5000,
         "1回引く/ジェム300", "10回引く/ジェム3,000", "off:本日分は引きました", 190},
        {"a free single measures no multi", CharaGacha(0, false, std::nullopt, false), 5000,
         "1回引く/無料", "-", "-", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument is coins and the second gems. It is set before Show so that the panel
        // is built from this balance.
        SetBalance(0, c.gems);
        // Every case holds 3 tickets, but only the gacha with a ticket method turns them into its
        // single's price.
        UIGachaMainView& view = Show(c.gacha, 3);
        const UICharaGachaPanel& panel = *view.charaPanel;
        EXPECT_EQ(Seen(*panel.playButtonSingle), c.single);
        EXPECT_EQ(Seen(*panel.playButtonMulti), c.multi);
        EXPECT_EQ(Seen(*panel.playButtonDaily), c.daily);
        // Far to the left of any screen point, so the first visible button passes the overlap
        // check.
        float right = -1e9f;
        for (const GachaPlayButton* button :
             {panel.playButtonSingle.Get(), panel.playButtonMulti.Get(),
              panel.playButtonDaily.Get()}) {
            // Hidden buttons take no room and are left out. A taken daily is off but still active,
            // so it is measured too, and it keeps the width at the 190 of three buttons.
            if (!button->Owner().ActiveInHierarchy()) {
                continue;
            }
            const auto& rect = engine::RectTransform::Of(button->Owner());
            EXPECT_FLOAT_EQ(rect.SizeDelta().x, c.width);
            // Side by side, left to right, none over another.
            const float x = ScreenPoint(button->Owner()).x;
            // The button's left edge must lie beyond the right edge of the one before, with one
            // point of slack for rounding. At width 190 and centre 400 the left edge is 305, so
            // the previous button may reach to just under 306.
            EXPECT_GT(x - c.width / 2 + 1, right);
            right = x + c.width / 2;
        }
    }
}

// With 3 tickets and 5000 gems every payment is affordable, so a dialog that names the wrong item
// or does not open cannot be put down to a shortage.
TEST_F(GachaPanelTest, ACharaButtonsTapOffersItsOwnPaymentAndATakenDailyOffersNothing) {
    SetBalance(0, 5000);
    UIGachaMainView& view = Show(CharaGacha(300, true, false, false), 3);
    const UICharaGachaPanel& panel = *view.charaPanel;
    const auto single = TapFor(*panel.playButtonSingle);
    ASSERT_TRUE(single);
    // Searches for parts, since the full text also carries the gacha's name. The counts cannot be
    // mixed up: "1回" does not occur in "10回".
    EXPECT_NE(single->find("1回"), std::string::npos) << *single;
    EXPECT_NE(single->find("チケット1枚"), std::string::npos) << *single;
    const auto multi = TapFor(*panel.playButtonMulti);
    ASSERT_TRUE(multi);
    EXPECT_NE(multi->find("10回"), std::string::npos) << *multi;
    EXPECT_NE(multi->find("ジェム3,000"), std::string::npos) << *multi;
    // The daily is present but already taken, so the tap must leave no dialog at all.
    EXPECT_EQ(TapFor(*panel.playButtonDaily), std::nullopt);
}

// Without coins only the ticket method is left, which makes a pure ticket gacha. A
// countToGetTicket of -1 stands for no count line, while 0 is a real count and is shown.
GachaData SceneGacha(bool coins, int countToGetTicket, bool fixedRare) {
    GachaData gacha;
    gacha.gachaId = "gacha_0002";
    gacha.name = "G_gacha_name_0002";
    gacha.type = GachaType::scene;
    if (coins) {
        gacha.paymentSingle =
            Method(GachaPaymentType::single, ItemType::coin, "coin_free", 1000, 1);
        gacha.paymentMulti =
            Method(GachaPaymentType::multi, ItemType::coin, "coin_free", 10000, 10);
    }
    gacha.paymentTicket =
        Method(GachaPaymentType::ticket, ItemType::gacha_ticket, "gacha_ticket_01", 1, 1);
    // One argument sets both flags, so these cases always see the fixed rare group and its balloon
    // together.
    gacha.hasFixedRareGroup = fixedRare;
    gacha.isShowFixedRareBalloon = fixedRare;
    gacha.rewardTicketId = "gacha_ticket_01";
    gacha.countToGetTicket = countToGetTicket;
    return gacha;
}

// Checks for each draw count whether tickets replace the listed price, along with the balloon and
// the line that counts down to the next ticket.
TEST_F(GachaPanelTest, TheScenePanelPaysInTicketsWhenTheyCoverTheDrawsButNeverAFixedRareMulti) {
    struct Case {
        const char* what;
        GachaData gacha;
        int tickets;
        std::string single, multi;
        bool balloon;
        std::string ticketLine;  // "-" when hidden
    };
    // At one ticket a draw, 1 ticket pays the single but not the 10 draws of the multi, which
    // stays at 10,000 coins, while 10 tickets pay either. With a fixed rare group the same 10
    // tickets leave the multi in coins. A pure ticket gacha has no coin price to fall back on, so
    // without tickets both buttons vanish.
    const std::vector<Case> cases = {
        {"tickets for a single, not the multi", SceneGacha(true, 10, false), 1,
         "1回引く/チケット1枚", "10回引く/コイン10,000", false, "あと10回でチケット獲得"},
        {"tickets for the whole multi", SceneGacha(true, 10, false), 10, "1回引く/チケット1枚",
         "10回引く/チケット10枚", false, "あと10回でチケット獲得"},
        {"a fixed-rare multi keeps its own price", SceneGacha(true, 10, true), 10,
         "1回引く/チケット1枚", "10回引く/コイン10,000", true, "あと10回でチケット獲得"},
        {"no tickets; a count of 0 still shows", SceneGacha(true, 0, false), 0,
         "1回引く/コイン1,000", "10回引く/コイン10,000", false, "あと0回でチケット獲得"},
        {"a count of -1 hides the line", SceneGacha(true, -1, false), 0, "1回引く/コイン1,000",
         "10回引く/コイン10,000", false, "-"},
        {"a ticket gacha without tickets offers nothing", SceneGacha(false, -1, false), 0, "-", "-",
         false, "-"},
        {"a ticket gacha with one", SceneGacha(false, -1, false), 1, "1回引く/チケット1枚", "-",
         false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 20000 coins cover the single at 1,000 and the multi at 10,000, so what changes between
        // the cases comes from the tickets and the gacha, never from a lack of coins.
        SetBalance(20000, 0);
        UIGachaMainView& view = Show(c.gacha, c.tickets);
        const UISceneGachaPanel& panel = *view.scenePanel;
        EXPECT_EQ(Seen(*panel.playButtonSingle), c.single);
        EXPECT_EQ(Seen(*panel.playButtonMulti), c.multi);
        EXPECT_EQ(panel.fixedRareCardPopup->ActiveInHierarchy(), c.balloon);
        const auto& line = *panel.ticketCountPanel;
        EXPECT_EQ(line.Owner().ActiveInHierarchy() ? line.ticketCountText->GetViewText() : "-",
                  c.ticketLine);
    }
}

// The multi's own method asks for 10,000 coins, and the 10 tickets take its place. The dialog has
// to name the payment shown on the button, not the one listed in the answer.
TEST_F(GachaPanelTest, ASceneMultiPaidInTicketsIsConfirmedAsTickets) {
    SetBalance(20000, 0);
    UIGachaMainView& view = Show(SceneGacha(true, 10, false), 10);
    const UISceneGachaPanel& panel = *view.scenePanel;
    const auto multi = TapFor(*panel.playButtonMulti);
    ASSERT_TRUE(multi);
    EXPECT_NE(multi->find("10回"), std::string::npos) << *multi;
    EXPECT_NE(multi->find("チケット10枚"), std::string::npos) << *multi;
}

// The ticket block must appear both for a gacha with a ticket method and for one whose single is
// itself priced in tickets, and stay hidden when neither applies.
TEST_F(GachaPanelTest, TheHeaderShowsBothGemsAndTheTicketsTheSelectedGachaTakes) {
    struct Case {
        const char* what;
        GachaData gacha;
        std::string tickets;  // "-" when the block is hidden
    };
    GachaData noTicket = CharaGacha(300, false, std::nullopt, false);
    GachaData singleInTickets = SceneGacha(false, -1, false);
    // Moves the ticket payment into the single's slot. The copy must come before the reset, or the
    // single would be left empty too. What remains is a gacha that takes tickets without having a
    // ticket method.
    singleInTickets.paymentSingle = singleInTickets.paymentTicket;
    singleInTickets.paymentTicket.reset();
    const std::vector<Case> cases = {
        {"a ticket method", CharaGacha(300, true, std::nullopt, false), "3"},
        {"a single paid in tickets", singleInTickets, "3"},
        {"no ticket", noTicket, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBalance(0, 5000);
        UIGachaMainView& view = Show(c.gacha, 3);
        const OwnItemHeader& header = *view.ownItemHeader;
        EXPECT_EQ(header.paidText->GetViewText(), "有償");
        // The balance set by the fixture counts as free gems, so the paid side reads 0.
        EXPECT_EQ(header.paidGemText->GetViewText(), "0");
        EXPECT_EQ(header.freeText->GetViewText(), "無償");
        // The header writes plain digits, 5000, unlike the buttons, which group thousands.
        EXPECT_EQ(header.freeGemText->GetViewText(), "5000");
        EXPECT_EQ(header.ticketBlock->ActiveSelf() ? header.ticketText->GetViewText() : "-",
                  c.tickets);
    }
    // The gems follow the balance, as after a purchase from the shortfall dialog.
    SetBalance(0, 12345);
    // No new Show here: the view of the last case stays open and must pick up the new balance by
    // itself within one frame.
    h.StepFrames(1);
    EXPECT_EQ(shown->ownItemHeader->freeGemText->GetViewText(), "12345");
}

// The picture beside a button's price: its sprite's name, the template's own paid-gem mark,
// none, or "-" for a hidden button.
std::string IconOf(const GachaPlayButton& button) {
    // Tells apart five outcomes, so a hidden button, a hidden icon and a visible icon without a
    // sprite are not taken for one another.
    if (!button.Owner().ActiveInHierarchy()) {
        return "-";
    }
    if (!button.itemIconImage->Owner().ActiveSelf()) {
        return "none";
    }
    const auto& sprite = button.itemIconImage->GetSprite();
    // Compared as the same sprite, not by name, and before the name is read, because this mark
    // belongs to the button's template and is not one of the loaded item pictures.
    if (sprite == button.paidGemIconSprite) {
        return "paid gem mark";
    }
    return sprite ? sprite->name : "blank";
}

TEST_F(GachaPanelTest, EachPriceShowsThePayingItemsIconButAFreeDrawOrPaidCoinsNone) {
    // Gives each of the four currencies its own id, so that free and paid coins or gems can be
    // told apart by the item id of a payment.
    Zavel::Common::Network::Http::Protocol::Data::DisplayItemDatas items;
    items.fuboCurrency.coin.free.itemId = "coin_free";
    items.fuboCurrency.coin.paid.itemId = "coin_paid";
    items.fuboCurrency.gem.free.itemId = "gem_free";
    items.fuboCurrency.gem.paid.itemId = "gem_paid";
    Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
    // The manager is shared between tests. Dropping it makes the pictures of this test come from
    // its own loads and not from what an earlier one cached.
    SpriteCache::GachaSpriteManager::Destroy();
    SetBalance(20000, 5000);
    GachaData chara = CharaGacha(300, true, true, false);
    // CharaGacha prices the daily in free gems; this turns it into paid gems, the one payment here
    // that should show the template's own mark.
    chara.paymentDaily->itemId = "gem_paid";
    // Built by hand because SceneGacha always adds a ticket method, and the 3 tickets held would
    // then pay for the single and hide the coin icon under test.
    GachaData scene;
    scene.gachaId = "gacha_0002";
    scene.name = "G_gacha_name_0002";
    scene.type = GachaType::scene;
    scene.paymentSingle = Method(GachaPaymentType::single, ItemType::coin, "coin_free", 1000, 1);
    scene.paymentMulti = Method(GachaPaymentType::multi, ItemType::coin, "coin_paid", 9000, 10);
    // A copy of the scene gacha with only the single's price set to 0. Its multi still asks for
    // paid coins, so both buttons end up without an icon, each for its own reason.
    GachaData free = scene;
    free.paymentSingle->itemQty = 0;
    struct Case {
        const char* what;
        GachaData gacha;
        std::string single, multi;
        std::string daily = "-";
    };
    const Case cases[] = {
        {"tickets, free gems and paid gems", chara, "Ids/Item/gacha_ticket_01_S",
         "Ids/Item/gem_free_S", "paid gem mark"},
        {"free coins, and paid coins without a picture", scene, "Ids/Item/coin_free_S", "none"},
        {"a free draw", free, "none", "none"},
    };
    for (const Case& c : cases) {
        UIGachaMainView& view = Show(c.gacha, 3);
        // Open has already released the loads for the view itself. This second release hands over
        // pictures asked for after that, and the frame after it lets them reach the buttons.
        loads->ReleaseAll();
        h.StepFrames(1);
        // The two panels are different classes, so one branch is cast to the shared base to give
        // the conditional a single type.
        UIGachaPanelBase& panel = c.gacha.type == GachaType::character
                                      ? static_cast<UIGachaPanelBase&>(*view.charaPanel)
                                      : *view.scenePanel;
        EXPECT_EQ(IconOf(*panel.playButtonSingle), c.single) << c.what;
        EXPECT_EQ(IconOf(*panel.playButtonMulti), c.multi) << c.what;
        // The daily button exists only on the chara panel. For a scene gacha that panel is hidden,
        // so its button must read as "-".
        EXPECT_EQ(IconOf(*view.charaPanel->playButtonDaily),
                  c.gacha.type == GachaType::character ? c.daily : std::string("-"))
            << c.what;
    }
    // The free draw was the last case, so its view is still open: the button without an icon must
    // say that it is free.
    EXPECT_EQ(shown->scenePanel->playButtonSingle->priceText->GetViewText(), "無料");
    // The view goes before the item data it was built from. The data sits in a shared manager and
    // would otherwise carry over into later tests.
    Close();
    Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(std::nullopt);
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::UI
