/*
 * Collects blocks during the animation and changes them together when it stops. Prepare fixes the
 * size for the use, SelectBlockAction lists and marks blocks, change() works through the list, and
 * EndChange unmarks and empties it. The record's kind chooses the new character and its sizeKind
 * the new size, independently of each other. An index of -1 means no character throughout.
 */
#include "Scenes/Game/Skill/SkillActionChange.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;
using EKind = SkillActionParamChange::EKind;
using ESize = SkillActionParamChange::ESize;

namespace {

// Refill draws for a character other than the skill's own: after this many the board is taken
// to refill only that one, and the change leaves the block as it is.
constexpr int OtherRandomDraws = 32;

}  // namespace

void SkillActionChange::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                             const SkillRequireParam* requireParam,
                             const GameCharaInfo* charaInfo) {
    SkillActionBase::Init(skill, param, requireParam, charaInfo);
    changeList.Clear();
}

// Points into the record instead of copying, so the result lives as long as the record does; null
// when the record has no list.
const std::vector<std::string>* SkillActionChange::GetAddCharas() const {
    const auto& charas = changeParam().changeCharas;
    return charas ? &*charas : nullptr;
}

void SkillActionChange::Prepare(BlockManager&) {
    changeList.Clear();
    // Read once per use, so all blocks of that use get the same size, kept within 0 and the block
    // limit.
    changeSize = clampCount(changeParam().GetChangeSize());
}

void SkillActionChange::SelectBlockAction(BlockManager&, BlockObject& block, int) {
    changeList.Add(&block);
    createSelectEffect(block);
    selectBlock(block, true);
}

void SkillActionChange::createSelectEffect(BlockObject& block) {
    effectAt(static_cast<int>(EChangeEffect::Change), block, true);
}

void SkillActionChange::createChangeEffect(BlockObject& block) {
    effectAt(static_cast<int>(EChangeEffect::Change), block, false);
}

// Still reads each listed block after change() has run, so a changed block has to remain the same
// object. This differs from the bomb action, which drops replaced blocks from its list.
void SkillActionChange::EndChange() {
    for (BlockObject* block : changeList.List()) {
        selectBlock(*block, false);
    }
    changeList.Clear();
}

void SkillActionChange::change(SkillActionPlay& play) {
    if (changeList.Count() == 0) {
        return;
    }
    BlockManager& blockManager = play.Board();
    // Has to come before the loop: for Chara and Self the blocks share this one index. With two
    // ids in the list, Chara turns all blocks into the same one, while CharaRandom draws per block
    // and can mix them.
    reserveChangeCharaIndex = getReserveChangeChara(blockManager, changeParam());
    for (BlockObject* block : changeList.List()) {
        procChange(blockManager, *block);
    }
    // Only a skill without a character of its own plays the sound, once per use and not per block.
    if (skill->CharaIndex() == -1) {
        play.PlaySE(GameSound::SE::SkillCharachange);
    }
}

int SkillActionChange::getReserveChangeChara(BlockManager& blockManager,
                                             const SkillActionParamChange& record) {
    switch (record.kind) {
        case EKind::Chara:
            return drawChangeChara(blockManager);
        case EKind::Self:
            return skill->CharaIndex();
        default:
            // The other kinds reserve nothing; getChangeCharaIndex works out their index for each
            // block.
            return -1;
    }
}

// The size step runs even when the character step left the block alone, so a bomb on the list
// keeps its kind but can still change size.
void SkillActionChange::procChange(BlockManager& blockManager, BlockObject& block) {
    procChangeChara(blockManager, block, GameSortingOrder::InvalidOrder);
    procChangeSize(blockManager, block);
    block.SetUpdateState(true);
}

// Only character blocks change character; a bomb, boss or chest keeps what it is.
void SkillActionChange::procChangeChara(BlockManager& blockManager, BlockObject& block,
                                        GameSortingOrder overrideEffectSortingOrder) {
    auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(&block);
    if (!chara || !block.IsBlockType(Blocks::EBlockType::Chara)) {
        return;
    }
    const int charaIndex = getChangeCharaIndex(blockManager, block);
    // With no character found, the block keeps its present one.
    if (charaIndex != -1) {
        blockManager.ChangeCharaBlockImmediate(*chara, charaIndex, overrideEffectSortingOrder);
    }
}

// Add passes changeSize as an increment, Change as the new size itself: with 5, a block of size 3
// is given 5 more under Add and set to 5 under Change. Change does not compare with the present
// size, unlike the version in SkillActionBrena01.
void SkillActionChange::procChangeSize(BlockManager&, BlockObject& block) {
    switch (changeParam().sizeKind) {
        case ESize::Add:
            block.AddSizeSkill(changeSize);
            break;
        case ESize::Change:
            if (auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(&block)) {
                chara->ChangeSizeSkill(changeSize, true);
            } else {
                block.SetSize(changeSize, BlockObject::EDispSize::Set, true);
            }
            break;
        default:
            break;
    }
}

int SkillActionChange::getChangeCharaIndex(BlockManager& blockManager, const BlockObject& block) {
    switch (changeParam().kind) {
        case EKind::Self:
        case EKind::Chara:
            return reserveChangeCharaIndex;
        case EKind::CharaRandom:
            return drawChangeChara(blockManager);
        case EKind::Random:
            return blockManager.GetCharaIndexRand();
        case EKind::OtherRandom:
            return otherRandomCharaIndex(blockManager);
        case EKind::Around:
            // Takes the first touching block in list order, not the nearest. Blocks are changed
            // one after another, so a neighbour changed earlier in the same pass already shows its
            // new character.
            for (const BlockObject* other : blockManager.GetBlockList().List()) {
                if (other != &block && other->IsSelectOK() && block.CheckAdjacent(*other)) {
                    return other->CharaIndex();
                }
            }
            return -1;
        case EKind::Main:
            return 0;
        default:
            return -1;
    }
}

int SkillActionChange::drawChangeChara(BlockManager& blockManager) const {
    const auto& charas = changeParam().changeCharas;
    if (!charas || charas->empty()) {
        return -1;
    }
    // The upper bound is exclusive, so the pick is a valid index; the test above keeps the range
    // from being empty.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(charas->size()));
    return blockManager.GetCharaIndex((*charas)[static_cast<std::size_t>(pick)]);
}

// Draws by the board's own rule and rejects the skill's character. For a skill of index 2, draws
// of 2, 2, 4 return 4 on the third. The limit guarantees an end when the board yields nothing but
// 2.
int SkillActionChange::otherRandomCharaIndex(BlockManager& blockManager) const {
    for (int draw = 0; draw < OtherRandomDraws; ++draw) {
        const int charaIndex = blockManager.GetCharaIndexRand();
        if (charaIndex != skill->CharaIndex()) {
            return charaIndex;
        }
    }
    return -1;
}

}  // namespace Zavel::Scenes::Game::Skill
