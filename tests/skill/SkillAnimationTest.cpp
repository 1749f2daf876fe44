/*
 * Tests the skill animation components, animator and timeline, on scene objects built in code,
 * with motions parsed from the text in kMotions. The fixture makes an inactive template, and Copy
 * instantiates it under the skill object, calls Init with a recording owner and hides it again.
 * From there Play shows the copy and runs its motion, whose events travel through the component to
 * the recorder. The harness advances time by fixed steps, so each wait can be set against the
 * one-second length of the motions. Movies come from an in-memory map of files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "Scenes/Game/Skill/SkillAnimationAnimator.h"
#include "Scenes/Game/Skill/SkillAnimationOwner.h"
#include "Scenes/Game/Skill/SkillAnimationPlaySound.h"
#include "Scenes/Game/Skill/SkillAnimationTimeline.h"
#include "Scenes/Game/Skill/SkillBlockSorting.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/scene_object.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using engine::SceneObject;
using Order = SkillAnimationBase::SkillBlockSortingOrder;

// A one-second skill motion whose events carry the indexes a skill's selection and action
// listen for, a sound and the voice; the timeline drives the same motion on a bound part.
constexpr const char* kMotions = R"(
clip Skill
  length 1
  track . position
    key 0 0 0 0
    key 1 1 0 0
  event 0.1 SkillAnimationEvent 0
  event 0.2 SkillAnimationEvent 3
  event 0.3 SkillAnimationEvent 999
  event 0.4 SkillAnimationEvent 9999
  event 0.5 playSkillSe 2
  event 0.6 playSkillVoiceSeq

clip Sound
  length 1
  event 0.7 playSkillSe 7

controller Skill
  layer "Base Layer"
    state Run Skill

controller Sound
  layer "Base Layer"
    state Run Sound

timeline Skill
  duration 1
  state Body Body Run 0
)";

// Stands in for the skill that owns an animation: calls are stored in order of arrival, so a test
// can compare whole sequences and notice a lost or repeated event.
struct RecordingSkill : SkillAnimationOwner {
    void SkillAnimationEvent(int index) override { events.push_back(index); }
    void PlaySkillSE(int number) override { sounds.push_back(number); }
    void PlaySkillVoiceSeq() override { ++voices; }
    std::vector<int> events;
    std::vector<int> sounds;
    int voices = 0;
};

// Stores the raw orders it is given; an empty list shows that no call was made at all, which
// differs from a call with the reset value.
struct RecordingBlocks : SkillBlockSorting {
    void ChangeBlocksSkillBaseSortingOrder(int order) override { orders.push_back(order); }
    std::vector<int> orders;
};

class SkillAnimationTest : public ::testing::Test {
protected:
    // An animator template: a sprite at order 3, two target points (one nested), a particle
    // system and a mask on an inactive part, a sounding part.
    SkillAnimationAnimator* MakeAnimatorTemplate(SkillAnimationBase::TemplateData data) {
        auto* root = SceneObject::Create("skill_animation_c01");
        root->AddComponent<engine::Animator>()->SetController(library.ControllerNamed("Skill"));
        SceneObject::Create("Sprite", root)
            ->AddComponent<engine::SpriteRenderer>()
            ->SetSortingOrder(3);
        auto* first = SceneObject::Create("skill_target_00", root);
        SceneObject::Create("skill_target_01", first);
        // Has no skill_target name and so stays out of the target list.
        SceneObject::Create("Other", root);
        auto* hidden = SceneObject::Create("Hidden", root);
        hidden->AddComponent<engine::ParticleSystem>();
        hidden->AddComponent<engine::SpriteMask>();
        // Hidden only after its components are added; the tests use this part to see that inactive
        // children are reached too.
        hidden->SetActive(false);
        auto* sound = SceneObject::Create("Sound", root);
        sound->AddComponent<engine::Animator>()->SetController(library.ControllerNamed("Sound"));
        sound->AddComponent<SkillAnimationPlaySound>();
        // The component comes last and InitTemplateProperty runs once the parts and the template
        // data are in place.
        auto* animation = root->AddComponent<SkillAnimationAnimator>();
        animation->SetTemplateData(std::move(data));
        animation->InitTemplateProperty();
        // The template stays inactive, so it does not play by itself beside its copies.
        root->SetActive(false);
        return animation;
    }

    // The copy a skill makes under its own object, set up and hidden.
    template <class T>
    T* Copy(const T& animationTemplate, int movieCount = 0) {
        // The template keyword is required because the expression depends on T; without it the
        // parser would read the angle bracket as a comparison.
        auto* copy = SceneObject::Instantiate(animationTemplate.Owner(), skillObject)
                         ->template GetComponent<T>();
        // The copy is switched on before Init and hidden afterwards through the component's own
        // SetActive, so each test starts from a copy that is ready but not shown.
        copy->Owner().SetActive(true);
        // The argument movieCount only decides whether a movie template is passed; the count
        // itself comes from the template data, so a caller has to give both the same. The lookup
        // answers null for an unknown path. Otherwise it points into files, whose map nodes do not
        // move when more are added, so the pointer holds until that entry is erased.
        copy->Init(&skill, "c01", movieCount > 0 ? movieTemplate : nullptr,
                   [this](const std::string& path) -> const std::vector<std::uint8_t>* {
                       auto found = files.find(path);
                       return found == files.end() ? nullptr : &found->second;
                   });
        copy->SetActive(false);
        return copy;
    }

    void SetUp() override {
        skillObject = SceneObject::Create("Skill");
        movieTemplate = SceneObject::Create("MovieTemplate");
        movieTemplate->AddComponent<engine::MovieComponent>();
        movieTemplate->SetActive(false);
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    engine::testing::Harness h;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kMotions, "test");
    SceneObject* skillObject = nullptr;
    SceneObject* movieTemplate = nullptr;
    std::map<std::string, std::vector<std::uint8_t>> files;
    RecordingSkill skill;
};

TEST(SkillAnimationOrders, BlockAndBaseOrdersMapToTheGameOrders) {
    // The number -99999 answers 0, 8 and -1 alike, and is the same one that NoChange gives in the
    // next test. The values 1 to 7 do not rise in step with their orders: 4 gives 624, just above
    // the 623 of 2, while 5 gives 610.
    const std::vector<std::pair<int, int>> blockRows = {
        {0, -99999}, {1, 620}, {2, 623}, {3, 650},    {4, 624},
        {5, 610},    {6, 630}, {7, 640}, {8, -99999}, {-1, -99999}};
    for (const auto& [value, order] : blockRows) {
        EXPECT_EQ(
            SkillAnimationBase::skillBlockSortingOrderToGameSortingOrder(static_cast<Order>(value)),
            order)
            << value;
    }
    const std::vector<std::pair<int, int>> baseRows = {{0, 1300}, {1, 300}, {2, 601}, {3, 0}};
    for (const auto& [value, order] : baseRows) {
        EXPECT_EQ(SkillAnimationBase::getSortingOrder(
                      static_cast<SkillAnimationBase::BaseSortingOrder>(value)),
                  order)
            << value;
    }
}

// The two settings work independently. With NoChange for the blocks, neither the change nor the
// reset reaches them, yet the select order is still 624. In the other row the blocks receive 623
// and then the reset value -99999, while the select order reports no change.
TEST_F(SkillAnimationTest, BlockOrdersChangeAndResetUnlessNoChange) {
    struct Row {
        Order block;
        Order select;
        std::vector<int> calls;
        int selectOrder;
    };
    const std::vector<Row> rows = {
        {Order::NoChange, Order::SkillIlvy01Block, {}, 624},
        {Order::SkillBrena01Block, Order::NoChange, {623, -99999}, -99999},
    };
    for (const Row& row : rows) {
        SkillAnimationBase::TemplateData data;
        data.blockSortingOrder = row.block;
        data.blockSelectSortingOrder = row.select;
        auto* animation = Copy(*MakeAnimatorTemplate(data));
        RecordingBlocks blocks;
        animation->ChangeBlocksSkillBaseSortingOrder(blocks);
        animation->ResetBlocksSkillBaseSortingOrder(blocks);
        EXPECT_EQ(blocks.orders, row.calls);
        EXPECT_EQ(animation->GetBlockSelectSortingOrder(), row.selectOrder);
    }
}

// The copy's targets, parts and sprite orders are its own, not the template's.
TEST_F(SkillAnimationTest, ACopyFindsItsOwnTargetsAndTakesItsLayer) {
    SkillAnimationBase::TemplateData data;
    data.baseSortingOrder = SkillAnimationBase::BaseSortingOrder::BlockFront;
    data.endWait = 0.5f;
    auto* animationTemplate = MakeAnimatorTemplate(data);
    auto* animation = Copy(*animationTemplate);

    // The nested point is found as well as the direct child, so the search goes below the first
    // level.
    ASSERT_EQ(animation->Targets().size(), 2u);
    EXPECT_EQ(animation->Targets()[0]->Name(), "skill_target_00");
    EXPECT_EQ(animation->Targets()[1]->Name(), "skill_target_01");
    // The names are equal in template and copy; only the parent chain proves that the points
    // belong to the copy.
    EXPECT_TRUE(animation->Targets()[0]->IsChildOf(animation->Owner()));
    EXPECT_EQ(animation->StateMachine()->Owner().GetComponent<engine::Animator>(),
              animation->Owner().GetComponent<engine::Animator>());
    // The sprite was authored at 3 and the BlockFront layer adds 300, giving 303, so the order of
    // parts within the animation is kept.
    EXPECT_EQ(
        animation->Owner().Find("Sprite")->GetComponent<engine::SpriteRenderer>()->SortingOrder(),
        303);
    EXPECT_FLOAT_EQ(animation->EndWait(), 0.5f);

    // This looks at the template, not the copy, and at a part that is inactive; the fixture itself
    // never sets the custom range.
    auto* mask = animationTemplate->Owner().Find("Hidden")->GetComponent<engine::SpriteMask>();
    EXPECT_TRUE(mask->IsCustomRangeActive());
}

// One run: hidden after set-up, plays its second to the end, pause freezes it, and every
// authored event reaches the skill, the sounding part's too.
TEST_F(SkillAnimationTest, PlayRunsTheMotionAndItsEventsReachTheSkill) {
    auto* animation = Copy(*MakeAnimatorTemplate({}));
    EXPECT_FALSE(animation->Owner().ActiveSelf());
    animation->Play();
    EXPECT_TRUE(animation->Owner().ActiveSelf());
    h.StepFrames(1, 0.05);
    EXPECT_TRUE(animation->IsAnimationPlay());

    animation->Pause(true);
    // Thirty frames of 0.1 s make 3 s, three times the length of the motion, so it would have
    // ended long ago if the pause did not hold it.
    h.StepFrames(30, 0.1);
    // Only 0.05 s ran before the pause and the first event lies at 0.1 s; the check tolerates that
    // one event but no later one.
    EXPECT_TRUE(skill.events.size() <= 1u);
    animation->Pause(false);
    EXPECT_TRUE(animation->IsAnimationPlay()) << "a paused animation does not run out";

    ASSERT_TRUE(h.StepUntil([&] { return !animation->IsAnimationPlay(); }, 40, 0.05));
    // The exact list also shows that pausing and resuming neither dropped an event nor sent one
    // twice.
    EXPECT_EQ(skill.events, (std::vector<int>{0, 3, 999, 9999}));
    // The two sounds come from separate animators, 2 at 0.5 s from the root and 7 at 0.7 s from
    // the part. Sorting leaves their order out of the test.
    std::sort(skill.sounds.begin(), skill.sounds.end());
    EXPECT_EQ(skill.sounds, (std::vector<int>{2, 7})) << "the root's sound and the part's";
    EXPECT_EQ(skill.voices, 1);
}

TEST_F(SkillAnimationTest, EventsBeforeInitAreIgnored) {
    auto* animationTemplate = MakeAnimatorTemplate({});
    // Instantiated directly because Copy would call Init, which is what gives the animation its
    // owner.
    auto* copy = SceneObject::Instantiate(animationTemplate->Owner(), skillObject)
                     ->GetComponent<SkillAnimationAnimator>();
    copy->Owner().SetActive(true);
    copy->SkillAnimationEvent(1);
    copy->playSkillSe(1);
    copy->playSkillVoiceSeq();
    copy->Owner().Find("Sound")->GetComponent<SkillAnimationPlaySound>()->playSkillSe(1);
    copy->Play();
    // The 1.5 s cover the whole motion, so the events fired by the clips are tested without an
    // owner as well as the direct calls above.
    h.StepFrames(30, 0.05);
    EXPECT_TRUE(skill.events.empty());
    EXPECT_TRUE(skill.sounds.empty());
    EXPECT_EQ(skill.voices, 0);
}

TEST_F(SkillAnimationTest, WithoutAStateMachineNothingPlays) {
    // This object has no Animator and InitTemplateProperty is never called, so the component has
    // no state machine to drive. Calls on it have to return quietly, and IsAnimationPlay stays
    // false.
    auto* root = SceneObject::Create("Bare", skillObject);
    auto* animation = root->AddComponent<SkillAnimationAnimator>();
    animation->Init(&skill, "c01", nullptr, {});
    animation->SetActive(false);
    EXPECT_TRUE(root->ActiveSelf()) << "activation has nothing to switch";
    animation->Play();
    animation->Pause(true);
    EXPECT_FALSE(animation->IsAnimationPlay());
}

TEST_F(SkillAnimationTest, PauseOfAHiddenAnimationLeavesParticlesPlaying) {
    auto* animation = Copy(*MakeAnimatorTemplate({}));
    auto* shown = animation->Owner().Find("Hidden");
    // The part is inactive in the template, so it is switched on here to have its particles
    // playing before the pause.
    shown->SetActive(true);
    auto* particle = shown->GetComponent<engine::ParticleSystem>();

    animation->Owner().SetActive(true);
    animation->Pause(true);
    EXPECT_TRUE(particle->IsPaused());
    animation->Pause(false);
    EXPECT_TRUE(particle->IsPlaying());

    // With the owner hidden, the same Pause call that stopped the particles above passes them by,
    // and they still report playing.
    animation->Owner().SetActive(false);
    animation->Pause(true);
    EXPECT_TRUE(particle->IsPlaying());
}

TEST_F(SkillAnimationTest, WithoutMoviesTheMovieCallsAnswerNo) {
    SkillAnimationBase::TemplateData data;
    data.movieCount = 0;
    auto* animation = Copy(*MakeAnimatorTemplate(data), 0);
    EXPECT_EQ(animation->Movie(), nullptr);
    EXPECT_FALSE(animation->IsEnableMovie());
    // A component on a separate object carries the task, so preparing does not depend on the
    // hidden animation being active.
    auto* runner = SceneObject::Create("Runner")->AddComponent<engine::MovieComponent>();
    auto task = runner->StartTask(animation->PrepareMovie());
    // With nothing to prepare the task is over within one frame, so a caller waiting on it is not
    // held up.
    h.StepFrames(1);
    EXPECT_FALSE(task.IsRunning());
    // Each call has to be harmless while Movie() is null.
    animation->playMovie();
    animation->pauseMovie(true);
    animation->stopMovie();
    EXPECT_FALSE(animation->IsMovieReady());
    EXPECT_FALSE(animation->IsMoviePlay());
}

// Three movies: one is prepared during the cut-in and plays with the animation.
TEST_F(SkillAnimationTest, MoviesArePreparedThenPlayWithTheAnimation) {
    for (int i = 0; i < 3; ++i) {
        // The paths contain c01, the id that Copy hands to Init, and end in 00, 01 and 02. They
        // are stored before Copy, so the lookup can already answer during Init.
        files["Ids/CharaCard/c01/skill_movie_c01_0" + std::to_string(i)] = movie_fixture::Movie(2);
    }
    SkillAnimationBase::TemplateData data;
    data.movieCount = 3;
    auto* animation = Copy(*MakeAnimatorTemplate(data), 3);
    ASSERT_NE(animation->Movie(), nullptr);
    EXPECT_EQ(animation->Movie()->MovieCount(), 3);
    // Having the files is not enough: readiness comes only after PrepareMovie has run.
    EXPECT_FALSE(animation->IsMovieReady());

    auto* runner = SceneObject::Create("Runner")->AddComponent<engine::MovieComponent>();
    auto task = runner->StartTask(animation->PrepareMovie());
    ASSERT_TRUE(h.StepUntil([&] { return !task.IsRunning(); }, 10, 0.1));
    // Readiness is awaited separately, since the end of the task alone does not prove that the
    // movie can play.
    EXPECT_TRUE(h.StepUntil([&] { return animation->IsMovieReady(); }, 10, 0.1));
    animation->Play();
    EXPECT_TRUE(animation->IsMoviePlay());
    animation->Stop();
    EXPECT_FALSE(animation->Owner().ActiveSelf());
}

// A timeline finds the state machines it drives and the target points below them.
TEST_F(SkillAnimationTest, TimelineFindsBoundPartsAndPlaysToItsEnd) {
    auto* root = SceneObject::Create("skill_animation_c02");
    auto* body = SceneObject::Create("Body", root);
    body->AddComponent<engine::Animator>()->SetController(library.ControllerNamed("Skill"));
    // The bound part needs its state machine set up before the timeline's own InitTemplateProperty
    // below.
    body->AddComponent<Animation::StateMachineAnimation>()->InitTemplateProperty();
    SceneObject::Create("skill_target_a", body);
    // Lies under the root but not under the bound Body, so it is left out although its name fits.
    SceneObject::Create("skill_target_outside", root);
    auto* player = root->AddComponent<engine::TimelinePlayer>();
    player->SetTimeline(library.TimelineNamed("Skill"));
    // The name matches the Body track of the timeline in kMotions, whose single state runs at time
    // 0. The binding points at the template's part.
    player->SetBinding("Body", body);
    auto* timeline = root->AddComponent<SkillAnimationTimeline>();
    timeline->InitTemplateProperty();
    root->SetActive(false);

    auto* animation = Copy(*timeline);
    ASSERT_EQ(animation->StateMachines().size(), 1u);
    ASSERT_EQ(animation->Targets().size(), 1u);
    EXPECT_EQ(animation->Targets()[0]->Name(), "skill_target_a");
    // Shows that the copy follows its own Body: had the binding still led to the template, the
    // target would not lie below the copy.
    EXPECT_TRUE(animation->Targets()[0]->IsChildOf(animation->Owner()));

    EXPECT_FALSE(animation->IsAnimationPlay());
    animation->Play();
    EXPECT_TRUE(animation->Owner().ActiveSelf());
    EXPECT_TRUE(animation->IsAnimationPlay());
    animation->Pause(true);
    // Three seconds of pause against a one-second timeline; the loop after resuming again allows
    // up to 3 s for it to reach the end.
    h.StepFrames(30, 0.1);
    animation->Pause(false);
    EXPECT_TRUE(animation->IsAnimationPlay()) << "a paused timeline does not run out";
    EXPECT_TRUE(h.StepUntil([&] { return !animation->IsAnimationPlay(); }, 30, 0.1));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
