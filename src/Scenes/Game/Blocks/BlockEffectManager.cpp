/*
 * Shows the board's effects at a block or a given position, taking each from the pool its kind
 * indexes. Most calls create an effect and leave it, some tie it to the block's object, and the
 * size displays pick their kind by value and then set a number. The chain counter is different:
 * one object is cached and updated from call to call until ResetChainNum drops it. Init must have
 * succeeded first, and creation may yield null, so results are checked before use.
 */
#include "Scenes/Game/Blocks/BlockEffectManager.h"

#include <algorithm>
#include <string>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectMask.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

engine::Vec3 At(const BlockObject& block) {
    const engine::Vec2 p = block.Pos();
    return {p.x, p.y, 0};
}

// An index into a group plus its base gives the kind: index 2 on the GetSize base of 10 is 12,
// GetSizeBig.
constexpr int kGetSizeBase = static_cast<int>(EEffect::GetSizeSmall);
constexpr int kAddSizeBase = static_cast<int>(EEffect::AddSizeSmall);
// The counter rises a little over the newest block each time the total changes.
constexpr float kChainRise = 0.35f;
constexpr float kChainRiseTime = 0.1f;

}  // namespace

void BlockEffectManager::Init() {
    if (IsInit()) {
        return;
    }
    // A kind indexes its pool directly, so a list of another length would show the wrong effects.
    if (TemplateNum() != EffectNum) {
        // Returning before the base Init leaves IsInit false, so a later call runs this check
        // again.
        engine::Log::Error("BlockEffectManager: " + std::to_string(TemplateNum()) +
                           " effect templates, one per kind (" + std::to_string(EffectNum) +
                           ") expected; the board shows no effects");
        return;
    }
    Effect::EffectManagerBase::Init();
}

Effect::EffectObject* BlockEffectManager::Create(EEffect kind) {
    return create(static_cast<int>(kind));
}

Effect::EffectObject* BlockEffectManager::Create(EEffect kind, engine::Vec3 pos) {
    return create(static_cast<int>(kind), pos);
}

Effect::EffectObject* BlockEffectManager::createAt(EEffect kind, const BlockObject& block) {
    return Create(kind, At(block));
}

// Besides starting at the block's position, the effect gets the block's object as its target.
Effect::EffectObject* BlockEffectManager::createFollowing(EEffect kind, const BlockObject& block) {
    Effect::EffectObject* effect = createAt(kind, block);
    if (effect) {
        effect->SetTargetObject(&block.Owner());
    }
    return effect;
}

void BlockEffectManager::DispCrash(const BlockObject& block) {
    EEffect kind = block.TypeParam().EffectCrash();
    // CrashFew as the type's setting stands for the whole crash group: the block's own index then
    // decides, so an index of 2 shows CrashMany. Other settings are used as they are.
    if (kind == EEffect::CrashFew) {
        kind = static_cast<EEffect>(block.CrashEffectIndex());
    }
    createAt(kind, block);
}

void BlockEffectManager::DispExplosion(const BlockObject& block) {
    createAt(block.TypeParam().EffectExplosion(), block);
}

Effect::EffectObject* BlockEffectManager::DispCrashReadyBoss(const BlockObject& block) {
    return createFollowing(EEffect::CrashReadyBoss, block);
}

void BlockEffectManager::DispSizeChange(const BlockObject& block, GameSortingOrder overrideOrder) {
    Effect::EffectObject* effect = createFollowing(EEffect::SizeChange, block);
    // InvalidOrder means no override, and the effect keeps its own order.
    if (effect && overrideOrder != GameSortingOrder::InvalidOrder) {
        effect->SetSortingOrder(static_cast<int>(overrideOrder));
    }
}

void BlockEffectManager::DispInfluence(const BlockObject& block) {
    createFollowing(EEffect::InfluenceBlock, block);
}

// Without a param the index is 0, the first kind of the group; the two size lookups below fall
// back the same way.
int BlockEffectManager::GetCrashEffectIndex(int chainSize) const {
    return param ? param->GetCrashEffectIndex(chainSize) : 0;
}

int BlockEffectManager::CalcDispGetSizeIndex(int value) const {
    return (param ? param->CalcGetSizeEffectIndex(value) : 0) + kGetSizeBase;
}

