/*
 * Runs pooled effects through their whole life: taken from a template's pool, stepped by the
 * manager, ended by time, target or force, and released for reuse. The fixture prepares two hidden
 * templates and gives them to the manager, whose create takes the template's index. Time moves
 * when a test calls UpdateState, which keeps timers exact and apart from the harness's frames. The
 * tests also cover pausing, particle lifetimes, keeping an effect on the screen, sorting orders
 * and eased moves.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/Effect/EasePosition.h"
#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game::Effect {
namespace {

// Lifetimes below are mostly whole multiples of this step, so the step on which an effect ends can
// be counted.
constexpr float kDt = 0.1f;

// Counts its ends.
class CountingEffect : public EffectObject {
public:
    void EndCallback() override { ++ends; }
    int ends = 0;
};

// Makes the pool calls public so that the tests can take and release effects directly.
class Manager : public EffectManagerBase {
public:
    using EffectManagerBase::create;
    using EffectManagerBase::release;
    using EffectManagerBase::releaseAll;
};

// A manager with two kinds: a counting effect of `max` 2 and lifetime 0.3 s with an eased
// move, and a 2 × 2 unit sprite. The visible world is 20 × 10 units.
class EffectPoolTest : public ::testing::Test {
protected:
    EffectPoolTest() {
        engine::Screen::SetSize(1000, 500);
        auto* eye = engine::SceneObject::Create("camera");
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(5);
        // Runs once the screen size and camera are in place. Half the world's height is 5, so half
        // its width is 5 × 1000 / 500 = 10.
        EffectObject::StaticInit();

        auto* counting = engine::SceneObject::Create("Counting");
        counting->SetActive(false);
        counting->AddComponent<EasePosition>();
        auto* effect = counting->AddComponent<CountingEffect>();
        effect->SetTemplate(2, 0.3f, EffectObject::BaseSortingOrder::BlockFront);
        effect->InitTemplateProperty();

        auto* sprite = engine::SceneObject::Create("Sprite");
        sprite->SetActive(false);
        // 200 pixels make 2 units here, so the sprite reaches 1 unit to each side of its centre.
        auto texture = std::make_shared<engine::Texture>(200, 200);
        sprite->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::CreateSprite(texture));
        auto* spriteEffect = sprite->AddComponent<EffectSprite>();
        spriteEffect->SetTemplate(1, -1, EffectObject::BaseSortingOrder::UIFront);
        spriteEffect->InitTemplateProperty();

        manager = engine::SceneObject::Create("effects")->AddComponent<Manager>();
        // The position in this list is the index given to create: 0 counts, 1 is the sprite.
        manager->SetTemplates({effect, spriteEffect});
        manager->Init();
        // Drops what the setup logged, so the tests count just their own warnings.
        harness.ClearLogs();
    }

    CountingEffect* Counting() { return static_cast<CountingEffect*>(manager->create(0)); }
    int Active() { return manager->Pools().Pool(0).ObjectCount(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager->UpdateState(kDt);
        }
    }

    engine::testing::Harness harness;
    Manager* manager = nullptr;
};

TEST_F(EffectPoolTest, LifetimesEndByTimeOrByRelease) {
    struct Case {
        const char* name;
        float lifeTime;
        std::function<void(CountingEffect*)> during;  // after the first step
        int stepsAlive;                               // steps it is still listed after
        int ends;
    };
    // An effect ends on the step that brings its timer to its lifetime: with 0.3 s it is listed
    // after steps 1 and 2 and gone after step 3. A lifetime of 0 ends on the first step. A
    // lifetime cut to 0 or a forced end takes hold on the next step, so the effect is still listed
    // after the step that asked for it.
    const Case cases[] = {
        {"0: stepped once and ended", 0, {}, 0, 1},
        {"0.3 s", 0.3f, {}, 2, 1},
        {"-1 until released", -1, {}, 50, 0},
        {"-1, then lifetime 0", -1, [](CountingEffect* e) { e->LifeTime(0); }, 1, 1},
        {"force end", 5, [](CountingEffect* e) { e->ForceEnd(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingEffect* e = Counting();
        e->LifeTime(c.lifeTime);
        // The pool hands the same object out again, with the count of the case before still on it.
        e->ends = 0;
        int alive = 0;
        // Fifty steps bound the case that never ends by time, which is why it expects 50.
        for (int step = 0; step < 50 && Active() > 0; ++step) {
            Step();
            if (step == 0 && c.during) {
                c.during(e);
            }
            alive += Active();
        }
        EXPECT_EQ(alive, c.stepsAlive);
        EXPECT_EQ(e->ends, c.ends);
        manager->releaseAll(0);  // no end for what is released
        EXPECT_EQ(e->ends, c.ends);
        EXPECT_FALSE(e->Owner().ActiveSelf());
    }
}

TEST_F(EffectPoolTest, AFollowedTargetEndsItsEffectWhenDeactivated) {
    auto* target = engine::SceneObject::Create("target");
    target->GetTransform().SetLocalPosition({3, 4, 0});
    CountingEffect* e = Counting();
    e->LifeTime(5);
    e->SetTargetObject(target);
    Step();
    EXPECT_EQ(e->Trans().LocalPosition(), (engine::Vec3{3, 4, 0}));
    // The lifetime of 5 s is far from over, so the end on the next step comes from the target
    // alone.
    target->SetActive(false);
    Step();
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(e->ends, 1);

    // A destroyed target is no longer followed; the effect runs out its own time.
    auto* gone = engine::SceneObject::Create("gone");
    e = Counting();
    e->LifeTime(0.5f);
    e->SetTargetObject(gone);
    engine::SceneObject::Destroy(gone);
    // Lets a frame pass so that the destruction has taken place before the effect looks for its
    // target.
    harness.StepFrames(1);
    // Four steps make 0.4 s of the 0.5 s, and the fifth ends it.
    Step(4);
    EXPECT_EQ(Active(), 1);
    Step();
    EXPECT_EQ(Active(), 0);
}

TEST_F(EffectPoolTest, TwoEndingInOneFrameLeaveAndTheOnesBehindStillStep) {
    CountingEffect* a = Counting();
    CountingEffect* b = Counting();
    CountingEffect* c = Counting();
    CountingEffect* d = Counting();
    for (CountingEffect* e : {a, b, c, d}) {
        // The effects at places 0 and 2 end on the first step, each with a survivor right behind
        // it. Removing one while the list is walked must not skip the next: b and d have to show
        // exactly one step on their timers.
        e->LifeTime(e == a || e == c ? 0.1f : 1);
    }
    Step();
    EXPECT_EQ(a->ends + c->ends, 2);
    EXPECT_EQ(manager->Pools().Pool(0).Objects(), (std::vector<EffectObject*>{b, d}));
    EXPECT_FLOAT_EQ(b->Timer(), kDt);
    EXPECT_FLOAT_EQ(d->Timer(), kDt);
}

TEST_F(EffectPoolTest, PauseFreezesTimersAndResumeGoesOn) {
    CountingEffect* e = Counting();
    // Without this the template's 0.3 s would end the effect on the third counted step.
    e->LifeTime(-1);
    Step(2);
    manager->SetPause(true);
    EXPECT_TRUE(e->IsPause());
    Step(5);
    EXPECT_FLOAT_EQ(e->Timer(), 2 * kDt);
    manager->SetPause(false);
    Step();
    EXPECT_FLOAT_EQ(e->Timer(), 3 * kDt);
}

TEST_F(EffectPoolTest, AParticleEffectLivesAsLongAsItsSystemsAndPausesThem) {
    auto* burst = engine::SceneObject::Create("Burst");
    engine::ParticleSettings settings;
    settings.duration = 1.5f;
    engine::SceneObject::Create("sparks", burst)->AddComponent<engine::ParticleSystem>(settings);
    settings.duration = 0.25f;
    burst->AddComponent<engine::ParticleSystem>(settings);
    auto* effect = burst->AddComponent<EffectParticle>();
    effect->SetTemplate(1, 0.5f, EffectObject::BaseSortingOrder::BlockFront);
    effect->InitTemplateProperty();
    // The lifetime becomes 1.5 s, the child's duration, the longest of 1.5, 0.25 and the 0.5 given
    // to SetTemplate. The systems must be on the object before InitTemplateProperty for this.
    EXPECT_FLOAT_EQ(effect->LifeTime(), 1.5f);
    ASSERT_EQ(effect->Particles().size(), 2u);
    effect->SetPause(true);
    EXPECT_TRUE(effect->IsPaused());
    effect->SetPause(false);
    EXPECT_FALSE(effect->IsPaused());
    effect->SetAlpha(0.25f);
    EXPECT_EQ(effect->Particles()[0].Get()->StartColor().a, 0.25f);
}

TEST_F(EffectPoolTest, APoolGrowsPastItsMaxOnceWithAWarningAndReusesAll) {
    std::vector<EffectObject*> first{Counting(), Counting(), Counting()};
    auto warnings = harness.LogsOfType(engine::LogType::Warning);
    // The third effect is the first past the max of 2. The pool's name in the message is the
    // template's name with "_Pool" added.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].condition, "キャッシュプールリストのCapacity更新:Counting_Pool");
    manager->releaseAll(0);
    std::vector<EffectObject*> again{Counting(), Counting(), Counting()};
    // The same three objects return in the same order, so growing once is enough: still 3 objects
    // and one warning.
    EXPECT_EQ(again, first);
    EXPECT_EQ(manager->Pools().Pool(0).Pool().Objects().size(), 3u);
    EXPECT_EQ(harness.LogsOfType(engine::LogType::Warning).size(), 1u);
    // A release of what is no longer listed changes nothing.
    manager->release(0, first[0]);
    manager->release(0, first[0]);
    // The first release takes the count from 3 to 2 and the second finds nothing to remove.
    EXPECT_EQ(Active(), 2);
}

TEST_F(EffectPoolTest, IntoScreenAndSortingLayers) {
    const float w = EffectObject::WorldScreenWidthHalf();
    ASSERT_FLOAT_EQ(w, 10);
    auto* sprite = static_cast<EffectSprite*>(manager->create(1, {w - 0.5f, 0, 0}));
    sprite->IntoScreen();
    // At x 9.5 the right edge would be at 10.5, so the centre is pulled back to 9, where the edge
    // touches 10.
    EXPECT_FLOAT_EQ(sprite->Trans().LocalPosition().x, w - 1);
    auto* renderer = sprite->Owner().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->SortingOrder(), 1200);
    // A new base order reaches the renderer of an effect that is already out, with no step needed.
    sprite->SetEffectBaseSortingOrder(EffectObject::BaseSortingOrder::BossDamageEffect, 3);
    EXPECT_EQ(renderer->SortingOrder(), 7);

    struct Case {
        engine::Vec3 at;
        float x, y;
    };
    // 2 × 2: past the left and top edges; 30 wide: larger than the screen, left aligned.
    for (const Case& c : {Case{{-9.5f, 4.5f, 0}, -9, 4}, Case{{0, -6, 0}, 0, -4}}) {
        // With half sizes of 1, the centre is held within x -9 to 9 and y -4 to 4: (-9.5, 4.5)
        // becomes (-9, 4), and y -6 becomes -4.
        auto p = EffectObject::IntoScreenPos(c.at, 1, 1);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    // A half width of 15 cannot fit into 10, so the left edge is put at -10 and the centre lands
    // on -10 + 15 = 5.
    EXPECT_FLOAT_EQ(EffectObject::IntoScreenPos({-30, 0, 0}, 15, 1).x, 5);
}

TEST_F(EffectPoolTest, AnEasedMoveLandsOnItsGoal) {
    struct Case {
        float time;
        std::vector<float> xs;  // after each step of 0.3 s
    };
    // The move slows towards its goal: 0.3 s of 0.5 s is 0.6 of the way in time, and 1 - 0.4 × 0.4
    // = 0.84. The second step passes 0.5 s and stops at 1. A time of 0 or below lands on the first
    // step.
    for (const Case& c : {Case{0.5f, {0.84f, 1.0f}}, Case{0, {1.0f}}, Case{-1, {1.0f}}}) {
        SCOPED_TRACE(c.time);
        CountingEffect* e = Counting();
        // The template's 0.3 s would otherwise end the effect on its first step here.
        e->LifeTime(-1);
        e->Trans().SetLocalPosition({0, 2, 5});
        e->SetSmoothMoveX(1, c.time);
        for (float x : c.xs) {
            // Even a move of no duration counts as running until a step has been taken.
            ASSERT_TRUE(e->Ease()->IsEaseMove());
            manager->UpdateState(0.3f);
            EXPECT_NEAR(e->Trans().LocalPosition().x, x, 1e-5f);
        }
        EXPECT_FALSE(e->Ease()->IsEaseMove());
        EXPECT_EQ(e->Trans().LocalPosition().y, 2);  // one axis only
        // A long hitch ends on the goal, not back at the start.
        e->SetSmoothMove(engine::Vec3{3, 3, 0}, 0.2f);
        manager->UpdateState(0.4f);
        EXPECT_EQ(e->Trans().LocalPosition(), (engine::Vec3{3, 3, 0}));
        manager->releaseAll(0);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Effect
