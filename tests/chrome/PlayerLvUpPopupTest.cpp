// The player level-up popup: the lines the new level brings, which members' blocks it shows,
// its two timelines and its OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PlayerLvUp/MaterialImageColor.h"
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PlayerLvUp {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Member = UIPlayerLvUpPopup::PartyMember;
using Reward = UIPlayerLvUpPopup::RewardData;

// The same path serves as the key under which the constructor offers the cue sheet, as the sheet
// the popup must start on, and as the one whose use count must be back at 0 after closing.
const std::string kSheet = "Sounds/zvl_se_menu_playerlvup";

ItemData Item(ItemType type, std::int32_t qty) {
    ItemData item;
    item.itemType = type;
    item.qty = qty;
    return item;
}

// Members "c1", "c2", …; `support` (1-based, 0 for none) is the support.
std::vector<Member> Party(int count, int support = 0) {
    std::vector<Member> members(static_cast<std::size_t>(count));
    // Ids count from 1 while the vector counts from 0, so Party(4, 3) marks index 2, "c3". With
    // the default support of 0 nobody matches, as i + 1 is at least 1.
    for (int i = 0; i < count; ++i) {
        members[static_cast<std::size_t>(i)].charaCardId = "c" + std::to_string(i + 1);
        members[static_cast<std::size_t>(i)].isSupport = i + 1 == support;
    }
    return members;
}

struct PlayerLvUpPopupTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    // Holds back the loads the popup asks for until a test releases them. As a member initialiser
    // it is in place before the constructor body and before a popup opens.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::TestSupport::BundleShelf shelf;
    int closes = 0;

    PlayerLvUpPopupTest() {
        // {0} takes the item's quantity, so two hearts read "ハート2個". The other three texts have no
        // placeholder; for them the reward's numbers decide only whether the line appears.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_Player_LevelUp_RewardMsg_001", "ジェム{0}個"},
            {"G_Player_LevelUp_RewardMsg_002", "ハート{0}個"},
            {"G_Player_LevelUp_RewardMsg_003", "スコアアップ"},
            {"G_Player_LevelUp_RewardMsg_004", "コイン上限アップ"},
            {"G_Player_LevelUp_RewardMsg_005", "フレンド上限アップ"},
        });
        sheets->downloaded[kSheet] = framework_test::OneCueSheet("zvl_se_menu_playerlvup", 0.3);
        ShelveTemplate(shelf, Scenes::Common::Dialog::AssetPath(
                                  Scenes::Common::Dialog::AssetBundleItem::
                                      Scenes__PlayerLvUp__UITemplates__PlayerLvUp));
    }
    // The destructor body runs before the members are destroyed, so the loader is uninstalled
    // while `loads` still keeps it alive.
    ~PlayerLvUpPopupTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Brings the popup to its shown state: the held loads are handed over first, then three frames
    // let it act on them. The close callback captures the fixture and counts into `closes`.
    UIPlayerLvUpPopup* Open(const std::vector<Member>& party, const Reward& reward) {
        auto* popup = UIPlayerLvUpPopup::Open(party, reward, [this] { ++closes; });
        loads->ReleaseAll();
        h.StepFrames(3);
        return popup;
    }
    static std::vector<std::string> Lines(UIPlayerLvUpPopup* popup) {
        std::vector<std::string> lines;
        // The lines are the siblings of rewardListItem, read in child order. That item is a child
        // of the same parent, so it must be inactive when there is no reward, or the "nothing"
        // case would not come out empty.
        const engine::SceneObject& parent = *popup->rewardListItem->Owner().Parent();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i)->ActiveSelf()) {
                lines.push_back(parent.Child(i)
                                    ->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
                                    ->GetText());
            }
        }
        return lines;
    }
    // The member a block shows ("" when hidden or empty).
    static std::string Shows(const engine::Ref<engine::Image>& image) {
        // A hidden block and an active one without a sprite both give "", so the expected lists
        // need not tell them apart.
        if (!image->Owner().ActiveSelf() || !image->GetSprite()) {
            return "";
        }
        // The block's path holds the card id as a folder: ".../c2/...".
        const std::string& path = image->GetSprite()->name;
        // For "x/c2/y" the first "/c" is at 1 and the next slash at 4, so two characters from
        // index 2 are taken: "c2". If no slash follows, the count becomes huge and substr stops at
        // the end of the name.
        const auto at = path.find("/c");
        if (at == std::string::npos) {
            return path;
        }
        return path.substr(at + 1, path.find('/', at + 1) - at - 1);
    }
    // Destroys the popup directly, without its OK, and steps a frame so that the next round of a
    // loop does not start beside the old one.
    void Close(UIPlayerLvUpPopup* popup) {
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
};

