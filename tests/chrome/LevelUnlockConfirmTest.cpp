// What the level-cap unlock asks before anything is sent: a card at its highest level or whose
// cap cannot rise is told so in an OK dialog; otherwise the question names the price and both
// caps.
#include <gtest/gtest.h>

#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardLevelUnlockConfirmDialog.h"
#include "tests/chrome/ChromeFixture.h"

namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Scenes::Common::CharaCard::CharaCardLevelUnlockConfirmDialog;

struct LevelUnlockConfirmTest : chrome_test::ChromeFixture {
    LevelUnlockConfirmTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_deckEdit_levelup_dialog_0001", "max"},
             {"G_cardenhance_msg_limitLevelMaxOfRank", "rank max"},
             {"G_deckEdit_levelup_title_0003", "title"},
             {"G_deckEdit_levelup_message_0002", "price {0}"},
             {"G_characard_level_unlock_before", "cap {0}"},
             {"G_cardenhance_text_after_withArrow", "-> {0}"},
             {"G_deckEdit_levelup_guide_0002", "guide"}});
    }
    static ButtonReplaceDialog* Top() {
        const auto& dialogs =
            Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs();
        return dialogs.empty() ? nullptr
                               : dynamic_cast<ButtonReplaceDialog*>(dialogs.back().Dialog.Get());
    }
};

TEST_F(LevelUnlockConfirmTest, TheCardsStateChoosesTheDialog) {
    struct Case {
        const char* name;
        int current;
        int max;
        bool isUnlockable;
        const char* body;
        bool isQuestion;
    };
    for (const Case& c :
         {Case{"level 60 of 60, even when liftable", 60, 60, true, "max", false},
          Case{"the rank's last cap", 40, 60, false, "rank max", false},
          Case{"liftable", 40, 60, true, "price 1000\ncap 40 -> 50\nguide", true}}) {
        SCOPED_TRACE(c.name);
        CharaCardLevelUnlockConfirmDialog::DetailData detail;
        auto& user = detail.userInfo.emplace();
        user.charaCardId = "chara001";
        user.cardLevel.emplace();
        user.cardLevel->current = c.current;
        user.cardLevel->limit = 40;
        user.cardLevel->max = c.max;
        auto& unlock = user.levelUnlockInfo.emplace();
        unlock.currentLimitLevel = 40;
        unlock.nextLimitLevel = 50;
        unlock.unlockPriceCoinQty = 1000;
        unlock.isUnlockable = c.isUnlockable;
        ButtonReplaceDialog* before = Top();
        CharaCardLevelUnlockConfirmDialog::Create(detail, nullptr);
        h.StepFrames(2);
        ButtonReplaceDialog* dialog = Top();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog, before);
        EXPECT_EQ(dialog->textBody->GetViewText(), c.body);
        EXPECT_EQ(dialog->buttonBottomRight->Owner().ActiveSelf(), c.isQuestion) << "Yes";
        EXPECT_EQ(dialog->buttonBottomCenter->Owner().ActiveSelf(), !c.isQuestion) << "OK";
    }
}

}  // namespace
