/*
 * Drives a SkillMainProc through its states, from Wait over Prepare, MoveWait and Move to an
 * optional Active and back to Wait, and checks what it calls on the way. The action steps and the
 * game host are replaced by recorders that write into one shared log, so a test can compare the
 * order of calls across both. Time passes through Frame, which steps the engine and then the
 * skill, so waits can be counted in whole frames. A test builds its animation first, then the
 * skill that uses it, then sets the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Effect/EffectPool.h"
#include "Scenes/Game/Skill/SkillAnimationAnimator.h"
#include "Scenes/Game/Skill/SkillBlockSorting.h"
#include "Scenes/Game/Skill/SkillGameHost.h"
#include "Scenes/Game/Skill/SkillMainProc.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/movie/movie_component.h"
#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using engine::SceneObject;
using State = ManagedSkill::State;

// Frames of 1/8 s: the one-second animation lasts eight of them, an end wait of 0.5 s four.
constexpr float kDt = 0.125f;

// One clip of one second moves the object from x 0 to x 1, and the controller's only state plays
// it. The length matters: the frame counts in the tests are worked out from it.
constexpr const char* kMotion = R"(
clip Skill
  length 1
  track . position
    key 0 0 0 0
    key 1 1 0 0

controller Skill
  layer "Base Layer"
    state Run Skill
)";

struct Log {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    long Count(const std::string& line) const {
        return std::count(lines.begin(), lines.end(), line);
    }
    // A line that was not logged gives lines.size(), the largest possible result. In a less-than
    // check a missing left-hand line therefore fails, but a missing right-hand line does not.
    std::size_t IndexOf(const std::string& line) const {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) -
                                        lines.begin());
    }
};

// Stands in for the action of a skill. `next` is the state the skill is told to enter after its
// move, and `always` tells whether it may start without a cut-in. Calls that matter for the order
// go to the log; UpdateActive is only counted.
struct RecordingSteps : SkillProcSteps {
    RecordingSteps(Log& log, State next, bool always) : log(log), next(next), always(always) {}
    bool IsAlways() const override { return always; }
    bool IsAddGauge() const override { return true; }
    void SetPause(bool pause) override { log.Add(pause ? "pause" : "resume"); }
    void Final() override { log.Add("final"); }
    void SkillAnimationEvent(int) override {}
    void Prepare() override { log.Add("prepare"); }
    void UpdateAction(float) override {}
    void MovieEndAction() override { log.Add("movieEnd"); }
    void Select() override { log.Add("select"); }
    void AnimationEnd() override { log.Add("animationEnd"); }
    void BeforeEndAction() override { log.Add("beforeEnd"); }
    void EndAction() override { log.Add("endAction"); }
    State GetNextState() const override { return next; }
    void StartActive() override { log.Add("startActive"); }
    void UpdateActive(float) override { ++activeFrames; }
    // True from the third UpdateActive on, which makes the Active state last a known number of
    // frames.
    bool IsEndActive() const override { return activeFrames >= 3; }
    void EndActive() override { log.Add("endActive"); }
    void ForceEndActive() override { log.Add("forceEnd"); }

    Log& log;
    State next;
    bool always;
    int activeFrames = 0;
};

// Plays the host and its block sorting in one object, so that both write to the same log as the
// steps.
struct RecordingHost : SkillGameHost, SkillBlockSorting {
    explicit RecordingHost(Log& log) : log(log) {}
    SkillBlockSorting& BlockSorting() override { return *this; }
    void ChangeBlocksSkillBaseSortingOrder(int order) override {
        log.Add("blocks " + std::to_string(order));
    }
    void SetMovieSkillProperty(bool isMovie) override {
        log.Add(isMovie ? "movie on" : "movie off");
    }
    // The movie test needs this line to come before the steps' prepare.
    void SetFadeBack() override { log.Add("fadeBack"); }
    void SetSkillEndMovie() override { log.Add("uiMovieEnd"); }
    void PlaySkillSE(int, int) override {}
    void PlaySkillVoiceSeq(int) override {}
    Log& log;
};

class SkillMainProcTest : public ::testing::Test {
protected:
    // `effectLives`: one effect template per entry, of that life in seconds.
    SkillAnimationAnimator* MakeAnimation(int movieCount, float endWait,
                                          const std::vector<float>& effectLives = {}) {
        // The whole animation hangs below this object: animator, skill animation and the effect
        // templates as children.
        auto* root = SceneObject::Create("skill_animation_c01");
        root->AddComponent<engine::Animator>()->SetController(library.ControllerNamed("Skill"));
        auto* animation = root->AddComponent<SkillAnimationAnimator>();
        SkillAnimationBase::TemplateData data;
        for (float life : effectLives) {
            auto* effect =
                SceneObject::Create("effect", root)->AddComponent<Effect::EffectObject>();
            effect->SetTemplate(2, life, Effect::EffectObject::BaseSortingOrder::Skill);
            // A template is only a pattern for its pool, so it is switched off and does not run in
            // the scene itself.
            effect->Owner().SetActive(false);
            data.effectTemplates.emplace_back(effect);
        }
        data.movieCount = movieCount;
        data.endWait = endWait;
        data.blockSortingOrder = SkillAnimationBase::SkillBlockSortingOrder::SkillBrena01Block;
        animation->SetTemplateData(data);
        // Comes after SetTemplateData, so that the properties are set up from the data just filled
        // in.
        animation->InitTemplateProperty();
        root->SetActive(false);
        return animation;
    }

    // `animation` may be null, which gives a skill with neither animation nor effects. Skills made
    // in one test share the log and the host, so their lines end up in one sequence.
    SkillMainProc* MakeSkill(const SkillAnimationBase* animation, State next = State::Wait,
                             bool always = false) {
        SkillInfo::Param param;
        param.charaIndex = 0;
        param.imageId = "c01";
        param.skillAnimation = animation;
        param.skillParam.Init(50, SkillSelect::None, {}, SkillAction::Delete, {});
        auto* skill = SceneObject::Create("Skill")->AddComponent<SkillMainProc>();
        auto procSteps = std::make_unique<RecordingSteps>(log, next, always);
        // The skill takes ownership in the next statement, so the plain pointer is taken now. It
        // refers to the steps of the skill made last.
        steps = procSteps.get();
        skill->SetSteps(std::move(procSteps));
        // Init comes after SetSteps. The last argument looks up files by path and gives null for
        // an unknown one, so a skill has a movie only if the test put its bytes into `files`
        // beforehand. The returned pointer stays valid while entries are added, because std::map
        // does not move its elements.
        skill->Init(0, &host, param, movieTemplate,
                    [this](const std::string& path) -> const std::vector<std::uint8_t>* {
                        auto found = files.find(path);
                        return found == files.end() ? nullptr : &found->second;
                    });
        return skill;
    }

    // One frame of the play: the engine's step, then the skill manager's update of the skill.
    void Frame(SkillBase& skill) {
        h.StepFrames(1, kDt);
        skill.UpdateState(kDt);
    }

    void SetUp() override {
        // The template stays inactive; the skills receive it through Init.
        movieTemplate = SceneObject::Create("MovieTemplate");
        movieTemplate->AddComponent<engine::MovieComponent>();
        movieTemplate->SetActive(false);
    }

    // Declared first, so the harness exists before the other members and outlives them.
    engine::testing::Harness h;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kMotion, "test");
    SceneObject* movieTemplate = nullptr;
    std::map<std::string, std::vector<std::uint8_t>> files;
    // Has to stand before `host`, which is given a reference to it.
    Log log;
    RecordingHost host{log};
    RecordingSteps* steps = nullptr;
};

// Without a movie: Prepare passes straight to MoveWait; the move picks blocks while the
// animation plays, then waits 0.5 s counted from the frame after it ended.
TEST_F(SkillMainProcTest, AMoveRunsItsPhasesInOrderAndEndsAfterTheEndWait) {
    auto* skill = MakeSkill(MakeAnimation(0, 0.5f));
    EXPECT_EQ(skill->CurrentState(), State::Wait);
    EXPECT_FALSE(skill->Animation()->Owner().ActiveSelf());
    skill->SetState(State::Prepare);
    EXPECT_EQ(skill->CurrentState(), State::MoveWait);
    skill->StartSkillMove();
    EXPECT_EQ(skill->CurrentState(), State::Move);
    EXPECT_TRUE(skill->Animation()->Owner().ActiveSelf());

    // Stays -1 until animationEnd is logged, is 0 on that frame and then counts the following
    // ones. With a wait of 0.5 s and frames of 0.125 s it must read 4 when the state falls back to
    // Wait.
    int framesAfterEnd = -1;
    // About twelve frames are expected, eight of animation and four of waiting. The limit of 40
    // only keeps a skill that does not finish from looping forever.
    for (int frame = 0; frame < 40 && skill->CurrentState() == State::Move; ++frame) {
        Frame(*skill);
        if (framesAfterEnd >= 0) {
            ++framesAfterEnd;
        } else if (log.Count("animationEnd") == 1) {
            framesAfterEnd = 0;
        }
    }
    EXPECT_EQ(skill->CurrentState(), State::Wait);
    EXPECT_EQ(framesAfterEnd, 4);
    // A lower bound, not an exact count, so a frame more or less at the edges of the animation
    // does not matter.
    EXPECT_GE(log.Count("select"), 6);
    EXPECT_EQ(log.lines.front(), "prepare");
    // The movie-end step runs without a movie too. The log reads prepare, blocks 623, uiMovieEnd,
    // movieEnd, which puts it at index 3.
    EXPECT_EQ(log.IndexOf("movieEnd"), 3u) << "after the sorting change and the UI's movie end";
    EXPECT_EQ(log.lines[1], "blocks 623");
    EXPECT_EQ(log.lines[2], "uiMovieEnd");
    // The end has a fixed order as well: the second sorting change comes after animationEnd and
    // before the two end steps.
    const std::vector<std::string> tail(log.lines.end() - 4, log.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"animationEnd", "blocks -99999", "beforeEnd",
                                              "endAction"}));
    EXPECT_FALSE(skill->Animation()->Owner().ActiveSelf()) << "hidden at clean-up";
}

TEST_F(SkillMainProcTest, PauseFreezesTheEndWait) {
    auto* skill = MakeSkill(MakeAnimation(0, 0.5f));
    skill->SetState(State::Prepare);
    skill->StartSkillMove();
    while (log.Count("animationEnd") == 0) {
        Frame(*skill);
    }
    // Two frames use up 0.25 s of the 0.5 s wait, which leaves exactly two more.
    Frame(*skill);
    Frame(*skill);
    skill->SetPause(true);
    // Ten frames are 1.25 s, far more than what is left of the wait, so the move would be over if
    // paused time counted.
    for (int i = 0; i < 10; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(skill->CurrentState(), State::Move);
    skill->SetPause(false);
    Frame(*skill);
    EXPECT_EQ(skill->CurrentState(), State::Move) << "two frames counted, then one";
    Frame(*skill);
    EXPECT_EQ(skill->CurrentState(), State::Wait);
}

// The skill's effects come from one pool per effect template of its animation, step with the
// skill and freeze while it is paused.
TEST_F(SkillMainProcTest, EffectsComeFromTheAnimationsPoolsAndPauseWithTheSkill) {
    // A life of 0.1 s is shorter than one frame of 0.125 s, so a single unpaused frame is enough
    // to use it up. The skill is not started here: its effects age while it is still in Wait.
    auto* skill = MakeSkill(MakeAnimation(0, 0, {0.1f}));
    ASSERT_NE(skill->EffectManager(), nullptr);
    EXPECT_EQ(skill->CreateEffect(1, {}, nullptr), nullptr) << "no pool for effect 1";
    Effect::EffectObject* effect = skill->CreateEffect(0, {1.0f, 2.0f, 0.0f}, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner().GetTransform().LocalPosition().y, 2.0f);
    Effect::EffectPool& pool = skill->EffectManager()->Pools().Pool(0);
    EXPECT_EQ(pool.ObjectCount(), 1);
    skill->SetPause(true);
    for (int i = 0; i < 20; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(pool.ObjectCount(), 1) << "a paused skill's effect does not age";
    skill->SetPause(false);
    for (int i = 0; i < 20; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(pool.ObjectCount(), 0) << "it ended after its life";

    // Without an animation there are no templates and so no manager, and CreateEffect answers null
    // instead of relying on one.
    auto* bare = MakeSkill(nullptr);
    EXPECT_EQ(bare->EffectManager(), nullptr);
    EXPECT_EQ(bare->CreateEffect(0, {}, nullptr), nullptr);
}

// A timed action stays in force after the move until it reports its end.
TEST_F(SkillMainProcTest, ATimedActionEntersActiveUntilItEnds) {
    auto* skill = MakeSkill(nullptr, State::Active);
    skill->SetState(State::Prepare);
    skill->StartSkillMove();
    EXPECT_EQ(skill->CurrentState(), State::Move);
    Frame(*skill);
    EXPECT_EQ(log.Count("animationEnd"), 1) << "without an animation it ends on the first frame";
    // Blocks are selected only while an animation plays, and there is none.
    EXPECT_EQ(log.Count("select"), 0);
    Frame(*skill);
    EXPECT_EQ(skill->CurrentState(), State::Active);
    EXPECT_EQ(log.Count("startActive"), 1);
    // The move is finished in full, endAction included, before the timed part begins.
    EXPECT_LT(log.IndexOf("endAction"), log.IndexOf("startActive"));
    // Enough frames for the three UpdateActive calls after which the steps report their end.
    for (int i = 0; i < 3; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(skill->CurrentState(), State::Wait);
    EXPECT_EQ(log.Count("endActive"), 1);
}

// The movie is prepared during the cut-in; the move waits for it, lifting the fade first.
TEST_F(SkillMainProcTest, AMovieDelaysTheMoveUntilItIsReady) {
    // Must be in place before MakeSkill, since the skill looks its movie up by this path. The
    // image id c01 appears in it twice, as folder and in the file name.
    files["Ids/CharaCard/c01/skill_movie_c01"] = movie_fixture::Movie(2);
    auto* skill = MakeSkill(MakeAnimation(1, 0));
    ASSERT_TRUE(skill->IsMovieEnabled());
    skill->SetState(State::Prepare);
    EXPECT_EQ(skill->CurrentState(), State::Prepare);
    // Only the engine is stepped here, not the skill through Frame, so getting ready must not
    // depend on UpdateState.
    ASSERT_TRUE(h.StepUntil([&] { return skill->CurrentState() == State::MoveWait; }, 20, kDt));

    skill->StartSkillMove();
    EXPECT_EQ(skill->CurrentState(), State::MoveWait) << "not on the frame the move is asked";
    // The state is checked before each frame, so the loop stops on the frame that enters Move and
    // the next loop counts from there.
    for (int i = 0; i < 20 && skill->CurrentState() == State::MoveWait; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(skill->CurrentState(), State::Move);
    EXPECT_LT(log.IndexOf("fadeBack"), log.IndexOf("prepare"));
    EXPECT_EQ(log.Count("movie on"), 1);
    for (int i = 0; i < 60 && skill->CurrentState() == State::Move; ++i) {
        Frame(*skill);
    }
    EXPECT_EQ(skill->CurrentState(), State::Wait);
    // The movie property is switched off as the very last call, after the end steps.
    EXPECT_EQ(log.lines.back(), "movie off");
    EXPECT_GT(log.IndexOf("movieEnd"), log.IndexOf("prepare"));
}

TEST_F(SkillMainProcTest, OnlyAnAlwaysOnActionStartsWithoutACutin) {
    auto* triggered = MakeSkill(nullptr, State::Active, false);
    EXPECT_FALSE(triggered->StartAlwaysSkill());
    EXPECT_EQ(triggered->CurrentState(), State::Wait);

    auto* always = MakeSkill(nullptr, State::Active, true);
    // Half full on purpose: if the start emptied the gauge, as a triggered use does, the check
    // below would read 0.
    always->SetGaugeRate(0.5f);
    EXPECT_TRUE(always->StartAlwaysSkill());
    EXPECT_EQ(always->CurrentState(), State::Active);
    EXPECT_EQ(always->GetGaugeRate(), 0.5f) << "no gauge reset";
    // Final on a skill in force first leaves Active, which logs endActive, and then calls the
    // steps' own final.
    always->Final();
    EXPECT_EQ(always->CurrentState(), State::Wait);
    EXPECT_EQ(log.lines.back(), "final");
    EXPECT_EQ(log.Count("endActive"), 1) << "leaving Active at the end of the play";
}

TEST_F(SkillMainProcTest, ASpentSkillGainsNothing) {
    auto* skill = MakeSkill(nullptr);
    skill->AddGauge(10);
    skill->SetNotUse(true);
    skill->AddGauge(10);
    // Half of the cost of 50 would add 25, but the gauge stays at the 10 gained before the skill
    // was spent.
    skill->AddGaugeRate(0.5f);
    EXPECT_EQ(skill->Gauge().Gauge(), 10);
    // Setting is not gaining: it works on a spent skill, and a rate above 1 counts as full.
    skill->SetGaugeRate(1.5f);
    EXPECT_TRUE(skill->Gauge().IsGaugeMax());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
