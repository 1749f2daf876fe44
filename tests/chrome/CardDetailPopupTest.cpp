// The chara-card and scene-card detail popups share one lock: a second request while one is
// up, or while one is loading, opens nothing; a template that does not load frees the lock.
// The rank-up bonus dialog marks the ranks a card has reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardEachRankUpBonus.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/bundle_shelf.h"

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Zavel::Common::ExclusiveControl::ExclusiveControlManager;
using Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::SceneCard::SceneCardDetailPopup;
using Zavel::Scenes::DeckEdit::CharaCardRankUpBonusDialog;
using Zavel::Scenes::DeckEdit::UICharaCardEachRankUpBonus;

// The fixture's constructor leaves this template off its shelf. Its load is the one the tests
// watch in `loads`: it waits in `pending` until ReleaseAll, or fails once the path is in
// `missing`.
const std::string kSceneDetail =
    AssetPath(AssetBundleItem::Scenes__Common__SceneCard__UITemplates__DetailSceneCard);

// Rank is the only thing that varies. The user part must be filled in, since the rank sits there
// and not in the card data itself; limit and maximum are both 7.
Data::CharaCardDetailData CharaCard(int rank) {
    Data::CharaCardDetailData data;
    data.charaId = "chara_0001";
    data.charaCardId = "chara_card_001_01";
    Data::CharaCardDetailUserData user;
    user.rank = Data::LevelData{rank, 7, 7};
    data.userInfo = user;
    return data;
}

Data::SceneCardDetailData SceneCard(int rarity) {
    Data::SceneCardDetailData data;
    data.sceneCardId = "scene001";
    data.rarity = rarity;
    return data;
}

// Members are built before the constructor body runs, so the shelf and the recording loads are
// ready when the templates are shelved.
struct CardDetailPopupTest : chrome_test::ChromeFixture {
    CardDetailPopupTest() {
        for (
            AssetBundleItem item :
            {AssetBundleItem::Scenes__Common__CharaCard__UITemplates__DetailCharacterCard,
             AssetBundleItem::
                 Scenes__DeckEdit__Dialogs__CharaCardRankUpBonusDialog__UITemplates__CharaCardRankUpBonusDialog}) {
            ShelveTemplate(shelf, AssetPath(item));
        }
    }
    // The lock is reached through static calls and belongs to no popup or fixture, so a test that
    // ends with a popup still up would leave the next test's requests refused. The body runs
    // before the members go, so the loads are uninstalled while `loads` still holds them.
    ~CardDetailPopupTest() override {
        chrome_test::RecordingLoads::Uninstall();
        ExclusiveControlManager::ReleaseAllLock();
    }
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> shown;
        for (auto* root : engine::SceneObject::LoadedRoots()) {
            for (auto* popup : root->GetComponentsInChildren<T>(true)) {
                // A popup whose destruction is requested can stay in the tree until a later frame,
                // so it is left out here; one without a parent does not count as shown either.
                if (popup->Owner().Parent() && !popup->Owner().IsDestroyRequested()) {
                    shown.push_back(popup);
                }
            }
        }
        return shown;
    }
    // The sum covers both kinds because they share the lock: while it works, this is never more
    // than 1.
    std::size_t ShownCount() {
        return Shown<CharaCardDetailPopup>().size() + Shown<SceneCardDetailPopup>().size();
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
};

}  // namespace

TEST_F(CardDetailPopupTest, OneDetailAtATimeAndItsCloseLetsTheNextIn) {
    CharaCardDetailPopup::Create(CharaCard(1), false);
    h.StepFrames(2);
    ASSERT_EQ(Shown<CharaCardDetailPopup>().size(), 1u);
    // Both kinds are asked for while the first is up, so the lock is tried against its own kind
    // and against the other. An empty `pending` shows that the refusal comes before the load; the
    // popup count alone could not tell, as a waiting load shows nothing yet.
    CharaCardDetailPopup::Create(CharaCard(2), false);
    SceneCardDetailPopup::Create(SceneCard(3), false);
    h.StepFrames(2);
    EXPECT_TRUE(loads->pending.empty()) << "the scene card's template is not even asked for";
    EXPECT_EQ(ShownCount(), 1u);

    // Closing must both remove the popup and give the lock back. The request at once after it
    // would otherwise leave `pending` empty.
    Shown<CharaCardDetailPopup>()[0]->OnClose();
    h.StepFrames(1);
    EXPECT_EQ(ShownCount(), 0u);
    SceneCardDetailPopup::Create(SceneCard(3), false);
    ASSERT_EQ(loads->pending.size(), 1u);
    // While its template is on its way the lock is held.
    CharaCardDetailPopup::Create(CharaCard(1), false);
    // Had the chara card's request been queued instead of dropped, its popup would turn up within
    // these frames.
    loads->ReleaseAll();
    h.StepFrames(3);
    ASSERT_EQ(Shown<SceneCardDetailPopup>().size(), 1u);
    EXPECT_TRUE(Shown<CharaCardDetailPopup>().empty());
    const auto& stars = Shown<SceneCardDetailPopup>()[0]->rarityStars;
    std::vector<bool> lit;
    for (const auto& star : stars) {
        lit.push_back(star->ActiveSelf());
    }
    // Rarity 3 lights the first three of the five stars and leaves the last two off.
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(CardDetailPopupTest, ATemplateThatDoesNotLoadFreesTheLock) {
    loads->missing.insert(kSceneDetail);
    SceneCardDetailPopup::Create(SceneCard(3), false);
    loads->ReleaseAll();
    // GetLock takes the lock when it is free, so a true result proves the failed load gave it
    // back.
    EXPECT_TRUE(
        ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup));
    // The check above left the lock held by the test itself. Without this release the chara card's
    // request would be refused before it got to its template.
    ExclusiveControlManager::ReleaseAllLock();

    // Nothing is put on this shelf, and the chara card's request is expected to find no template
    // although the fixture shelved one. No frame is stepped, so the lock has to be free again by
    // the time Create returns.
    Zavel::TestSupport::BundleShelf empty;
    CharaCardDetailPopup::Create(CharaCard(1), false);
    EXPECT_TRUE(
        ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup));
}

TEST_F(CardDetailPopupTest, TheRankUpBonusDialogMarksTheRanksReached) {
    struct Case {
        int rank;
        // Entry i stands for rank i + 2, as rank 1 has no row. Rank 4 therefore marks ranks 2, 3
        // and 4: three true, then three false.
        std::vector<bool> reached;  // ranks 2 to 7
    };
    for (const Case& c : {Case{1, {false, false, false, false, false, false}},
                          Case{4, {true, true, true, false, false, false}},
                          Case{7, {true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.rank);
        CharaCardRankUpBonusDialog* dialog = CharaCardRankUpBonusDialog::Create(c.rank);
        ASSERT_NE(dialog, nullptr);
        std::vector<bool> reached;
        std::vector<std::string> ranks;
        for (auto* row : dialog->Owner().GetComponentsInChildren<UICharaCardEachRankUpBonus>()) {
            reached.push_back(row->acquiredImage->ActiveSelf());
            // Each row shows either its bonus text or its acquired mark, never both and never
            // neither.
            EXPECT_NE(row->bonusText->Owner().ActiveSelf(), row->acquiredImage->ActiveSelf());
        }
        // Comparing whole vectors also checks that there are six rows, in rank order.
        EXPECT_EQ(reached, c.reached);
        // The frame after Destroy lets the dialog go before the next rank's is made.
        dialog->Destroy();
        h.StepFrames(1);
    }
}
