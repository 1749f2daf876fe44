/*
 * Turns a skill action kind into a new, heap-allocated action object that the caller owns. A
 * single switch holds the whole mapping, and each case converts its concrete unique_ptr to one of
 * SkillActionBase, which is why the concrete headers are included here. The function keeps no
 * state, so two calls with the same kind give two separate objects. What comes back is not yet set
 * up: an action takes its skill host and parameters in Init, before Prepare and the later steps.
 */
#include "Scenes/Game/Skill/SkillActionFactory.h"

#include "Scenes/Game/Skill/SkillActionAbsorb.h"
#include "Scenes/Game/Skill/SkillActionBomb.h"
#include "Scenes/Game/Skill/SkillActionBrena01.h"
#include "Scenes/Game/Skill/SkillActionChange.h"
#include "Scenes/Game/Skill/SkillActionCreateBlock.h"
#include "Scenes/Game/Skill/SkillActionDavren02.h"
#include "Scenes/Game/Skill/SkillActionDelete.h"
#include "Scenes/Game/Skill/SkillActionGavra01.h"
#include "Scenes/Game/Skill/SkillActionIlvy01.h"
#include "Scenes/Game/Skill/SkillActionInstantBonus.h"
#include "Scenes/Game/Skill/SkillActionJustBlockCount.h"
#include "Scenes/Game/Skill/SkillActionMainBlockOtherDelete.h"
#include "Scenes/Game/Skill/SkillActionOrlea01.h"
#include "Scenes/Game/Skill/SkillActionPassive.h"
#include "Scenes/Game/Skill/SkillActionQuessa01.h"
#include "Scenes/Game/Skill/SkillActionReplenish.h"
#include "Scenes/Game/Skill/SkillActionTarvo01.h"
#include "Scenes/Game/Skill/SkillActionTivna01.h"
#include "Scenes/Game/Skill/SkillActionVemara01.h"
#include "Scenes/Game/Skill/SkillActionVemara02.h"
#include "Scenes/Game/Skill/SkillActionWenra02.h"

namespace Zavel::Scenes::Game::Skill {

// Actions hold the state of a single skill, such as block lists and drawn sizes, so a fresh object
// per call keeps two skills from overwriting each other.
std::unique_ptr<SkillActionBase> MakeSkillAction(SkillAction kind) {
    switch (kind) {
        case SkillAction::Delete:
            return std::make_unique<SkillActionDelete>();
        case SkillAction::Change:
            return std::make_unique<SkillActionChange>();
        case SkillAction::Bomb:
            return std::make_unique<SkillActionBomb>();
        case SkillAction::Absorb:
            return std::make_unique<SkillActionAbsorb>();
        case SkillAction::CreateBlock:
            return std::make_unique<SkillActionCreateBlock>();
        case SkillAction::InstantBonus:
            return std::make_unique<SkillActionInstantBonus>();
        case SkillAction::MainBlockOtherDelete:
            return std::make_unique<SkillActionMainBlockOtherDelete>();
        case SkillAction::JustBlockCount:
            return std::make_unique<SkillActionJustBlockCount>();
        case SkillAction::Replenish:
            return std::make_unique<SkillActionReplenish>();
        case SkillAction::Vemara01:
            return std::make_unique<SkillActionVemara01>();
        case SkillAction::Vemara02:
            return std::make_unique<SkillActionVemara02>();
        case SkillAction::Tivna01:
            return std::make_unique<SkillActionTivna01>();
        case SkillAction::Brena01:
            return std::make_unique<SkillActionBrena01>();
        // SkillActionDavren02 derives from SkillActionChange, as do the Gavra01, Ilvy01 and
        // JustBlockCount actions, so an edit to that base reaches all of them.
        case SkillAction::Davren02:
            return std::make_unique<SkillActionDavren02>();
        case SkillAction::Ilvy01:
            return std::make_unique<SkillActionIlvy01>();
        case SkillAction::Gavra01:
            return std::make_unique<SkillActionGavra01>();
        case SkillAction::Orlea01:
            return std::make_unique<SkillActionOrlea01>();
        case SkillAction::Quessa01:
            return std::make_unique<SkillActionQuessa01>();
        case SkillAction::Tarvo01:
            return std::make_unique<SkillActionTarvo01>();
        case SkillAction::Wenra02:
            return std::make_unique<SkillActionWenra02>();
        // From here on the passive kinds each get a class of their own, though the includes list a
        // single passive header for them.
        case SkillAction::PassiveChainBuff:
            return std::make_unique<SkillActionPassiveChainBuff>();
        case SkillAction::PassiveComboBonus:
            return std::make_unique<SkillActionPassiveComboBonus>();
        case SkillAction::PassiveReplenishBonus:
            return std::make_unique<SkillActionPassiveReplenishBonus>();
        case SkillAction::PassiveExplosionBonus:
            return std::make_unique<SkillActionPassiveExplosionBonus>();
        case SkillAction::PassiveChainBonus:
            return std::make_unique<SkillActionPassiveChainBonus>();
        case SkillAction::PassiveStartFeverBonus:
            return std::make_unique<SkillActionPassiveStartFeverBonus>();
        case SkillAction::PassiveExplosionBuff:
            return std::make_unique<SkillActionPassiveExplosionBuff>();
        // Because of this default, an enumerator without a case still compiles, usually without a
        // switch warning, and yields null at run time. A new kind therefore needs its own case
        // here.
        default:
            return nullptr;
    }
}

}  // namespace Zavel::Scenes::Game::Skill
