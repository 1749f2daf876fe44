/*
 * Builds the template objects for the play's effects in code, one small scene tree per kind. A
 * builder makes an inactive root, adds what the effect draws and moves with, and ends in Finish,
 * which adds the effect component and its limits. Make calls the builders in the order of
 * GameEffectManager::EEffect, because the manager uses a kind's number as its index in the list.
 */
#include "Scenes/Game/GameEffectTemplates.h"

#include "Scenes/Game/Effect/EffectBigBlockSupport.h"
#include "Scenes/Game/Effect/EffectBlockSprite.h"
#include "Scenes/Game/Effect/EffectNumberMesh.h"
#include "Scenes/Game/PlayLooks.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/effects/text_mesh.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::GameEffectTemplates {
namespace {

using Effect::EffectObject;
using Order = EffectObject::BaseSortingOrder;

engine::SceneObject* Root(const char* name, engine::SceneObject* parent) {
    auto* root = engine::SceneObject::Create(name, parent);
    // Switched off before any component is added, so the template itself does not play or show;
    // children made under the root are inactive along with it.
    root->SetActive(false);
    return root;
}

// The effect goes on last so that it finds every renderer above.
template <class E>
E* Finish(engine::SceneObject& root, int max, float lifeTime, Order order) {
    auto* effect = root.AddComponent<E>();
    effect->SetTemplate(max, lifeTime, order);
    // Caches the parts the tree holds at this moment, so a renderer added after Finish would be
    // missed.
    effect->InitTemplateProperty();
    return effect;
}

// Squares of `color` flying out of the effect's point, `count` at once.
void Burst(engine::SceneObject& on, int count, float speed, float duration, engine::Color color,
           bool loop = false) {
    engine::ParticleSettings settings;
    settings.duration = duration;
    settings.loop = loop;
    // Particles live as long as the emission lasts, which sets their reach: speed 2 for 0.5
    // seconds carries them about 1 unit.
    settings.startLifetime = duration;
    settings.startSpeed = speed;
    settings.startSize = 0.15f;
    settings.startColor = color;
    // A looping system emits steadily on top of its burst: 20 over 0.5 seconds is a rate of 40 a
    // second. A single burst needs no rate, as its particles all come out at time 0.
    settings.rateOverTime = loop ? static_cast<float>(count) / duration : 0;
    settings.bursts = {{0, count}};
    settings.radius = 0.1f;
    on.AddComponent<engine::ParticleSystem>(settings);
    on.AddComponent<engine::ParticleSystemRenderer>();
}

// A block's mini copy: the block hands it its picture, scale and drawing order as it starts.
EffectObject* MiniBlock(engine::SceneObject* parent) {
    auto* root = Root("MiniBlock", parent);
    root->AddComponent<engine::SpriteRenderer>();
    root->AddComponent<Effect::EasePosition>();
    // One effect is requested per deleted block, so the limit is 60 where the other kinds have 4
    // to 10.
    return Finish<Effect::EffectBlockSprite>(*root, 60, 1, Order::UIFront);
}

// The praise plate pops up just above the gained score it is placed on, clear of its digits.
EffectObject* Praise(engine::SceneObject* parent) {
    auto* root = Root("Praise", parent);
    root->AddComponent<engine::Animator>()->SetController(PlayClips().GetController("PlayPop"));
    auto* picture = engine::SceneObject::Create("Picture", root);
    // The offset sits on a child, so the root can be placed exactly at the position given to
    // DispPraise and the plate still appears 0.5 above it.
    picture->GetTransform().SetLocalPosition({0, 0.5f, 0});
    picture->AddComponent<engine::SpriteRenderer>();
    return Finish<Effect::EffectSprite>(*root, 6, 0.8f, Order::UIFront);
}

// A gained score in world text, larger and warmer for the higher praise.
EffectObject* Score(const char* name, engine::SceneObject* parent, float size,
                    engine::Color color) {
    auto* root = Root(name, parent);
    root->AddComponent<engine::Animator>()->SetController(PlayClips().GetController("PlayPop"));
    root->AddComponent<Effect::EasePosition>();
    auto* text = engine::SceneObject::Create("Text", root)->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(size);
    text->SetColor(color);
    // The same 0.8 seconds as the praise plate, so a number and a plate shown together also go
    // together.
    return Finish<Effect::EffectNumberMesh>(*root, 10, 0.8f, Order::UIFront);
}

EffectObject* Charge(engine::SceneObject* parent) {
    auto* root = Root("SceneSkillCharge", parent);
    Burst(*root, 16, 2, 0.5f, {0.4f, 0.9f, 1, 1});
    return Finish<Effect::EffectParticle>(*root, 4, 0.5f, Order::UIFront);
}

// A ring pulsing round the card while its passive skill holds; released by the skill.
EffectObject* Marker(const char* name, engine::SceneObject* parent, engine::Color color) {
    auto* root = Root(name, parent);
    root->AddComponent<engine::Animator>()->SetController(PlayClips().GetController("PlayMarker"));
    auto* ring = engine::SceneObject::Create("Ring", root);
    ring->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
    auto* renderer = ring->AddComponent<engine::SpriteRenderer>();
    // A white sprite shows the tint as given, so the two passive kinds can share this builder and
    // differ only in name and color.
    renderer->SetSprite(WhiteUnitSprite());
    renderer->SetColor(color);
    // The lifetime of -1 sets no time limit: the marker stays until DispPassiveStart or
    // DispPassiveEnd releases it.
    return Finish<Effect::EffectAnimator>(*root, 4, -1, Order::UIFront);
}

EffectObject* MarkerEnd(engine::SceneObject* parent) {
    auto* root = Root("SceneSkillPassiveTimeEnd", parent);
    Burst(*root, 10, 1.5f, 0.4f, {1, 1, 1, 0.8f});
    return Finish<Effect::EffectParticle>(*root, 4, 0.4f, Order::UIFront);
}

// The shot trails sparks along its curve.
EffectObject* Support(engine::SceneObject* parent) {
    auto* root = Root("BigBlockSupport", parent);
    // Looped because the shot lives 0.6 seconds, longer than one 0.5 second emission, and would
    // otherwise stop giving off sparks before it arrives.
    Burst(*root, 20, 0.3f, 0.5f, {1, 0.8f, 0.3f, 1}, true);
    auto* effect = Finish<Effect::EffectBigBlockSupport>(*root, 10, 0.6f, Order::UIFront);
    // Set here because it belongs to this effect type alone, while Finish covers only the settings
    // that all kinds share.
    effect->SetMidVerticalVecPow(0.5f);
    return effect;
}

// Speed 3 over 0.4 seconds throws the sparks about 1.2 units, the widest of the bursts here.
EffectObject* Impact(engine::SceneObject* parent) {
    auto* root = Root("BigBlockSupportImpact", parent);
    Burst(*root, 20, 3, 0.4f, {1, 0.6f, 0.2f, 1});
    return Finish<Effect::EffectParticle>(*root, 10, 0.4f, Order::UIFront);
}

}  // namespace

std::vector<const EffectObject*> Make(engine::SceneObject* parent) {
    // An entry's position is its kind's number: "GetScoreGreat" stands at index 3, the value of
    // EEffect::GetScoreGreat. Swapping two entries would go unnoticed by GameEffectManager::Init,
    // which compares only the count. A new kind needs its entry at the matching index and a higher
    // EffectNum, or no effects are shown at all.
    std::vector<const EffectObject*> templates = {
        MiniBlock(parent),
        Praise(parent),
        Score("GetScoreGood", parent, 0.3f, engine::Color::White()),
        Score("GetScoreGreat", parent, 0.38f, {1, 0.9f, 0.4f, 1}),
        Score("GetScoreExcellent", parent, 0.46f, {1, 0.55f, 0.3f, 1}),
        Charge(parent),
        Marker("SceneSkillPassiveAlways", parent, {0.4f, 1, 0.6f, 0.5f}),
        Marker("SceneSkillPassiveTime", parent, {0.4f, 0.8f, 1, 0.5f}),
        MarkerEnd(parent),
        Support(parent),
        Impact(parent),
    };
    return templates;
}

}  // namespace Zavel::Scenes::Game::GameEffectTemplates
