/*
 * Builds the four animation templates in code: the visible parts first, then the animator with its
 * controller, then the animation component that looks them up. Each tree hangs under an inactive
 * root, so none of it shows while it is a template. Fill stores the finished components in the
 * slots that GameAnimation::Init copies from.
 */
#include "Scenes/Game/Animation/GameAnimationTemplates.h"

#include "Scenes/Game/Animation/FeverAnimation.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/PlayLooks.h"
#include "engine/effects/mesh_renderer.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/effects/text_mesh.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Animation::GameAnimationTemplates {
namespace {

using Kind = GameAnimation::Kind;

// The visible world: 6.4 × 11.36 units round the origin.
constexpr float kWidth = 6.4f;
// Half of the 11.36 units, so the top edge is at y = 5.68 and the bottom edge at -5.68.
constexpr float kHalfHeight = 5.68f;

// A tinted rectangle of `size` at `at`: the white unit square, or `sprite` when one is given.
engine::SceneObject* Plate(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                           engine::Vec2 size, engine::Color color, int order = 0,
                           engine::SpritePtr sprite = nullptr) {
    auto* plate = engine::SceneObject::Create(name, &parent);
    plate->GetTransform().SetLocalPosition({at.x, at.y, 0});
    // The sprite is one unit across, so the scale is the size itself: {6.4, 1.4} gives a band 6.4
    // wide and 1.4 high. A sprite of another size would be stretched by the same factors.
    plate->GetTransform().SetLocalScale({size.x, size.y, 1});
    auto* renderer = plate->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite ? std::move(sprite) : WhiteUnitSprite());
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return plate;
}

void Sparkle(engine::SceneObject& parent, int order) {
    auto* on = engine::SceneObject::Create("Sparkle", &parent);
    engine::ParticleSettings settings;
    settings.duration = 1;
    // At its start speed of 0.8 a spark covers about 0.96 units in its lifetime of 1.2.
    settings.startLifetime = 1.2f;
    settings.startSpeed = 0.8f;
    settings.startSize = 0.1f;
    settings.startColor = {1, 0.9f, 0.5f, 0.9f};
    settings.rateOverTime = 24;
    settings.radius = 2.5f;
    on->AddComponent<engine::ParticleSystem>(settings);
    on->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(order);
}

// The animation goes on last so that it finds every renderer above.
template <class T>
T* Finish(engine::SceneObject& root, const char* controller) {
    // InitTemplateProperty finds the animator through a component lookup on this object, so the
    // animator has to be there before that call.
    root.AddComponent<engine::Animator>()->SetController(PlayClips().GetController(controller));
    auto* animation = root.AddComponent<T>();
    // For FeverAnimation this also gathers the particle systems; one added to the tree afterwards
    // would not be held by a pause.
    animation->InitTemplateProperty();
    return animation;
}

engine::SceneObject* Root(const char* name, engine::SceneObject* parent) {
    auto* root = engine::SceneObject::Create(name, parent);
    // Switched off before anything is added below it. That is why CollectParticles asks for
    // inactive objects as well: otherwise it would find nothing in a template.
    root->SetActive(false);
    return root;
}

// A band across the middle of the screen with a mark at its centre.
StateMachineAnimation* Banner(const char* name, engine::SceneObject* parent,
                              const char* controller) {
    auto* root = Root(name, parent);
    // The plate's size lives in its own scale, so this empty node can be moved or scaled without
    // overwriting it.
    auto* band = engine::SceneObject::Create("Band", root);
    Plate(*band, "Plate", {0, 0}, {kWidth, 1.4f}, engine::Color::White());
    Plate(*root, "Mark", {0, 0}, {1, 1}, engine::Color::White(), 1);
    return Finish<StateMachineAnimation>(*root, controller);
}

