// The setup popup's advices against the local server: offered one after the other once the
// popup is shown, and only then does it take touches; an advice that gives a puzzle item
// replaces the popup by one built from a fresh "stage/info", and a failed reload leaves the
// popup taking touches.
#include "tests/network/PuzzleSetupServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "engine/storage/files.h"
#include "tests/support/test_temp_path.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

namespace fs = std::filesystem;
using PuzzleItem = Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem::PuzzleItem;
using Zavel::Scenes::Common::Tutorial::TutorialPopup;

// An advice's bit is one below the number in its name: Bit(9) is 512 and makes tutorial_010 due.
// The shift starts from a 64-bit one, since a plain int would overflow for the higher ids.
constexpr std::int64_t Bit(int adviceId) {
    return std::int64_t{1} << adviceId;
}

// The server's records with the new player's reached situations and, when given, the advices'
// rewards in place of the authored ones.
localserver::ServerOptions OptionsWith(std::int64_t situations, const std::string& rewards) {
    // The edits go into a copy, so the authored records stay as they are. The folder is emptied
    // first, otherwise files edited by an earlier test would carry over into this one.
    const fs::path folder = Zavel::TestSupport::TestTempPath("puzzle_setup_advice_fixtures");
    fs::remove_all(folder);
    fs::copy(ZAVEL_LOCALSERVER_FIXTURES, folder, fs::copy_options::recursive);
    std::string player = *engine::ReadAllText(folder / "new_player.json");
    // The member goes in straight after the first brace, giving for example
    // {"tutorialSituationFlags": [512], and then the authored members. The trailing comma relies
    // on the object having at least one of those.
    player.insert(player.find('{') + 1,
                  "\"tutorialSituationFlags\": [" + std::to_string(situations) + "],");
    engine::WriteAllText(folder / "new_player.json", player);
    if (!rewards.empty()) {
        std::string tutorial = *engine::ReadAllText(folder / "tutorial.json");
        // Replaces the first "rewards" key and its array, up to and including the first closing
        // bracket after it. The passed text must therefore be a whole JSON array, and the authored
        // array must not hold a nested one, as the cut would end at the inner bracket.
        const auto from = tutorial.find("\"rewards\"");
        const auto to = tutorial.find(']', from);
        tutorial.replace(from, to + 1 - from, "\"rewards\": " + rewards);
        engine::WriteAllText(folder / "tutorial.json", tutorial);
    }
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder;
    return options;
}

// Null while no advice is up. TapAdviceOk dereferences the result, so a test asserts AdviceShown
// before it taps.
TutorialPopup* Advice() {
    return engine::SceneObject::FindFirstActive<TutorialPopup>();
}

class PuzzleSetupAdviceFixture : public PuzzleSetupServerFixture {
protected:
    using PuzzleSetupServerFixture::PuzzleSetupServerFixture;

    // Ids in the order the server logged them, failed requests included. A request without a body
    // or an id gives an empty string, so it spoils a comparison instead of dropping out of the
    // list.
    std::vector<std::string> AdvicesAsked() {
        std::vector<std::string> ids;
        for (const auto& entry : server.Log().EntriesFor("tutorial/advice")) {
            ids.push_back(entry.body ? localserver::TextAt(*entry.body, "adviceId").value_or("")
                                     : "");
        }
        return ids;
    }
    std::size_t StageInfos() { return server.Log().EntriesFor("stage/info").size(); }
    // The advice's frame opens on the frames' clock: the clock runs here.
    bool AdviceShown() {
        return Zavel::TestSupport::StepUntilLoaded(harness, [] { return Advice() != nullptr; });
    }
    void TapAdviceOk() {
        TapAt(Advice()->okButton->Owner());
        harness.StepFrames(2);
    }
};

// tutorial_010, tutorial_013 and tutorial_022 are the popup's; tutorial_011 is another screen's.
class PuzzleSetupAdviceTest : public PuzzleSetupAdviceFixture {
protected:
    // The flags add up to 512 + 1024 + 4096 + 2097152 = 2102784. Bit(10) makes tutorial_011 due as
    // well, so that its absence from the requests shows the popup filters by screen and does not
    // ask for whatever is due.
    PuzzleSetupAdviceTest()
        : PuzzleSetupAdviceFixture(OptionsWith(Bit(9) | Bit(10) | Bit(12) | Bit(21), "")) {}
};

