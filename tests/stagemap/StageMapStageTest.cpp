// One stage's looks from its record: the star-get plays the newly got stars' effects and
// sounds and turns them got, and turns a newly opened stage open (or it would stay closed for
// the whole visit); the unlock label follows the unlock whose parameter names the stage in its
// second field, and rises clear of the mascot while it stands on the stage; a gauge stands only
// for each star the stage has.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::StageMap {
namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Network::Http::Protocol::StageMapInfoResponse;
using StageData = StageMapStage::StageData;

// Three pairs are used: (true, false) is a star got earlier, (true, true) one got just now, whose
// effect is still to play, and (false, false) one not got.
StageData::StageChallengeData Star(bool isCleard, bool isNewClear) {
    StageData::StageChallengeData challenge;
    challenge.stageChallengeMaster.emplace();
    challenge.stageChallengeMaster->challengeType = StageChallengeMaster::ChallengeType::star;
    challenge.isCleard = isCleard;
    challenge.isNewClear = isNewClear;
    return challenge;
}

StageData::StageChallengeData Clear() {
    StageData::StageChallengeData challenge;
    challenge.stageChallengeMaster.emplace();
    challenge.stageChallengeMaster->challengeType = StageChallengeMaster::ChallengeType::clear;
    return challenge;
}

// SoundSetUp is a base, so it is constructed before the harness member and before Boot; it
// supplies the sheets filled in below and the Starts() record of played cues.
class StageMapStageTest : public framework_test::SoundSetUp, public ::testing::Test {
protected:
    StageMapStageTest() {
        harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
        harness.Boot();
        for (int i = 1; i <= 3; ++i) {
            const std::string cue = "zvl_se_menu_stage_star" + std::to_string(i);
            // Each star cue gets a sheet of its own under the path the stage asks for, entered
            // before any stage exists. The sheet and its cue share a name, which is why Starts()
            // lists that name twice.
            sheets->downloaded["Sounds/" + cue] = framework_test::OneCueSheet(cue, 0.1);
        }
    }

