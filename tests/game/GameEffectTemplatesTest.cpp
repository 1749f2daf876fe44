/*
 * Checks the effect templates that GameEffectTemplates makes, running on a real effect manager.
 * The fixture sets up a screen and a camera, hands the templates to the manager and initialises
 * it. The tests then show effects through the manager and step it by hand with UpdateState, so
 * time passes only as they say. They cover the type of look behind each kind, a score pop at the
 * edge of the screen, and a support shot that reports its arrival.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectBigBlockSupport.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/Effect/EffectNumberMesh.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameEffectTemplates.h"
#include "engine/effects/text_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game {
namespace {

using EEffect = GameEffectManager::EEffect;

// The app's effect templates on an effect manager, in a visible world of 6.4 × 11.36 units.
class GameEffectTemplatesTest : public ::testing::Test {
protected:
    GameEffectTemplatesTest() {
        engine::Screen::SetSize(640, 1136);
        // Half the height is 5.68, so the view is 11.36 units high and 11.36 × 640 / 1136 = 6.4
        // wide, which is 100 pixels to a unit.
        engine::SceneObject::Create("camera")->AddComponent<engine::Camera>()->SetOrthographicSize(
            5.68f);
        Effect::EffectObject::StaticInit();
        manager = engine::SceneObject::Create("effects")->AddComponent<GameEffectManager>();
        // The manager's own scene object is passed to Make, so it has to exist before the
        // templates do.
        manager->SetTemplates(GameEffectTemplates::Make(&manager->Owner()));
        manager->Init();
    }
    Effect::EffectPool& Pool(EEffect kind) { return manager->Pools().Pool(static_cast<int>(kind)); }

    engine::testing::Harness harness;
    GameEffectManager* manager = nullptr;
};

template <class T>
bool IsA(Effect::EffectObject& effect) {
    // A pointer cast gives null on a mismatch instead of throwing. A type derived from T passes as
    // well, so this checks for at least that look.
    return dynamic_cast<T*>(&effect) != nullptr;
}

TEST_F(GameEffectTemplatesTest, EveryKindHasItsLook) {
    // Stops the test here if the manager did not accept the templates, before an effect is created
    // from them.
    ASSERT_TRUE(manager->IsInit()) << "one template per kind";
    struct Row {
        EEffect kind;
        std::function<bool(Effect::EffectObject&)> look;
        const char* what;
    };
    // A look is a predicate on the created effect, so a row can ask for more than a type: the mini
    // block also needs its ease and a sprite renderer.
    const std::vector<Row> rows = {
        {EEffect::MiniBlock,
         [](Effect::EffectObject& e) {
             return dynamic_cast<Effect::EffectBlockSprite*>(&e) && e.Ease() &&
                    e.Owner().GetComponent<engine::SpriteRenderer>();
         },
         "a block sprite with its eased move"},
        {EEffect::Praise, IsA<Effect::EffectSprite>, "a sprite"},
        {EEffect::GetScoreGood, IsA<Effect::EffectNumberMesh>, "a number"},
        {EEffect::GetScoreGreat, IsA<Effect::EffectNumberMesh>, "a number"},
        {EEffect::GetScoreExcellent, IsA<Effect::EffectNumberMesh>, "a number"},
        {EEffect::SceneSkillCharge, IsA<Effect::EffectParticle>, "a burst"},
        {EEffect::SceneSkillPassiveAlways, IsA<Effect::EffectAnimator>, "a marker"},
        {EEffect::SceneSkillPassiveTime, IsA<Effect::EffectAnimator>, "a marker"},
        {EEffect::SceneSkillPassiveTimeEnd, IsA<Effect::EffectParticle>, "a burst"},
        {EEffect::BigBlockSupport, IsA<Effect::EffectBigBlockSupport>, "a shot"},
        {EEffect::BigBlockSupportImpact, IsA<Effect::EffectParticle>, "a burst"},
    };
    // Ties the table to the number of kinds, so a kind added without a row fails here instead of
    // going unchecked.
    ASSERT_EQ(static_cast<int>(rows.size()), GameEffectManager::EffectNum);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Effect::EffectObject* effect = manager->Create(row.kind, {1, 2, 0});
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(row.look(*effect)) << row.what;
        // The created effect has to be active along with its parents, or it would exist without
        // being seen.
        EXPECT_TRUE(effect->Owner().ActiveInHierarchy());
        manager->Release(row.kind, effect);
    }
}

// A score pop shows its number in world text, pulled inside the screen at its edge, and ends
// after its lifetime.
TEST_F(GameEffectTemplatesTest, AScorePopShowsItsNumberInsideTheScreenForItsLifetime) {
    // The x of 3.2 is half of the 6.4 unit view, so a text centred there would stick out on the
    // right.
    auto* effect =
        dynamic_cast<Effect::EffectNumberMesh*>(manager->DispGetScore({3.2f, 0, 0}, 2, 12345));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Pool(EEffect::GetScoreExcellent).ObjectCount(), 1) << "the excellent look";
    const auto* text = effect->Owner().GetComponentInChildren<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "12345");
    // The pop has to end up left of 2.7, more than half a unit inside the edge.
    EXPECT_LT(effect->Trans().LocalPosition().x, 3.2f - 0.5f) << "pulled in from the edge";
    // It is still there after 0.5 s and gone once the steps add up to 1 s.
    manager->UpdateState(0.5f);
    EXPECT_EQ(Pool(EEffect::GetScoreExcellent).ObjectCount(), 1);
    manager->UpdateState(0.5f);
    EXPECT_EQ(Pool(EEffect::GetScoreExcellent).ObjectCount(), 0);
}

// The support shot bows along its way and calls back once, with its goal, as it arrives.
TEST_F(GameEffectTemplatesTest, TheSupportShotFliesToItsGoalAndCallsBackOnArrival) {
    // Arrivals are collected in a list, so the final comparison checks both the goal and that it
    // was reported once.
    std::vector<engine::Vec3> arrived;
    manager->DispBigBlockSupport({0, -3, 0}, {1, 4, 0},
                                 [&](engine::Vec3 goal) { arrived.push_back(goal); });
    ASSERT_EQ(Pool(EEffect::BigBlockSupport).ObjectCount(), 1);
    // The pointer is used only while the shot is in flight; after the arrival the test looks at
    // the pool's count alone.
    const Effect::EffectObject* shot = Pool(EEffect::BigBlockSupport).Objects()[0];
    EXPECT_EQ(shot->Trans().LocalPosition(), (engine::Vec3{0, -3, 0}));
    // After 0.3 s the shot must be strictly between its start at y = -3 and its goal at y = 4,
    // with no callback yet.
    manager->UpdateState(0.3f);
    const engine::Vec3 mid = shot->Trans().LocalPosition();
    EXPECT_GT(mid.y, -3.0f);
    EXPECT_LT(mid.y, 4.0f);
    EXPECT_TRUE(arrived.empty());
    // Ten more steps bring the flight to about 1.3 s. They go on past the arrival, so a callback
    // repeated in a later step would be caught.
    for (int step = 0; step < 10; ++step) {
        manager->UpdateState(0.1f);
    }
    EXPECT_EQ(arrived, (std::vector<engine::Vec3>{{1, 4, 0}}));
    EXPECT_EQ(Pool(EEffect::BigBlockSupport).ObjectCount(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