TEST_F(PlayerLvUpPopupTest, TheLinesFollowTheRewardInTheirOrder) {
    struct Case {
        const char* name;
        Reward reward;
        std::vector<std::string> lines;
    };
    Reward hearts;
    hearts.itemList = {{Item(ItemType::heart, 2)}};
    Reward all;
    all.scorePercent = 5;
    all.coinLimit = 1000;
    all.friendNumMax = 3;
    all.itemList = {{Item(ItemType::gem, 10), Item(ItemType::heart, 1)}};
    Reward other;
    // The coin stands before the gem on purpose: the gem's line must still come, so an unsupported
    // kind is passed over and does not end the list.
    other.itemList = {{Item(ItemType::coin, 500), Item(ItemType::gem, 3)}};
    for (const Case& c :
         {Case{"two hearts only", hearts, {"ハート2個"}}, Case{"nothing", Reward{}, {}},
          Case{"everything",
               all,
               {"スコアアップ", "コイン上限アップ", "フレンド上限アップ", "ジェム10個",
                "ハート1個"}},
          Case{"an item of another kind is left out", other, {"ジェム3個"}}}) {
        SCOPED_TRACE(c.name);
        UIPlayerLvUpPopup* popup = Open(Party(4), c.reward);
        EXPECT_EQ(Lines(popup), c.lines);
        Close(popup);
    }
}

TEST_F(PlayerLvUpPopupTest, TheScatterAndTheJumpingBlocksShowTheParty) {
    struct Case {
        const char* name;
        std::vector<Member> party;
        std::vector<std::string> scatter;
        std::string jump2;  // empty: any but the first
    };
    // With five members for four places the first one drops out of the scatter, though "c1" is
    // still expected in the first jumping block. With three, the last place stays empty and is not
    // filled by a repeat.
    for (const Case& c : {Case{"five for four places", Party(5), {"c2", "c3", "c4", "c5"}, ""},
                          Case{"four for four", Party(4), {"c1", "c2", "c3", "c4"}, ""},
                          Case{"three leave one hidden", Party(3), {"c1", "c2", "c3", ""}, ""},
                          Case{"with a support", Party(4, 3), {"c1", "c2", "c3", "c4"}, "c3"},
                          Case{"one alone", Party(1), {"c1", "", "", ""}, "c1"}}) {
        SCOPED_TRACE(c.name);
        // Where any member but the first will do, the choice may differ between openings, so each
        // party is opened four times to give a wrong pick more chances to show.
        for (int again = 0; again < 4; ++again) {
            UIPlayerLvUpPopup* popup = Open(c.party, Reward{});
            std::vector<std::string> scatter;
            for (const auto& image : popup->scatteredFuboImageList) {
                scatter.push_back(Shows(image));
            }
            EXPECT_EQ(scatter, c.scatter);
            EXPECT_EQ(Shows(popup->jumpFuboImage1), "c1");
            if (c.jump2.empty()) {
                EXPECT_NE(Shows(popup->jumpFuboImage2), "c1");
                // An empty block would also differ from "c1", so the second check is needed to
                // prove that a member is really shown.
                EXPECT_NE(Shows(popup->jumpFuboImage2), "");
            } else {
                EXPECT_EQ(Shows(popup->jumpFuboImage2), c.jump2);
            }
            Close(popup);
        }
    }
}