    // A stage object with both looks, the two unlock labels and three star effects.
    StageMapStage* MakeStage() {
        auto* root = engine::SceneObject::Create("Stage");
        auto* stage = root->AddComponent<StageMapStage>();
        // The label clear of the mascot and the star gauges are left unset here; the tests that
        // need them add them before Initialize, so the other tests also cover a template without
        // them.
        stage->normalObject = engine::SceneObject::Create("Normal", root);
        stage->disableObject = engine::SceneObject::Create("Disable", root);
        stage->unlockNormalObject = engine::SceneObject::Create("UnlockNormal", root);
        stage->unlockDisableObject = engine::SceneObject::Create("UnlockDisable", root);
        // Every slot is filled, since EffectsShown reads each one without a null check. The
        // objects are created active, so a hidden effect after Initialize is the stage's own
        // doing.
        for (auto& effect : stage->starEffectAnimationPlayerList) {
            auto* player = engine::SceneObject::Create("StarEffect", root)
                               ->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
            player->SetAutoPlay(false);
            player->AddClip("Default", Common::ChromeClip("StageMapStarGet"));
            effect = player;
        }
        return stage;
    }
    static std::vector<bool> EffectsShown(const StageMapStage& stage) {
        std::vector<bool> shown;
        for (const auto& effect : stage.starEffectAnimationPlayerList) {
            shown.push_back(effect->Owner().ActiveSelf());
        }
        return shown;
    }
    static StageMapInfoResponse Unlocking(const char* parameter) {
        StageMapInfoResponse response;
        response.stageMapUnlockMasterList.emplace();
        // The parameter is the third field of the unlock record, and the stage id is looked for
        // inside it, after the first comma.
        response.stageMapUnlockMasterList->push_back({"unlock_1", "system", parameter, "name"});
        return response;
    }
    // The unlock labels shown: "normal", "onFubo" (clear of the mascot), "disable".
    static std::string LabelsShown(const StageMapStage& stage) {
        std::string shown;
        for (const auto& [label, name] : {std::pair{stage.unlockNormalObject, "normal"},
                                          std::pair{stage.unlockNormalOnFuboObject, "onFubo"},
                                          std::pair{stage.unlockDisableObject, "disable"}}) {
            // A label the template lacks is null and is skipped. Two labels shown together would
            // read "normal onFubo" and so fail against any single expected name.
            if (label && label->ActiveSelf()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
    // Shown but neither open nor cleared unless the test says so, with a challenge list that is
    // present and empty.
    static StageData Data(const char* stageId) {
        StageData data;
        data.stageMaster.emplace();
        data.stageMaster->stageId = stageId;
        data.challengeList.emplace();
        data.isShow = true;
        return data;
    }

    engine::testing::Harness harness;
};

TEST_F(StageMapStageTest, TheStarGetShowsTheSecondStarAndANewlyOpenedStageOpen) {
    StageData data = Data("a");
    // Open and newly open together are the state under test: the record already says open, but the
    // stage has to look closed until its star-get has run.
    data.isOpen = true;
    data.isNewOpen = true;
    data.isNewClear = true;
    *data.challengeList = {Star(true, false), Star(true, true), Star(false, false)};
    StageMapStage* stage = MakeStage();
    stage->Initialize(data, StageMapInfoResponse{}, nullptr, nullptr);
    EXPECT_FALSE(stage->IsOpenLook()) << "newly opened: closed until it opens";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false}))
        << "the new star shows not got until its effect";
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(stage->IsStatusChangeWait());
    // The star-get is a coroutine, so it runs as a task and moves on only with the frames stepped
    // below.
    stage->StartTask(stage->PlayStarGetAnimation());
    // A few frames are enough for the effect to appear and not enough for it to end, so the star
    // must still read as not got.
    harness.StepFrames(3);
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, true, false}))
        << "only the new star's effect plays";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false})) << "while it plays";
    // One more second takes the effect past its end. The star turns got and the effect object is
    // hidden again.
    harness.StepFrames(60);
    EXPECT_EQ(EffectsShown(*stage), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, true, false}));
    // Exactly one cue, numbered by the star's place and not by how many stars are new: the only
    // new star is second, so cue 2 plays. The star got earlier makes no sound.
    EXPECT_EQ(Starts(),
              (std::vector<std::string>{"Sounds/zvl_se_menu_stage_star2/zvl_se_menu_stage_star2"}))
        << "the second star's cue";
    EXPECT_FALSE(stage->IsStatusChangeWait());
    EXPECT_TRUE(stage->IsOpenLook()) << "told as known, so it must look open";
    // Read from the stage's own record: with the flag cleared there, the stage is no longer
    // waiting for a change.
    EXPECT_FALSE(stage->Data().isNewOpen);
}

TEST_F(StageMapStageTest, TheUnlockLabelNamesTheStageInTheSecondField) {
    struct Case {
        const char* name;
        const char* parameter;
        bool isCleared;
        bool shown;
    };
    // Fields are split at commas and the second is compared with the stage id "a".
    // "stage_clear,a,5" still matches, while "a" alone has no second field. A cleared stage hides
    // the label even when the unlock names it.
    const Case cases[] = {
        {"the second field", "stage_clear,a", false, true},
        {"a third field after it", "stage_clear,a,5", false, true},
        {"the first field only", "a", false, false},
        {"another stage", "stage_clear,b", false, false},
        {"a cleared stage", "stage_clear,a", true, false},
    };
    for (const Case& c : cases) {
        const StageMapInfoResponse response = Unlocking(c.parameter);
        StageData data = Data("a");
        data.isOpen = true;
        data.isCleared = c.isCleared;
        // Each case has a new stage, so no label state carries over from the case before.
        StageMapStage* stage = MakeStage();
        stage->Initialize(data, response, nullptr, nullptr);
        EXPECT_EQ(stage->IsUnlockLabelShown(), c.shown) << c.name;
    }
}