int BlockEffectManager::CalcDispAddSizeIndex(int value) const {
    return (param ? param->CalcAddSizeEffectIndex(value) : 0) + kAddSizeBase;
}

Effect::EffectNumberSprite* BlockEffectManager::DispGetSize(const BlockObject& block, int size) {
    return DispGetSizeAt(At(block), size);
}

void BlockEffectManager::DispAddSize(const BlockObject& block, int gain) {
    DispAddSizeAt(At(block), gain);
}

Effect::EffectNumberSprite* BlockEffectManager::DispGetSizeAt(engine::Vec3 pos,
                                                              std::int64_t value) {
    return dispSize(CalcDispGetSizeIndex(static_cast<int>(value)), pos, value);
}

Effect::EffectNumberSprite* BlockEffectManager::DispAddSizeAt(engine::Vec3 pos,
                                                              std::int64_t value) {
    return dispSize(CalcDispAddSizeIndex(static_cast<int>(value)), pos, value);
}

Effect::EffectNumberSprite* BlockEffectManager::dispSize(int kind, engine::Vec3 pos,
                                                         std::int64_t value) {
    // The cast gives null when nothing was created or the object is no number sprite, so callers
    // must expect null.
    auto* number = dynamic_cast<Effect::EffectNumberSprite*>(create(kind, pos));
    if (number) {
        number->SetNumber(value);
        number->IntoScreen();
    }
    return number;
}

void BlockEffectManager::DispChainNum(const BlockObject& block, int num, int max) {
    DispChainNumAt(At(block), num, max);
}

void BlockEffectManager::DispChainNumAt(engine::Vec3 pos, int num, int max) {
    Effect::EffectNumberSpriteChain* counter = chainSpriteCache.Get();
    // A cached counter whose object is no longer active in the scene has finished, so a new one is
    // taken.
    const bool isNew = !counter || !counter->Owner().ActiveInHierarchy();
    if (isNew) {
        Effect::EffectObject* effect = Create(EEffect::ChainNum);
        counter = dynamic_cast<Effect::EffectNumberSpriteChain*>(effect);
        if (!counter) {
            if (effect) {
                // An object of the wrong type is given back to its pool here, as nothing else
                // would keep track of it.
                Release(EEffect::ChainNum, effect);
            }
            return;
        }
    }
    const int shown = std::min(num, max);
    // Compares the real number, not the capped one: with a max of 99, going from 120 to 121 still
    // moves the counter to the new block though it shows 99 both times. A new counter is set up
    // whatever number it last held. If the number is unchanged, the position and the rise are left
    // alone.
    if (isNew || num != counter->RealNum()) {
        counter->SetNumber(shown);
        counter->Trans().SetLocalPosition(pos);
        counter->IntoScreen();
        // The target is an absolute height: from a y of 2.0 the counter rises to 2.35.
        counter->SetSmoothMoveY(pos.y + kChainRise, kChainRiseTime);
    }
    counter->RealNum(num);
    // The scale follows the capped number, so it stops changing once max is reached.
    if (const auto* digits = counter->Number(); digits && digits->SpriteRoot() && param) {
        const float scale = param->CalcDispChainScale(shown);
        digits->SpriteRoot()->GetTransform().SetLocalScale({scale, scale, scale});
    }
    // Set on every call to keep the counter up; ResetChainNum sets 0 to let it go.
    counter->LifeTime(-1);
    chainSpriteCache = counter;
}

void BlockEffectManager::ResetChainNum() {
    if (Effect::EffectNumberSpriteChain* counter = chainSpriteCache.Get()) {
        counter->LifeTime(0);
    }
    // Forgetting the counter makes the next chain take a new one, even while the old one is still
    // on screen.
    chainSpriteCache = nullptr;
}

void BlockEffectManager::DispBigBlockEffect(const BlockObject& block) {
    auto* mask = dynamic_cast<Effect::EffectMask*>(Create(EEffect::BigBlock));
    if (mask) {
        mask->SetTargetObject(&block.Owner());
        // The block's own base sprite becomes the mask, so the effect takes the block's shape.
        mask->SetMaskSprite(block.Sprite().GetSpriteBase());
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
