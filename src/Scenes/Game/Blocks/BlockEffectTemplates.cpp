/*
 * Builds the board's effect templates in code, as small trees of scene objects. Each builder
 * creates an inactive root, hangs the sparks, rings, masks or digits on it, and only then adds the
 * effect component through Finish and fills its cached parts. Make calls the builders in kind
 * order and returns the resulting effects. The differences between variants of one effect lie in
 * the arguments Make passes: counts, speeds, scales, life times and maximums.
 */
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"

#include <string>

#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Blocks/BlockEffectKind.h"
#include "Scenes/Game/Effect/EffectBossAbsorb.h"
#include "Scenes/Game/Effect/EffectBossEntry.h"
#include "Scenes/Game/Effect/EffectMask.h"
#include "Scenes/Game/Effect/EffectNumberSprite.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/render/sprite_mask.h"

namespace Zavel::Scenes::Game::Blocks::BlockEffectTemplates {
namespace {

using Effect::EffectObject;
using Order = EffectObject::BaseSortingOrder;

// The clip file is loaded on the first call and then shared by the builders that need an animator
// controller. If loading throws, the static stays uninitialised and the next call tries again.
const Zavel::Common::Scene::ClipFile& Clips() {
    static const Zavel::Common::Scene::ClipFile clips("animation/effect.anim");
    return clips;
}

// A missing texture becomes a null sprite, so the template is still built with its full structure.
// Nothing is cached here: a texture used in several places is turned into a sprite at each of
// them.
engine::SpritePtr SpriteOf(const engine::TexturePtr& texture) {
    return texture ? engine::CreateSprite(texture) : nullptr;
}

// The root is switched off before a component is added, so the template itself does not start
// playing while it is being put together.
engine::SceneObject* Root(const char* name, engine::SceneObject* parent) {
    auto* root = engine::SceneObject::Create(name, parent);
    root->SetActive(false);
    return root;
}

// A burst of `count` sparks flying out at `speed`, tinted `color`, over `duration` seconds.
engine::ParticleSystem* Burst(engine::SceneObject& on, const Art& art, int count, float speed,
                              float duration, engine::Color color) {
    engine::ParticleSettings settings;
    settings.duration = duration;
    settings.loop = false;
    // Sparks live as long as the burst lasts and all start at time 0, so the last one is gone
    // after `duration`. Speed times duration gives the reach: CrashFew flies 1.5 * 0.4 = 0.6
    // units, CrashMany 3.5 * 0.4 = 1.4.
    settings.startLifetime = duration;
    settings.startSpeed = speed;
    settings.startSize = 0.25f;
    settings.startColor = color;
    // With no steady rate, the single burst below is the only source of sparks.
    settings.rateOverTime = 0;
    settings.bursts = {{0, count}};
    settings.radius = 0.1f;
    auto* system = on.AddComponent<engine::ParticleSystem>(settings);
    on.AddComponent<engine::ParticleSystemRenderer>()->SetSprite(SpriteOf(art.spark));
    return system;
}

// The ring sits on a child object, so its scale leaves the root and the sparks there untouched.
// The renderer is returned for callers that tint or mask it.
engine::SpriteRenderer* Ring(engine::SceneObject& on, const Art& art, float scale, int order) {
    auto* ring = engine::SceneObject::Create("Ring", &on);
    ring->GetTransform().SetLocalScale({scale, scale, 1});
    auto* renderer = ring->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(SpriteOf(art.ring));
    renderer->SetSortingOrder(order);
    return renderer;
}

// The effect goes on last so that it finds every renderer above.
template <class E>
E* Finish(engine::SceneObject& root, int max, float lifeTime, Order order) {
    // SetTemplate comes before the builders' InitTemplateProperty call, so maximum, life time and
    // base order are already set when the cached parts are filled.
    auto* effect = root.AddComponent<E>();
    effect->SetTemplate(max, lifeTime, order);
    return effect;
}

EffectObject* Crash(const char* name, engine::SceneObject* parent, const Art& art, int count,
                    float speed, int max) {
    auto* root = Root(name, parent);
    Burst(*root, art, count, speed, 0.4f, engine::Color::White());
    auto* effect = Finish<Effect::EffectParticle>(*root, max, 0, Order::BlockFront);
    effect->InitTemplateProperty();
    return effect;
}

// The 0.6 appears twice, as the burst's duration and as the effect's life time; change both
// together to keep the ring and the sparks ending at the same moment.
EffectObject* Explosion(const char* name, engine::SceneObject* parent, const Art& art,
                        engine::Color color, float scale, int max) {
    auto* root = Root(name, parent);
    Burst(*root, art, 24, 4, 0.6f, color);
    Ring(*root, art, scale, 1);
    auto* effect = Finish<Effect::EffectParticle>(*root, max, 0.6f, Order::BlockFront);
    effect->InitTemplateProperty();
    return effect;
}

// A ring without sparks, held for 0.3; the size change and the influence effect differ only in
// scale and maximum.
EffectObject* Ringed(const char* name, engine::SceneObject* parent, const Art& art, float scale,
                     int max) {
    auto* root = Root(name, parent);
    Ring(*root, art, scale, 0);
    auto* effect = Finish<Effect::EffectSprite>(*root, max, 0.3f, Order::BlockFront);
    effect->InitTemplateProperty();
    return effect;
}

// Sprite digits, centred, with a separator every three places; 0.2 units a digit at `scale`.
template <class E>
EffectObject* Number(const char* name, engine::SceneObject* parent, const Art& art, float scale,
                     float lifeTime, int max) {
    auto* root = Root(name, parent);
    root->AddComponent<Effect::EasePosition>();
    root->AddComponent<engine::Animator>()->SetController(Clips().GetController("EffectNumber"));
    auto* digits = engine::SceneObject::Create("Digits", root);
    // The scale is set on the digit row and not on the root, which carries the easing and the
    // animator. At scale 1.4 the digit width of 0.2 becomes 0.28.
    digits->GetTransform().SetLocalScale({scale, scale, 1});
    constexpr int kPlaces = 7;
    // All places exist from the start, Place0 to Place6, each with a renderer, so they are there
    // when Finish adds the effect.
    for (int p = 0; p < kPlaces; ++p) {
        auto* place = engine::SceneObject::Create("Place" + std::to_string(p), digits);
        auto* glyph = place->AddComponent<engine::SpriteRenderer>();
        glyph->SetSortingOrder(1);
        // The row measures its height on its first place.
        glyph->SetSprite(SpriteOf(art.digits[0]));
    }
    auto* display = root->AddComponent<Effect::EffectNumberSprite::Digits>();
    // The sprite's index is the digit it shows, so the art must list its textures from 0 to 9.
    for (std::size_t i = 0; i < art.digits.size(); ++i) {
        display->numSprite[i] = SpriteOf(art.digits[i]);
    }
    display->spriteRoot = digits;
    display->align = Zavel::Common::UIComponents::UIDigitFixNumber::EAlign::Center;
    display->numberWidth = 0.2f;
    auto* effect = Finish<E>(*root, max, lifeTime, Order::UIFront);
    effect->InitTemplateProperty();
    return effect;
}

EffectObject* BigBlock(engine::SceneObject* parent, const Art& art) {
    auto* root = Root("BigBlock", parent);
    // The ring is visible only where this mask covers it; no sprite is set on the mask here.
    engine::SceneObject::Create("Mask", root)->AddComponent<engine::SpriteMask>();
    Ring(*root, art, 3, 0)->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    auto* effect = Finish<Effect::EffectMask>(*root, 1, -1, Order::BlockFront);
    effect->InitTemplateProperty();
    return effect;
}

EffectObject* BossDamage(engine::SceneObject* parent, const Art& art) {
    auto* root = Root("BossDamageEffect", parent);
    root->AddComponent<engine::Animator>()->SetController(
        Clips().GetController("EffectBossDamage"));
    // Colour is multiplied into the sprite, so lowering green and blue to 0.3 turns a white ring
    // red.
    Ring(*root, art, 2.5f, 0)->SetColor({1, 0.3f, 0.3f, 1});
    auto* effect = Finish<Effect::EffectAnimator>(*root, 4, -1, Order::BossDamageEffect);
    effect->InitTemplateProperty();
    return effect;
}

// The last boss gathering itself before its special explosion: the sparks speed up while they
// fade.
EffectObject* ReadyBoss(engine::SceneObject* parent, const Art& art) {
    auto* root = Root("CrashReadyBoss", parent);
    Burst(*root, art, 30, 1.5f, 1, {1, 0.8f, 0.3f, 1});
    auto* effect = Finish<Effect::EffectBossAbsorb>(*root, 1, -1, Order::BlockFront);
    effect->InitTemplateProperty();
    // The three speeds double from step to step: 1, 2, 4.
    effect->SetSpeed({1, 2, 4});
    return effect;
}

// The warning: a pulsing ring on the board and a spark drawn over the screen's chrome.
EffectObject* BossEntry(engine::SceneObject* parent, const Art& art) {
    auto* root = Root("BossEntryEffect", parent);
    root->AddComponent<engine::Animator>()->SetController(Clips().GetController("EffectPulse"));
    Ring(*root, art, 2, 0)->SetColor({1, 0.2f, 0.2f, 1});
    auto* front =
        engine::SceneObject::Create("Front", root)->AddComponent<engine::SpriteRenderer>();
    front->SetSprite(SpriteOf(art.spark));
    auto* effect = Finish<Effect::EffectBossEntry>(*root, 1, 4, Order::BlockFront);
    // The front spark gets a base order of its own, UIFront, while the effect as a whole stays at
    // BlockFront. It is handed over before the cached parts are filled.
    effect->SetFront(Order::UIFront, {front});
    effect->InitTemplateProperty();
    return effect;
}

}  // namespace

// The returned pointers do not own the effects: dropping the vector leaves the objects in the
// scene under `parent`.
std::vector<const EffectObject*> Make(const Art& art, engine::SceneObject* parent) {
    using Effect::EffectNumberSprite;
    using Effect::EffectNumberSpriteChain;
    const engine::Color bomb{1, 0.5f, 0.1f, 1};
    const engine::Color boss{0.8f, 0.3f, 1, 1};
    // A kind's number is its position here, so a new entry must go where EEffect has it. The
    // small, normal and big variants have to stay neighbours, since a threshold index of 0 to 2
    // selects among them. Braced lists are evaluated left to right, so the scene objects are also
    // created in this order.
    std::vector<const EffectObject*> templates = {
        Crash("CrashFew", parent, art, 4, 1.5f, 30),
        Crash("CrashNormal", parent, art, 8, 2.5f, 30),
        Crash("CrashMany", parent, art, 14, 3.5f, 30),
        Explosion("CrashExplosion", parent, art, engine::Color::White(), 2, 8),
        Explosion("CrashBomb", parent, art, bomb, 3, 4),
        Explosion("CrashBoss", parent, art, boss, 4, 2),
        ReadyBoss(parent, art),
        Ringed("SizeChange", parent, art, 1.5f, 8),
        Ringed("InfluenceBlock", parent, art, 1.2f, 20),
        Number<EffectNumberSpriteChain>("ChainNum", parent, art, 1.2f, -1, 1),
        Number<EffectNumberSprite>("GetSizeSmall", parent, art, 0.8f, 0.8f, 10),
        Number<EffectNumberSprite>("GetSizeNormal", parent, art, 1, 0.8f, 10),
        Number<EffectNumberSprite>("GetSizeBig", parent, art, 1.4f, 0.8f, 6),
        Number<EffectNumberSprite>("AddSizeSmall", parent, art, 0.8f, 0.8f, 10),
        Number<EffectNumberSprite>("AddSizeNormal", parent, art, 1, 0.8f, 10),
        Number<EffectNumberSprite>("AddSizeBig", parent, art, 1.4f, 0.8f, 6),
        BigBlock(parent, art),
        BossDamage(parent, art),
        BossEntry(parent, art),
    };
    return templates;
}

}  // namespace Zavel::Scenes::Game::Blocks::BlockEffectTemplates