// Each row: the stage's look, whether the mascot stands on it as the map opens, and whether
// the template has the label's place clear of the mascot; then the labels after the mascot
// comes or goes, and after the star-get (which turns a newly opened stage open).
TEST_F(StageMapStageTest, TheUnlockLabelRisesClearOfTheMascotStandingOnTheStage) {
    struct Case {
        const char* name;
        bool isOpen;
        bool isNewOpen;
        bool isOnFubo;
        bool hasOnFuboPlace;
        // The three expected labels are in the form LabelsShown gives and are checked in this
        // order on one stage.
        const char* atOpen;
        const char* afterMove;
        const char* afterStarGet;
    };
    // In the last row the mascot arrives while the stage still looks closed. The label stays
    // "disable", but the arrival has to be remembered, because the star-get then opens the stage
    // and must pick "onFubo". The row before it is the reverse: the mascot leaves a closed stage,
    // so opening it gives "normal".
    const Case cases[] = {
        {"open, the mascot elsewhere", true, false, false, true, "normal", "onFubo", "onFubo"},
        {"open, the mascot on it", true, false, true, true, "onFubo", "normal", "normal"},
        {"no place clear of it", true, false, true, false, "normal", "normal", "normal"},
        {"closed, the mascot on it", false, false, true, true, "disable", "disable", "disable"},
        {"newly opened, the mascot on it", true, true, true, true, "disable", "disable", "normal"},
        {"newly opened, it comes", true, true, false, true, "disable", "disable", "onFubo"},
    };
    for (const Case& c : cases) {
        StageData data = Data("a");
        data.isOpen = c.isOpen;
        data.isNewOpen = c.isNewOpen;
        StageMapInfoResponse response = Unlocking("stage_clear,a");
        // The stage played last is where the mascot stands as the map opens; "b" puts it on
        // another stage.
        response.lastPlayStageId = c.isOnFubo ? "a" : "b";
        StageMapStage* stage = MakeStage();
        if (c.hasOnFuboPlace) {
            // Added before Initialize, which already picks the label for the mascot's place.
            // Without this object the normal label stays, wherever the mascot is.
            stage->unlockNormalOnFuboObject =
                engine::SceneObject::Create("UnlockNormalOnFubo", &stage->Owner());
        }
        stage->Initialize(data, response, nullptr, nullptr);
        EXPECT_EQ(LabelsShown(*stage), c.atOpen) << c.name;
        // Makes the opposite move to the starting place, so each case covers the mascot both on
        // the stage and off it.
        if (c.isOnFubo) {
            stage->OutOfFubo();
        } else {
            stage->EnterFubo();
        }
        EXPECT_EQ(LabelsShown(*stage), c.afterMove) << c.name;
        // These stages have no star challenges, so no effect has to play out and two frames are
        // enough for the stage to turn open.
        stage->StartTask(stage->PlayStarGetAnimation());
        harness.StepFrames(2);
        EXPECT_EQ(LabelsShown(*stage), c.afterStarGet) << c.name;
    }
}

// A template's three gauges on a stage with fewer star challenges: only the stage's own stars
// keep a gauge, with its track; a clear challenge takes none.
TEST_F(StageMapStageTest, AStageShowsAGaugeOnlyForEachOfItsStars) {
    struct Case {
        const char* name;
        std::optional<std::vector<StageData::StageChallengeData>> challenges;
        std::vector<bool> shown;
    };
    // Gauges are given out by counting stars, not by position in the challenge list: in {clear,
    // star} the star is second in the list but takes the first gauge. No list at all and a list
    // without stars both leave every gauge hidden.
    const Case cases[] = {
        {"no challenge list", std::nullopt, {false, false, false}},
        {"a clear challenge only", std::vector{Clear()}, {false, false, false}},
        {"one star after the clear",
         std::vector{Clear(), Star(false, false)},
         {true, false, false}},
        {"two stars", std::vector{Star(true, false), Star(false, false)}, {true, true, false}},
        {"three stars",
         std::vector{Star(true, false), Star(false, false), Star(false, false)},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        StageData data = Data("a");
        data.isOpen = true;
        data.challengeList = c.challenges;
        StageMapStage* stage = MakeStage();
        // All the gauges are put in place before Initialize, however few stars the case has, so
        // those left over must be switched off by the stage.
        for (std::size_t star = 0; star < StageMapStage::kStarCount; ++star) {
            auto* gauge =
                Common::Dialog::TemplateParts::Child(stage->Owner(), "StarGauge", {0, 0}, {26, 8});
            stage->starGaugeObjectList[star] = gauge;
            // The fill is a child of the gauge object, so switching the gauge off takes the fill
            // with it, and the check below needs to read only the gauge objects.
            stage->starGaugeImageList[star] = Common::Dialog::TemplateParts::Panel(
                *gauge, "Fill", {0, 0}, {26, 8}, engine::Color::White());
        }
        stage->Initialize(data, StageMapInfoResponse{}, nullptr, nullptr);
        std::vector<bool> shown;
        for (const auto& gauge : stage->starGaugeObjectList) {
            shown.push_back(gauge->ActiveSelf());
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