TEST_F(PuzzleSetupAdviceTest, AdvicesComeOneAfterAnotherAndThenThePopupTakesTouches) {
    // The first advice's request fails: the popup goes on to the next.
    SetFault("tutorial/advice*1=error:NONE:S1001:down");
    PuzzleSetupPopup* popup = OpenShown("stage_001_01");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(AdviceShown());
    // Both ids are here although only one frame opened: the failed request for tutorial_010 was
    // logged before the popup moved on.
    EXPECT_EQ(AdvicesAsked(), (std::vector<std::string>{"tutorial_010", "tutorial_013"}));
    harness.StepFrames(30);
    EXPECT_EQ(AdvicesAsked().size(), 2u) << "the next waits for this one's OK";
    EXPECT_FALSE(popup->canvasGroup->Interactable());
    EXPECT_FALSE(popup->IsOpen());

    TapAdviceOk();
    ASSERT_TRUE(AdviceShown());
    // AdviceShown accepts whichever advice is active, so the third id is what tells this frame
    // from the one just closed.
    EXPECT_EQ(AdvicesAsked(),
              (std::vector<std::string>{"tutorial_010", "tutorial_013", "tutorial_022"}));
    EXPECT_FALSE(popup->canvasGroup->Interactable());
    TapAdviceOk();
    ASSERT_TRUE(harness.StepUntil([&] { return popup->IsOpen(); }, 60));
    EXPECT_TRUE(popup->canvasGroup->Interactable());
    EXPECT_EQ(AdvicesAsked().size(), 3u) << "no other screen's advice";
    EXPECT_EQ(StageInfos(), 1u) << "a gem reward reloads nothing";

    // A real tap that starts the play shows that touches reach the buttons, beyond what the flags
    // above report.
    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    EXPECT_EQ(Starts(), 1u);
}

// tutorial_010 is due and gives one combo item.
class PuzzleSetupAdviceRewardTest : public PuzzleSetupAdviceFixture {
protected:
    // The same text replaces the authored rewards, so the quantity of 1 here is what the stock
    // check in the reopening test counts on.
    PuzzleSetupAdviceRewardTest()
        : PuzzleSetupAdviceFixture(OptionsWith(
              Bit(9), R"([{"itemType": "puzzle_item", "itemId": "puzzle_item_combo", "qty": 1,
                          "name": "コンボ", "description": "", "orderNum": 0, "iconParam": ""}])")) {
    }

    // Reads the stock from the rows the popup built, not from the server's answer. ADD_FAILURE is
    // used because the ASSERT macros cannot return from a function with a result; the -1 only
    // gives the caller something to compare.
    static std::int32_t ComboStock(PuzzleSetupPopup& popup) {
        for (const auto& row : popup.setupItemList->ItemList()) {
            if (row->ItemData().Item.itemId == PuzzleItem::puzzle_item_combo) {
                return row->ItemData().Item.itemQty;
            }
        }
        ADD_FAILURE() << "no combo row";
        return -1;
    }
};

TEST_F(PuzzleSetupAdviceRewardTest, AGivenPuzzleItemReopensThePopupFromAFreshSetup) {
    int closes = 0;
    PuzzleSetupPopup* popup = OpenShown("stage_001_01", [&] { ++closes; });
    ASSERT_NE(popup, nullptr);
    const std::int32_t stockBefore = ComboStock(*popup);
    // The Ref turns false once its popup is destroyed. The raw pointer would keep its old value
    // and must not be used after the reload.
    engine::Ref<PuzzleSetupPopup> first = popup;
    ASSERT_TRUE(AdviceShown());
    TapAdviceOk();

    PuzzleSetupPopup* second = nullptr;
    ASSERT_TRUE(Pump([&] {
        // While the first popup still stands the search may return it, so the wait also needs the
        // Ref to be empty before it takes the result for the second one.
        second = engine::SceneObject::FindFirstActive<PuzzleSetupPopup>();
        return !first && second != nullptr;
    })) << "the first popup gave way to a second";
    EXPECT_EQ(closes, 1) << "the opener's close action ran at the reload";
    EXPECT_EQ(StageInfos(), 2u);
    ASSERT_TRUE(harness.StepUntil([&] { return second->IsOpen(); }, 120));
    // One combo item was given, so a stock of 3 before would read 4 here. The first popup is gone
    // by now, which is why its stock was read before the OK.
    EXPECT_EQ(ComboStock(*second), stockBefore + 1) << "the reward is in the new list";
    // The count covers both popups: the second one opened without asking for tutorial_010 again.
    EXPECT_EQ(AdvicesAsked().size(), 1u) << "the advice is given once";

    TapAt(second->backButton->Owner());
    EXPECT_EQ(closes, 1) << "the new popup has no close action";
    EXPECT_EQ(StageInfos(), 2u);
}

TEST_F(PuzzleSetupAdviceRewardTest, AFailedReloadLeavesThePopupTakingTouches) {
    PuzzleSetupPopup* popup = OpenShown("stage_001_01");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(AdviceShown());
    // Set only now because OpenShown makes a stage/info request of its own. Set earlier, the
    // single fault would be spent on that one and the reload would succeed.
    SetFault("stage/info*1=error:NONE:E1:");
    TapAdviceOk();
    // One request came from opening and the second is the reload. Waiting for it keeps the IsOpen
    // check below from passing before the reload was even tried.
    ASSERT_TRUE(Pump([&] { return StageInfos() == 2u; }));
    ASSERT_TRUE(harness.StepUntil([&] { return popup->IsOpen(); }, 60));
    EXPECT_TRUE(popup->canvasGroup->Interactable());

    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    EXPECT_EQ(Starts(), 1u) << "the kept popup starts the play";
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup
