/*
 * Gives an effect its lifetime timer, drawing order, followed target and clamp into the visible
 * world. Init resets the timer and applies the template's order; each step then copies an active
 * target's position, advances the timer unless held, and runs the ease if there is one. Clamping
 * relies on the half sizes computed by StaticInit, which are 0 until it has run.
 */
#include "Scenes/Game/Effect/EffectObject.h"

#include "Scenes/Game/Effect/EasePosition.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Zavel::Scenes::Game::Effect {

void EffectObject::StaticInit() {
    const engine::Camera* camera = engine::Camera::Main();
    worldScreenHeightHalf = camera ? camera->OrthographicSize() : 0;
    // The width follows from the aspect ratio: a half height of 5 on a 1080 by 1920 screen gives 5
    // / 1920 * 1080 = 2.8125. Without a main camera both are 0.
    worldScreenWidthHalf = worldScreenHeightHalf / static_cast<float>(engine::Screen::Height()) *
                           static_cast<float>(engine::Screen::Width());
}

void EffectObject::InitTemplateProperty() {
    GameSortingObjectBase::InitTemplateProperty();
    ease = Owner().GetComponent<EasePosition>();
}

void EffectObject::Init() {
    timer = 0;
    SetEffectBaseSortingOrder(baseSortingOrder, 0);
}

int EffectObject::GetEffectBaseSortingOrder(BaseSortingOrder order) {
    switch (order) {
        case BaseSortingOrder::BlockFront:
            return static_cast<int>(GameSortingOrder::EffectBlockFront);
        case BaseSortingOrder::UIFront:
            return static_cast<int>(GameSortingOrder::EffectUIFront);
        case BaseSortingOrder::Skill:
            return static_cast<int>(GameSortingOrder::EffectSkill);
        case BaseSortingOrder::BossDamageEffect:
            return static_cast<int>(GameSortingOrder::BlockBossDamageEffect);
        // Shares the fallback below with values outside the enumeration.
        case BaseSortingOrder::BlockBack:
            break;
    }
    return static_cast<int>(GameSortingOrder::BlockDefaultBase);
}

void EffectObject::SetEffectBaseSortingOrder(BaseSortingOrder order, int index) {
    SetSortingOrder(GetEffectBaseSortingOrder(order) + index);
}

void EffectObject::UpdateProc(float dt) {
    if (engine::SceneObject* followed = target.Get()) {
        if (followed->ActiveInHierarchy()) {
            // Local positions are copied as they are, so the two coincide on screen only while
            // both parents share one space.
            Trans().SetLocalPosition(followed->GetTransform().LocalPosition());
        } else {
            // An effect with a lifetime of 0 or more thereby ends together with its target.
            timer = lifeTime;
        }
    }
    if (isUpdateTimer()) {
        timer += dt;
    }
    if (EasePosition* e = ease.Get()) {
        e->UpdateProc(dt);
    }
}

void EffectObject::SetSmoothMove(engine::Vec3 pos, float time) {
    if (EasePosition* e = ease.Get()) {
        e->SetSmoothMove(pos, time);
    }
}

void EffectObject::SetSmoothMoveX(float posX, float time) {
    if (EasePosition* e = ease.Get()) {
        e->SetSmoothMoveX(posX, time);
    }
}

void EffectObject::SetSmoothMoveY(float posY, float time) {
    if (EasePosition* e = ease.Get()) {
        e->SetSmoothMoveY(posY, time);
    }
}

void EffectObject::IntoScreen() {
    engine::Log::Warning("No IntoScreen Effect");
}

engine::Vec3 EffectObject::IntoScreenPos(engine::Vec3 pos, float sizeXHalf, float sizeYHalf) {
    const float w = worldScreenWidthHalf, h = worldScreenHeightHalf;
    // With a half width of 5, an effect of half size 1 at x = -4.5 reaches -5.5 and is moved to 1
    // - 5 = -4. One that is wider than the screen and crosses both edges is aligned to the left,
    // as the second test is then skipped.
    if (pos.x - sizeXHalf < -w) {
        pos.x = sizeXHalf - w;
    } else if (pos.x + sizeXHalf > w) {
        pos.x = w - sizeXHalf;
    }
    if (pos.y - sizeYHalf < -h) {
        pos.y = sizeYHalf - h;
    } else if (pos.y + sizeYHalf > h) {
        pos.y = h - sizeYHalf;
    }
    return pos;
}

void EffectObject::intoScreenPosTrans(float sizeXHalf, float sizeYHalf) {
    Trans().SetLocalPosition(IntoScreenPos(Trans().LocalPosition(), sizeXHalf, sizeYHalf));
}

void EffectObject::OnCloned(const engine::CloneMap& map) {
    GameSortingObjectBase::OnCloned(map);
    ease = map.Remap(ease);
    // The target belongs to one use of an effect, so a copy starts without it.
    target = nullptr;
}

}  // namespace Zavel::Scenes::Game::Effect