// Its first six sprites in the order that fixes their drawing orders: the tint behind the
// board, the header's and footer's glows, their edge lines, the ripple's ring; then the sparks.
StateMachineAnimation* Fever(engine::SceneObject* parent, engine::SpritePtr ripple) {
    auto* root = Root("FeverAnimation", parent);
    const engine::Color glow{1, 0.3f, 0.7f, 0.55f};
    const engine::Color line{1, 0.85f, 0.95f, 0.9f};
    constexpr float kBand = 1.3f;
    // FeverAnimation::Init numbers the renderers from here, so a plate inserted or moved among
    // these six shifts the drawing orders of those after it. The order 0 they are created with is
    // replaced there.
    Plate(*root, "Stars", {0, 0}, {kWidth, 2 * kHalfHeight}, {0.6f, 0.2f, 0.5f, 0.25f});
    // The centre lies half a band in from the edge: 5.68 - 0.65 = 5.03, which covers y from 4.38
    // to 5.68. The footer mirrors it round -5.03.
    Plate(*root, "HeaderGlow", {0, kHalfHeight - kBand / 2}, {kWidth, kBand}, glow);
    Plate(*root, "FooterGlow", {0, kBand / 2 - kHalfHeight}, {kWidth, kBand}, glow);
    // Centred on the glow's inner edge, at 5.68 - 1.3 = 4.38; the footer's line is at -4.38.
    Plate(*root, "HeaderLine", {0, kHalfHeight - kBand}, {kWidth, 0.06f}, line);
    Plate(*root, "FooterLine", {0, kBand - kHalfHeight}, {kWidth, 0.06f}, line);
    Plate(*root, "Ripple", {0, 0}, {1, 1}, {1, 1, 1, 0.5f}, 0, std::move(ripple));
    // The sparks' renderer comes seventh, beyond the six that Init renumbers, so it needs its
    // final order here.
    Sparkle(*root, static_cast<int>(GameSortingOrder::FeverAnimationStar));
    return Finish<FeverAnimation>(*root, "Fever");
}

StateMachineAnimation* Cutin(engine::SceneObject* parent) {
    auto* root = Root("SceneCardCutin", parent);
    auto* card = engine::SceneObject::Create("Card", root);
    // The parts take orders 0 to 3: frame, picture, name, sparks. These place them relative to
    // each other; GameAnimation::Init sets the cut-in's place among the other animations.
    const auto mesh = [card](const char* name, engine::Vec2 size, int order) {
        auto* renderer =
            engine::SceneObject::Create(name, card)->AddComponent<engine::MeshRenderer>();
        renderer->SetSize(size);
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // The picture is 0.3 smaller than the frame in both directions, which leaves a border of 0.15
    // on each side when both are centred.
    engine::MeshRenderer* frame = mesh("Frame", {2.6f, 3.4f}, 0);
    engine::MeshRenderer* image = mesh("Image", {2.3f, 3.1f}, 1);
    auto* nameObject = engine::SceneObject::Create("Name", card);
    // A centred frame 3.4 high ends at y = -1.7, so the name's origin lies 0.3 below it.
    nameObject->GetTransform().SetLocalPosition({0, -2, 0});
    auto* name = nameObject->AddComponent<engine::TextMesh>();
    name->SetCharacterSize(0.3f);
    name->SetSortingOrder(2);
    Sparkle(*card, 3);
    // The same order as in Finish: the animator goes on before InitTemplateProperty looks for it.
    // The three references set below are the ones SetInfo writes the card's textures and name
    // through.
    root->AddComponent<engine::Animator>()->SetController(
        PlayClips().GetController("SceneCardCutin"));
    auto* cutin = root->AddComponent<SceneCardCutinAnimation>();
    cutin->frameMesh = frame;
    cutin->imageCharaMesh = image;
    cutin->textName = name;
    cutin->InitTemplateProperty();
    return cutin;
}

}  // namespace

// Each slot is the kind's numeric value, the same index GameAnimation uses for its copies. A null
// ripple falls back to the white unit square in Plate.
void Fill(GameAnimation& animation, engine::SceneObject* parent, engine::SpritePtr ripple) {
    animation.templates[static_cast<std::size_t>(Kind::Start)] =
        Banner("StartAnimation", parent, "PlayStart");
    animation.templates[static_cast<std::size_t>(Kind::End)] =
        Banner("EndAnimation", parent, "PlayEnd");
    animation.templates[static_cast<std::size_t>(Kind::Fever)] = Fever(parent, std::move(ripple));
    animation.templates[static_cast<std::size_t>(Kind::SkillCutin)] = Cutin(parent);
}

}  // namespace Zavel::Scenes::Game::Animation::GameAnimationTemplates
