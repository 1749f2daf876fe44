// What the level-cap unlock asks before anything is sent: a card at its highest level or whose
// cap cannot rise is told so in an OK dialog; otherwise the confirmation names the price, both
// caps and the coins before and after (negative when short: the check comes on OK).
#include <gtest/gtest.h>

#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardLevelUnlockConfirmDialog.h"
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/bundle_shelf.h"

namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Scenes::Common::CharaCard::CharaCardLevelUnlockConfirmDialog;
using Zavel::Scenes::Common::CharaCard::UICharaCardLevelUnlockConfirm;
using Zavel::Scenes::Common::DeckEdit::GrowthConfirmDialog;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;

struct LevelUnlockConfirmTest : chrome_test::ChromeFixture {
    // Serves the templates that the constructor shelves. It is a fixture member, so they stay
    // available for the whole test.
    Zavel::TestSupport::BundleShelf shelf;

    LevelUnlockConfirmTest() {
        for (const auto item :
             {AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog,
              AssetBundleItem::
                  Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm,
              AssetBundleItem::
                  Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter}) {
            ShelveTemplate(shelf, Zavel::Scenes::Common::Dialog::AssetPath(item));
        }
        // 900 coins against the price of 1000 used below makes the confirmation's "after" figure
        // negative.
        SetBalance(900, 0);
        // Each key gets its own short text, so an assertion on the text also proves which message
        // was picked. The {0} patterns show where a price or a level is put in: "price {0}" with
        // 1000 reads "price 1000".
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_deckEdit_levelup_dialog_0001", "max"},
             {"G_cardenhance_msg_limitLevelMaxOfRank", "rank max"},
             {"G_deckEdit_levelup_title_0003", "title"},
             {"G_deckEdit_levelup_message_0002", "price {0}"},
             {"G_characard_level_unlock_before", "cap {0}"},
             {"G_cardenhance_text_after_withArrow", "-> {0}"},
             {"G_deckEdit_levelup_guide_0002", "guide"}});
    }
    // Gives the newest open dialog, or null when none is open. The test calls it on both sides of
    // Create to tell a new dialog from one that was already there.
    static engine::Component* Top() {
        const auto& dialogs =
            Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr : dialogs.back().Dialog.Get();
    }
};

TEST_F(LevelUnlockConfirmTest, TheCardsStateChoosesTheDialog) {
    struct Case {
        const char* name;
        int current;
        int max;
        bool isUnlockable;
        // The OK dialog's text; null: the confirmation.
        const char* told;
    };
    // The first case has both reasons to differ: the level equals the maximum while isUnlockable
    // is true, and "max" must win. The second is below 60 but cannot be lifted. The third passes
    // both conditions and reaches the confirmation even though the coins fall short.
    for (const Case& c : {Case{"level 60 of 60, even when liftable", 60, 60, true, "max"},
                          Case{"the rank's last cap", 40, 60, false, "rank max"},
                          Case{"liftable, 900 coins for 1000", 40, 60, true, nullptr}}) {
        SCOPED_TRACE(c.name);
        CharaCardLevelUnlockConfirmDialog::DetailData detail;
        // userInfo, cardLevel and levelUnlockInfo are optionals that start empty, so each is
        // emplaced before its fields are written.
        auto& user = detail.userInfo.emplace();
        user.charaId = "chara001";
        user.charaCardId = "chara_card_001_01";
        user.cardLevel.emplace();
        user.cardLevel->current = c.current;
        user.cardLevel->limit = 40;
        user.cardLevel->max = c.max;
        auto& unlock = user.levelUnlockInfo.emplace();
        unlock.currentLimitLevel = 40;
        unlock.nextLimitLevel = 50;
        unlock.unlockPriceCoinQty = 1000;
        unlock.isUnlockable = c.isUnlockable;
        // The loop does not close the dialogs it opens, so from the second case on an older one
        // may still be on top. Comparing with this pointer keeps a case from passing on its
        // predecessor's dialog.
        engine::Component* before = Top();
        CharaCardLevelUnlockConfirmDialog::Create(detail, nullptr);
        h.StepFrames(2);
        engine::Component* top = Top();
        ASSERT_NE(top, nullptr);
        ASSERT_NE(top, before);
        if (c.told) {
            // The cast yields null for another dialog type, so a wrong choice stops at the
            // assertion before textBody is read.
            auto* dialog = dynamic_cast<ButtonReplaceDialog*>(top);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->textBody->GetViewText(), c.told);
            EXPECT_TRUE(dialog->buttonBottomCenter->Owner().ActiveSelf()) << "OK";
            // The remaining checks apply to the confirmation only.
            continue;
        }
        auto* confirm = dynamic_cast<GrowthConfirmDialog*>(top);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->titelText->GetViewText(), "title");
        EXPECT_EQ(confirm->topText->GetViewText(), "price 1000");
        EXPECT_EQ(confirm->bottomText->GetViewText(), "guide");
        auto* content = confirm->Owner().GetComponentInChildren<UICharaCardLevelUnlockConfirm>();
        ASSERT_NE(content, nullptr);
        // The caps come from levelUnlockInfo, 40 to 50, and not from the card's maximum of 60.
        EXPECT_EQ(content->beforeAfterText->beforeText->GetViewText(), "cap 40");
        EXPECT_EQ(content->beforeAfterText->afterText->GetViewText(), "-> 50");
        EXPECT_EQ(content->beforeAfterText->afterText->GetColor(),
                  Zavel::Scenes::Common::Icon::UIBeforeAfterText::ColorAfterChange);
        auto* coins =
            content->coinQtyArea
                ->GetComponentInChildren<Zavel::Scenes::Common::Icon::UIItemQtyBeforeAfter>();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->beforeAfterText->beforeText->GetViewText(), "900");
        // 900 - 1000 = -100: the shortfall is displayed as it is, neither clamped to zero nor
        // turned into a refusal at this point.
        EXPECT_EQ(coins->beforeAfterText->afterText->GetViewText(), "-100");
    }
}

}  // namespace
