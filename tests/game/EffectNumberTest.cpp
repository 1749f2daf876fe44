/*
 * Checks score effects that show their number as text digits. The fixture builds one template for
 * each effect kind and gives them to the effect manager, which pools the effects made from them.
 * DispGetScore places an effect and sets its number, UpdateState lays out the digits and ages the
 * effect, and a released effect is used again for the next score.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectNumber.h"
#include "Scenes/Game/GameEffectManager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Game {
namespace {

using EEffect = GameEffectManager::EEffect;
using Effect::EffectNumber;

constexpr int kPlaces = 6;

// A text number template: a row of six text places under "Digits", or none.
EffectNumber* NumberTemplate(bool withDigits) {
    auto* root = engine::SceneObject::Create("GetScore");
    root->SetActive(false);
    if (withDigits) {
        auto* row = engine::SceneObject::Create("Digits", root);
        for (int p = 0; p < kPlaces; ++p) {
            // Child order is place order with the lowest digit first, which is why Shown reads the
            // row backwards.
            engine::SceneObject::Create("Place" + std::to_string(p), row)
                ->AddComponent<engine::Text>();
        }
        auto* digits = row->AddComponent<EffectNumber::Digits>();
        digits->textRoot = &engine::RectTransform::Of(*row);
    }
    auto* effect = root->AddComponent<EffectNumber>();
    effect->SetTemplate(2, 1, Effect::EffectObject::BaseSortingOrder::UIFront);
    effect->InitTemplateProperty();
    return effect;
}

// The shown digits from the highest place down.
std::string Shown(const EffectNumber& effect) {
    // The row is the root's first child, so this works only for an effect whose template was built
    // with digits.
    const engine::SceneObject& row = *effect.Owner().Child(0);
    std::string out;
    // The index is unsigned, so it is tested before it is decremented: six children give 5 down to
    // 0, and an empty row gives no pass at all. Unused high places are inactive and skipped, so
    // 1234 has no leading zeros.
    for (std::size_t p = row.ChildCount(); p-- > 0;) {
        if (row.Child(p)->ActiveSelf()) {
            out += row.Child(p)->GetComponent<engine::Text>()->GetText();
        }
    }
    return out;
}

class EffectNumberTest : public ::testing::Test {
protected:
    // The three score looks are text numbers, the great one without digits; every other kind a
    // plain effect.
    EffectNumberTest() {
        engine::Screen::SetSize(1000, 500);
        engine::SceneObject::Create("camera")->AddComponent<engine::Camera>()->SetOrthographicSize(
            5);
        Effect::EffectObject::StaticInit();
        // Filled in the order of the enum values, because the position in this list is what ties a
        // template to its effect kind. Each kind therefore adds exactly one entry.
        std::vector<const Effect::EffectObject*> templates;
        for (int kind = 0; kind < GameEffectManager::EffectNum; ++kind) {
            const auto k = static_cast<EEffect>(kind);
            if (k == EEffect::GetScoreGood || k == EEffect::GetScoreExcellent) {
                templates.push_back(NumberTemplate(true));
            } else if (k == EEffect::GetScoreGreat) {
                templates.push_back(NumberTemplate(false));
            } else {
                auto* object = engine::SceneObject::Create("effect" + std::to_string(kind));
                object->SetActive(false);
                auto* effect = object->AddComponent<Effect::EffectObject>();
                effect->InitTemplateProperty();
                templates.push_back(effect);
            }
        }
        manager = engine::SceneObject::Create("effects")->AddComponent<GameEffectManager>();
        manager->SetTemplates(templates);
        manager->Init();
    }

    // A member, so it exists before the constructor body creates any scene object and lasts until
    // the test is over.
    engine::testing::Harness harness;
    GameEffectManager* manager = nullptr;
};

TEST_F(EffectNumberTest, AScoreShowsInTextDigitsThroughTheNumberSeam) {
    // The second argument selects the look: 0 shows the good score here, and 1 the great one in
    // the next test. The cast is needed to reach the number.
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
    // Getting the same object back proves the reuse. Had the old digits stayed on, the places of 1
    // and 2 would still show in front of 56.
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
    // With no digits to receive it the number is dropped, and the effect goes on playing like any
    // other.
    effect->SetNumber(5);
    manager->UpdateState(0.1f);
    EXPECT_EQ(manager->Pools().Pool(static_cast<int>(EEffect::GetScoreGreat)).ObjectCount(), 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
