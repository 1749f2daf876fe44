/*
 * Drives the prop detail popup from request to close and checks what it draws for a given prop.
 * Loads are held back, so a popup test calls Create, releases the loads, steps some frames and
 * then looks the popup up with the fixture's Open(). One request at a time holds an exclusive
 * lock; a second one is dropped until the popup closes or its template turns out to be missing, so
 * tests that loop must close each popup before the next round. Two tests leave the popup aside and
 * work on the prop picture widget alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/Common/Prop/PropDetailViews.h"
#include "Scenes/Common/Prop/PropTemplates.h"
#include "Scenes/Common/Prop/UIPropImage.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/bundle_shelf.h"

using Zavel::Common::Network::Http::Protocol::Data::ExpData;
using Zavel::Common::Network::Http::Protocol::Data::LevelData;
using Zavel::Common::Network::Http::Protocol::Data::PropDetailData;
using Zavel::Scenes::Common::Popup::ContentsWrapPopup;
using Zavel::Scenes::Common::Prop::PropDetailPopup;
using Zavel::Scenes::Common::Prop::PropDetailViews;
using Zavel::Scenes::Common::Prop::UIPropImage;

namespace {

// The screen point tapped to close the popup. It depends on the popup's layout, so moving the
// close control there means changing it here.
constexpr engine::Vec2 kClose{320, 278};

// `percentage` is in whole percent: 45 has to fill the gauge to 0.45. The kind "fire" comes back
// in the picture's load path, "Prop/fire_M", and in the skill block's recorded entry.
PropDetailData Prop(int rank, int max, int percentage) {
    PropDetailData data;
    data.propKind = "fire";
    data.rankData = LevelData{rank, max, max};
    ExpData exp;
    exp.percentageToNext = percentage;
    data.expData = exp;
    return data;
}

struct PropDetailPopupTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // Some tests end with a popup still open. Its lock is kept outside the fixture, so it is
    // released here, or the next test's first request would be dropped.
    ~PropDetailPopupTest() override {
        chrome_test::RecordingLoads::Uninstall();
        Zavel::Common::ExclusiveControl::ExclusiveControlManager::ReleaseAllLock();
    }
    static std::vector<PropDetailPopup*> Open() {
        std::vector<PropDetailPopup*> shown;
        for (auto* wrap : engine::SceneObject::LoadedRoots()) {
            for (auto* p : wrap->GetComponentsInChildren<PropDetailPopup>(true)) {
                // Popups without their popupImpl and those already marked for destruction are left
                // out, so the count covers only the ones really on screen. The search itself also
                // takes in inactive objects.
                if (p->popupImpl && !p->Owner().IsDestroyRequested()) {
                    shown.push_back(p);
                }
            }
        }
        return shown;
    }
};

}  // namespace

TEST_F(PropDetailPopupTest, TwoRequestsInARowOpenOnePopupAndClosingLetsTheNextOne) {
    PropDetailPopup::Create(Prop(3, 10, 0), false);
    PropDetailPopup::Create(Prop(4, 10, 0), false);
    EXPECT_EQ(loads->pending.size(), 1u) << "the second request is dropped";
    // Only the first load is handed over here. The popup then still waits for its pictures, which
    // the ReleaseAll further down delivers.
    loads->Release(std::size_t{0});
    h.StepFrames(1);
    EXPECT_TRUE(Open().empty()) << "not shown before its pictures are in";
    loads->ReleaseAll();
    h.StepFrames(2);
    ASSERT_EQ(Open().size(), 1u);
    // Rank 3 belongs to the first request, which shows that the dropped one did not overwrite its
    // data.
    EXPECT_EQ(Open()[0]->rankNumText->GetText(), "3");

    Tap(kClose, chrome_test::kReleaseFrames);
    EXPECT_TRUE(Open().empty());
    PropDetailPopup::Create(Prop(5, 10, 0), false);
    loads->ReleaseAll();
    h.StepFrames(2);
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(Open()[0]->rankNumText->GetText(), "5");
}

TEST_F(PropDetailPopupTest, AMissingTemplateFreesTheLockForTheNextRequest) {
    loads->missing.insert("Scenes/Common/Prop/UITemplates/DetailProp");
    PropDetailPopup::Create(Prop(3, 10, 0), false);
    loads->ReleaseAll();
    // The name is taken off the list only after the first request has failed on it, so the second
    // request finds the template. Its one pending load proves that it was accepted and not dropped
    // at the lock.
    loads->missing.clear();
    PropDetailPopup::Create(Prop(3, 10, 0), false);
    EXPECT_EQ(loads->pending.size(), 1u);
    loads->ReleaseAll();
    h.StepFrames(2);
    EXPECT_EQ(Open().size(), 1u);
}

TEST_F(PropDetailPopupTest, TheMaxMarkShowsAtTheTopRankAndTheGaugeFillsByPercentage) {
    struct Case {
        int rank, max, percentage;
        bool mark;
        float fill;
    };
    for (const Case& c : {Case{10, 10, 0, true, 0}, Case{9, 10, 45, false, 0.45f}}) {
        SCOPED_TRACE(c.rank);
        PropDetailPopup::Create(Prop(c.rank, c.max, c.percentage), false);
        loads->ReleaseAll();
        h.StepFrames(2);
        ASSERT_EQ(Open().size(), 1u);
        PropDetailPopup* popup = Open()[0];
        EXPECT_EQ(popup->skillMaxIcon->Owner().ActiveSelf(), c.mark);
        EXPECT_FLOAT_EQ(popup->skillExpGauge->FillAmount(), c.fill);
        // Without closing here, the next case's Create would be dropped and Open() would return
        // the popup of the case before.
        popup->OnClose();
        h.StepFrames(1);
    }
}

TEST_F(PropDetailPopupTest, RedrawFinishesOnceAfterPictureAndFrameInEitherOrder) {
    // The two loads may finish in either order, so each order gets its own round. One release must
    // leave the count at 0, and the second must bring it to exactly 1.
    for (const bool pictureFirst : {true, false}) {
        SCOPED_TRACE(pictureFirst ? "picture first" : "frame first");
        auto* image = engine::Runtime::Current()
                          .Templates()
                          .Instantiate(Zavel::Scenes::Common::Prop::PropImageTemplatePath)
                          ->GetComponent<UIPropImage>();
        int finished = 0;
        // The callback refers to a local of this round, which is fine because both loads are
        // released before the round ends.
        image->Redraw(Prop(1, 10, 0), [&] { ++finished; });
        ASSERT_TRUE(loads->Release(pictureFirst ? "Prop/fire_M" : "PropFrames"));
        EXPECT_EQ(finished, 0);
        ASSERT_TRUE(loads->Release(pictureFirst ? "PropFrames" : "Prop/fire_M"));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(image->itemImage->GetSprite()->name, "Ids/Loader/Prop/fire_M");
        EXPECT_NE(image->frameImage->GetSprite(), nullptr);
        engine::SceneObject::Destroy(&image->Owner());
    }
}

TEST_F(PropDetailPopupTest, TheSkillAndCharacterBlocksAreDrawnFromTheProp) {
    // Stands in for the app's views and notes the block's name with one field of the prop. The
    // popup's calls can then be checked for both their order and their arguments, without the real
    // widgets.
    struct RecordingViews : PropDetailViews {
        std::vector<std::string> drawn;
        void RedrawDesignatedInfo(engine::SceneObject& block, const PropDetailData& prop) override {
            drawn.push_back(block.Name() + " " + prop.onlyCharaId);
        }
        void RedrawSkillInfo(engine::SceneObject& block, const PropDetailData& prop) override {
            drawn.push_back(block.Name() + " " + prop.propKind);
        }
    };
    auto views = std::make_shared<RecordingViews>();
    PropDetailViews::Set(views);
    PropDetailData data = Prop(3, 10, 0);
    data.onlyCharaId = "chara_0007";
    PropDetailPopup::Create(data, false);
    loads->ReleaseAll();
    h.StepFrames(2);
    PropDetailViews::Set(nullptr);
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(views->drawn,
              (std::vector<std::string>{"DesignatedInfo chara_0007", "SkillInfo fire"}));
}

// Without a stand-in, the popup's blocks are drawn by the deck edit's prop widgets its template
// carries: the skills' names, and the character a prop is made for, hidden for any other prop.
TEST_F(PropDetailPopupTest, TheAppsViewsDrawTheSkillsAndTheDesignatedCharacterOfTheProp) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
        {"G_prop_designated_for_text", "{0}専用"},
        {"chara_name_0007", "ミナ"},
        {"prop_skill_score", "スコアアップ"},
        {"prop_skill_time", "時間アップ"},
    });
    const struct {
        const char* name;
        const char* onlyCharaId;
        bool designated;
        const char* designatedText;
        bool subSkill;
        const char* subName;
    } cases[] = {
        {"made for one character", "chara_0007", true, "ミナ専用", true, "時間アップ"},
        {"for anyone, no sub skill", "none", false, "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropDetailData data = Prop(3, 10, 0);
        data.onlyCharaId = c.onlyCharaId;
        // Set in both cases, so a missing name cannot be the reason why the block is hidden for a
        // prop with the id "none".
        data.onlyCharaNameMsgId = "chara_name_0007";
        data.mainSkill.emplace().nameMsgId = "prop_skill_score";
        if (c.subSkill) {
            data.subSkill.emplace().nameMsgId = "prop_skill_time";
        }
        PropDetailPopup::Create(data, false);
        loads->ReleaseAll();
        h.StepFrames(2);
        // Drawing the popup can ask for further loads, so a second round hands over whatever came
        // up during the two frames before.
        loads->ReleaseAll();
        h.StepFrames(2);
        ASSERT_EQ(Open().size(), 1u);
        const PropDetailPopup& popup = *Open()[0];
        const auto* skills =
            popup.skillInfo->GetComponent<Zavel::Scenes::DeckEdit::Prop::UIPropSkillInfo>();
        ASSERT_NE(skills, nullptr);
        EXPECT_EQ(skills->mainSkillNameText->GetText(), "スコアアップ");
        EXPECT_EQ(skills->subSkillNameText->GetText(), c.subName);
        const auto* designated =
            popup.designatedInfo
                ->GetComponent<Zavel::Scenes::DeckEdit::Prop::UIPropDesignatedInfo>();
        ASSERT_NE(designated, nullptr);
        EXPECT_EQ(popup.designatedInfo->ActiveSelf(), c.designated);
        if (c.designated) {
            EXPECT_EQ(designated->designatedCharaText->GetText(), c.designatedText);
        }
        Tap(kClose, chrome_test::kReleaseFrames);
        // An ASSERT, because a popup left open would hold the lock and make the next case fail for
        // a reason of its own.
        ASSERT_TRUE(Open().empty());
    }
}

TEST_F(PropDetailPopupTest, TheLargePictureTemplateLoadsAtOnceAndIsMissingWithoutItsBundle) {
    {
        // The empty shelf lives only inside this block, so it is gone before the filled one below
        // is set up.
        Zavel::TestSupport::BundleShelf empty;
        EXPECT_EQ(UIPropImage::LoadLargeTemplate(), nullptr);
    }
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(shelf, "Scenes/Common/Prop/UITemplates/UIPropImageLarge");
    // No release and no frame lies between the call and the check: the template has to be there
    // when the call returns.
    const auto asset = UIPropImage::LoadLargeTemplate();
    ASSERT_NE(asset, nullptr);
    engine::SceneObject* large = Zavel::Scenes::Common::InstantiateTemplate(asset);
    ASSERT_NE(large, nullptr);
    auto* image = large->GetComponent<UIPropImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(engine::RectTransform::Of(image->Owner()).SizeDelta().x, 140);
}
