/*
 * Runs the effect manager on small hand-made templates and checks which pooled effects its display
 * calls start, reuse and release. The fixture builds one inactive template per effect kind, in the
 * order of the kinds, and hands the list to the manager before Init. The tests then read the
 * pools' object counts to see what is showing. A second fixture swaps the three score looks for
 * text numbers, to follow a score from the display call through the manager's step to the digits
 * and the end of its lifetime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/EffectNumber.h"
#include "Scenes/Game/Effect/IEffectNumber.h"
#include "Scenes/Game/GameEffectManager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Game {
namespace {

using EEffect = GameEffectManager::EEffect;
using Effect::EffectNumber;

// A number effect that keeps what it was told and whether it was moved into the screen.
class NumberEffect : public Effect::EffectObject, public Effect::IEffectNumber {
public:
    void SetNumber(std::int64_t value) override { number = value; }
    void IntoScreen() override { intoScreen = true; }
    std::int64_t number = 0;
    bool intoScreen = false;
};

// A stand-in score look: a number effect living until released.
Effect::EffectObject* StandInScore(EEffect kind) {
    auto* object = engine::SceneObject::Create("effect" + std::to_string(static_cast<int>(kind)));
    object->SetActive(false);
    auto* effect = object->AddComponent<NumberEffect>();
    // The lifetime of -1 keeps the effect alive until Release, so the counts in the tests do not
    // depend on time.
    effect->SetTemplate(2, -1, Effect::EffectObject::BaseSortingOrder::UIFront);
    effect->InitTemplateProperty();
    return effect;
}

// One template per kind: the three score looks from `score`, a sprite for the praise, plain
// effects living until released for the rest. The visible world is 20 × 10 units.
class GameEffectManagerTest : public ::testing::Test {
protected:
    using ScoreLook = std::function<Effect::EffectObject*(EEffect)>;

    // The harness is a member and so is built before this body runs, which lets the body create
    // scene objects. The score factory is a parameter so that a derived fixture can change those
    // three looks and keep the rest.
    explicit GameEffectManagerTest(const ScoreLook& score = StandInScore) {
        engine::Screen::SetSize(1000, 500);
        // The orthographic size is half the visible height: 5 gives 10 units, and the 1000 to 500
        // screen makes that 20 units wide.
        engine::SceneObject::Create("camera")->AddComponent<engine::Camera>()->SetOrthographicSize(
            5);
        Effect::EffectObject::StaticInit();
        std::vector<const Effect::EffectObject*> templates;
        for (int kind = 0; kind < GameEffectManager::EffectNum; ++kind) {
            // The three score kinds are taken as one unbroken range of the enum, from good to
            // excellent.
            if (kind >= static_cast<int>(EEffect::GetScoreGood) &&
                kind <= static_cast<int>(EEffect::GetScoreExcellent)) {
                templates.push_back(score(static_cast<EEffect>(kind)));
                continue;
            }
            auto* object = engine::SceneObject::Create("effect" + std::to_string(kind));
            object->SetActive(false);
            Effect::EffectObject* effect = nullptr;
            if (kind == static_cast<int>(EEffect::Praise)) {
                object->AddComponent<engine::SpriteRenderer>();
                effect = object->AddComponent<Effect::EffectSprite>();
            } else {
                effect = object->AddComponent<Effect::EffectObject>();
            }
            effect->SetTemplate(2, -1, Effect::EffectObject::BaseSortingOrder::UIFront);
            effect->InitTemplateProperty();
            // The position in the list is the kind's number, so exactly one template has to be
            // pushed per turn, here or before the continue above.
            templates.push_back(effect);
        }
        manager = engine::SceneObject::Create("effects")->AddComponent<GameEffectManager>();
        manager->SetTemplates(templates);
        // Init comes after SetTemplates, as the templates have to be there when the manager is set
        // up.
        manager->Init();
    }

    // Counts the effects of a kind that the pool holds as in use; a released one no longer counts.
    int Active(EEffect kind) { return manager->Pools().Pool(static_cast<int>(kind)).ObjectCount(); }

    engine::testing::Harness harness;
    GameEffectManager* manager = nullptr;
};

TEST_F(GameEffectManagerTest, ScoreNumberTakesThePraiseLook) {
    struct Row {
        int praiseIndex;
        EEffect kind;
    };
    // Indices 0 to 2 choose good, great and excellent. Those outside the range, 5 and -1, fall
    // back to the good look rather than to none.
    const std::vector<Row> rows = {{0, EEffect::GetScoreGood},
                                   {1, EEffect::GetScoreGreat},
                                   {2, EEffect::GetScoreExcellent},
                                   {5, EEffect::GetScoreGood},
                                   {-1, EEffect::GetScoreGood}};
    for (const auto& row : rows) {
        const int before = Active(row.kind);
        auto* effect = manager->DispGetScore({1.0f, 2.0f, 0.0f}, row.praiseIndex, 1234);
        ASSERT_NE(effect, nullptr) << row.praiseIndex;
        EXPECT_EQ(Active(row.kind), before + 1) << row.praiseIndex;
        // The cast is sound because the fixture's score templates are NumberEffects, and the
        // pooled effect shown is of the same type.
        auto* number = static_cast<NumberEffect*>(effect);
        EXPECT_EQ(number->number, 1234);
        EXPECT_TRUE(number->intoScreen);
        // Good comes up three times in the table, so its effect goes back to the pool before the
        // next row.
        manager->Release(row.kind, effect);
    }
}

TEST_F(GameEffectManagerTest, NothingScoredShowsNothing) {
    // Zero and negative scores both give null and leave the pools untouched.
    EXPECT_EQ(manager->DispGetScore({}, 0, 0), nullptr);
    EXPECT_EQ(manager->DispGetScore({}, 1, -5), nullptr);
    EXPECT_EQ(Active(EEffect::GetScoreGood), 0);
    EXPECT_EQ(Active(EEffect::GetScoreGreat), 0);
}

// The caller keeps the marker pointer and passes it by reference. The manager reads it to find the
// old marker and writes the new one back, so the same variable has to be passed to the start and
// end calls.
TEST_F(GameEffectManagerTest, APassiveMarkerIsReplacedNotDoubled) {
    Effect::EffectObject* marker = nullptr;
    manager->DispPassiveStart({0.0f, 0.0f, 0.0f}, false, marker);
    Effect::EffectObject* first = marker;
    ASSERT_NE(first, nullptr);
    // The marker is still set from the first start. The count stays at 1 because the old effect is
    // let go when the new one is shown.
    manager->DispPassiveStart({0.0f, 0.0f, 0.0f}, false, marker);
    EXPECT_EQ(Active(EEffect::SceneSkillPassiveTime), 1);
    EXPECT_NE(marker, nullptr);

    manager->DispPassiveEnd({0.0f, 0.0f, 0.0f}, false, marker);
    // The end call clears the caller's pointer, so it does not go on pointing at a released
    // effect.
    EXPECT_EQ(marker, nullptr);
    EXPECT_EQ(Active(EEffect::SceneSkillPassiveTime), 0);
    EXPECT_EQ(Active(EEffect::SceneSkillPassiveTimeEnd), 1);

    // The flag picks the kind: true shows the lasting marker, false the timed one used above.
    manager->DispPassiveStart({0.0f, 0.0f, 0.0f}, true, marker);
    EXPECT_EQ(Active(EEffect::SceneSkillPassiveAlways), 1);
    EXPECT_EQ(GameEffectManager::GetSceneSkillPassiveEffectType(true),
              EEffect::SceneSkillPassiveAlways);
}

TEST_F(GameEffectManagerTest, PraiseShowsItsSpriteAndTimeBonusIsImmediate) {
    auto sprite = engine::CreateSprite(std::make_shared<engine::Texture>(4, 4));
    manager->DispPraise(sprite, {0.5f, 0.5f, 0.0f});
    ASSERT_EQ(Active(EEffect::Praise), 1);
    const auto* praise = manager->Pools().Pool(static_cast<int>(EEffect::Praise)).Objects()[0];
    EXPECT_EQ(praise->Owner().GetComponent<engine::SpriteRenderer>()->GetSprite(), sprite);

    int calls = 0;
    // The callback has run by the time the call returns, with no UpdateState in between.
    manager->DispTimeBonus({}, {}, 3.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

constexpr int kPlaces = 6;

// A text number template: a row of six text places under "Digits", or none.
EffectNumber* NumberTemplate(bool withDigits) {
    // Builds the template inactive, with its digits on a child row and the effect itself on the
    // root. The effect has to find the digits among its children.
    auto* root = engine::SceneObject::Create("GetScore");
    root->SetActive(false);
    if (withDigits) {
        auto* row = engine::SceneObject::Create("Digits", root);
        for (int p = 0; p < kPlaces; ++p) {
            engine::SceneObject::Create("Place" + std::to_string(p), row)
                ->AddComponent<engine::Text>();
        }
        auto* digits = row->AddComponent<EffectNumber::Digits>();
        // The row is its own text root, so its six children are the places, with the lowest digit
        // in child 0.
        digits->textRoot = &engine::RectTransform::Of(*row);
    }
    auto* effect = root->AddComponent<EffectNumber>();
    // This template has a lifetime of 1 s, unlike the other templates here, so the manager's steps
    // can end it.
    effect->SetTemplate(2, 1, Effect::EffectObject::BaseSortingOrder::UIFront);
    effect->InitTemplateProperty();
    return effect;
}

// The shown digits from the highest place down.
std::string Shown(const EffectNumber& effect) {
    // Child 0 is the "Digits" row, so this needs a template made with digits.
    const engine::SceneObject& row = *effect.Owner().Child(0);
    std::string out;
    // The index is unsigned, so it is tested before it is lowered and the loop stops cleanly at 0.
    // For 1234, places 3 to 0 give "1", "2", "3", "4"; the inactive places 4 and 5 are skipped.
    for (std::size_t p = row.ChildCount(); p-- > 0;) {
        if (row.Child(p)->ActiveSelf()) {
            out += row.Child(p)->GetComponent<engine::Text>()->GetText();
        }
    }
    return out;
}

// The score looks as text numbers; the great one has no digits.
class EffectNumberTest : public GameEffectManagerTest {
protected:
    EffectNumberTest()
        : GameEffectManagerTest([](EEffect kind) -> Effect::EffectObject* {
              // Leaves the digits out of the great look alone, which praise index 1 selects.
              return NumberTemplate(kind != EEffect::GetScoreGreat);
          }) {}
};

TEST_F(EffectNumberTest, AScoreShowsInTextDigitsThroughTheNumberSeam) {
    auto* effect = dynamic_cast<EffectNumber*>(manager->DispGetScore({1, 2, 0}, 0, 1234));
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->Number(), nullptr) << "the template's digits, found among the children";
    EXPECT_EQ(effect->Number()->Value(), 1234);
    // The manager's step lays the digits out, all at once rather than counted up.
    manager->UpdateState(0.01f);
    EXPECT_EQ(Shown(*effect), "1234");
    EXPECT_EQ(effect->Trans().LocalPosition(), (engine::Vec3{1, 2, 0}));

    // Reused, it shows the new number only.
    manager->Release(EEffect::GetScoreGood, effect);
    auto* again = dynamic_cast<EffectNumber*>(manager->DispGetScore({0, 0, 0}, 0, 56));
    // The pool hands back the object just released, so digits left over from 1234 would show up in
    // the check below.
    ASSERT_EQ(again, effect);
    manager->UpdateState(0.01f);
    EXPECT_EQ(Shown(*again), "56");
    // Its lifetime of 1 s is stepped by the manager.
    manager->UpdateState(0.6f);
    EXPECT_EQ(manager->Pools().Pool(static_cast<int>(EEffect::GetScoreGood)).ObjectCount(), 1);
    manager->UpdateState(0.6f);
    EXPECT_EQ(manager->Pools().Pool(static_cast<int>(EEffect::GetScoreGood)).ObjectCount(), 0);
}

TEST_F(EffectNumberTest, ATemplateWithoutDigitsIgnoresItsNumber) {
    auto* effect = dynamic_cast<EffectNumber*>(manager->DispGetScore({0, 0, 0}, 1, 99));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Number(), nullptr);
    // Setting a number without digits has to be harmless, and the effect still lives on
    // afterwards.
    effect->SetNumber(5);
    manager->UpdateState(0.1f);
    EXPECT_EQ(manager->Pools().Pool(static_cast<int>(EEffect::GetScoreGreat)).ObjectCount(), 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