TEST_F(PlayerLvUpPopupTest, ItShowsThroughItsFirstTimelineLoopsAndClosesOnOk) {
    // Opened without the fixture's Open(), which would release the loads at once and leave no
    // moment to see the popup hidden.
    UIPlayerLvUpPopup* popup = UIPlayerLvUpPopup::Open(Party(4), Reward{}, [this] { ++closes; });
    auto* group = popup->Owner().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0) << "hidden while the blocks load";
    EXPECT_FALSE(popup->okButton->Owner().ActiveInHierarchy()) << "the timeline brings it in";
    loads->ReleaseAll();
    h.StepFrames(3);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(StartedOnSheet(kSheet));
    EXPECT_EQ(popup->playableDirector->GetTimeline(), popup->firstTimeline);
    // Long enough for the first timeline to run out and hand over to the looping one, which the
    // lines below rely on; the OK button is active by then too.
    h.StepFrames(120);
    EXPECT_EQ(popup->playableDirector->GetTimeline(), popup->loopTimelineAsset);
    EXPECT_TRUE(popup->playableDirector->IsPlaying());
    ASSERT_TRUE(popup->okButton->Owner().ActiveInHierarchy());
    // The tap destroys the popup, so the raw pointer must not be used afterwards. The Ref can
    // still be asked, and it turns false once its object is gone.
    const engine::Ref<UIPlayerLvUpPopup> kept = popup;
    Tap(chrome_test::CentreOf(popup->okButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(kept);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Sound().CueSheetCounter(kSheet), 0);
}

// Both jumping blocks share one material in the template; each lights up through a copy of its
// own, so one block's flash leaves the other's picture as it is.
TEST_F(PlayerLvUpPopupTest, EachJumpingBlockFlashesThroughAMaterialOfItsOwn) {
    UIPlayerLvUpPopup* popup = Open(Party(2), Reward{});
    h.StepFrames(120);
    ASSERT_EQ(popup->playableDirector->GetTimeline(), popup->loopTimelineAsset);
    engine::Image* blocks[] = {popup->jumpFuboImage1.Get(), popup->jumpFuboImage2.Get()};
    const auto* tint = blocks[0]->Owner().GetComponent<MaterialImageColor>();
    ASSERT_NE(tint, nullptr);
    ASSERT_NE(blocks[0]->GetMaterial(), nullptr);
    EXPECT_NE(blocks[0]->GetMaterial(), blocks[1]->GetMaterial());
    EXPECT_NE(blocks[0]->GetMaterial(), tint->mat) << "the template's material stays untouched";
    EXPECT_FALSE(tint->mat->HasColor(engine::Material::kAddColor));

    const auto added = [](const engine::Image* block) {
        return block->GetMaterial()->GetColor(engine::Material::kAddColor).r;
    };
    // The second block hops 0.3 s behind the first: a frame comes where only the first is lit,
    // and one where it has faded back.
    bool lit = false;
    bool faded = false;
    for (int frame = 0; frame < 60; ++frame) {
        h.StepFrames(1);
        // The gap between 0.4 and 0.05 keeps half-faded frames from counting either way, so `lit`
        // needs one block clearly bright while the other is dark.
        lit = lit || (added(blocks[0]) > 0.4f && added(blocks[1]) < 0.05f);
        // A block is also dark before its first flash, so darkness counts only once `lit` has been
        // set. One frame cannot set both, as the red value cannot be over 0.4 and under 0.05 at
        // once.
        faded = faded || (lit && added(blocks[0]) < 0.05f);
    }
    EXPECT_TRUE(lit) << "the first block lit while the second is not";
    EXPECT_TRUE(faded);
}

}  // namespace
}  // namespace Zavel::Scenes::PlayerLvUp
