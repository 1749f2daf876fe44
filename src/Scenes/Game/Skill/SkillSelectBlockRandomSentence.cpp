/*
 * Arranges the drawn blocks into groups of linked blocks, so that the base hands out neighbours
 * one after another. Prepare collects and shuffles the candidates, and lottery searches a chain
 * from each in turn, using the ReserveSelect flag to keep a block out of two groups. When the
 * first target becomes active, targetActiveCallback marks the blocks to come as skill targets.
 */
#include "Scenes/Game/Skill/SkillSelectBlockRandomSentence.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using EFlags = BlockObject::EFlags;

void SkillSelectBlockRandomSentence::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBlockRandomBase::Prepare(blockManager);
    const auto* p = RecordAs<SkillSelectParamBlockRandomSentence>(param->SelectParam());
    // No groups at all would divide by zero: one group is the least.
    sentenceNum = std::max(p ? p->GetSentenceNum() : 1, 1);
    collectCandidates(blockManager, selectList);
    shuffle(selectList);
    lottery(blockManager);
}

void SkillSelectBlockRandomSentence::lottery(Blocks::BlockManager& blockManager) {
    auto& list = selectList.List();
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        return;
    }
    // Group size, rounded up: selectNum 10 in 3 groups gives 4 blocks each.
    const int g = (selectNum + sentenceNum - 1) / sentenceNum;
    const auto filter = [this](const BlockObject& current, const BlockObject& candidate) {
        const engine::Vec2 from = current.Pos();
        const engine::Vec2 to = candidate.Pos();
        // A chain only runs towards equal or greater x and equal or smaller y, and never through a
        // block reserved for an earlier group.
        return !candidate.TestFlag(EFlags::ReserveSelect) && checkSelectBlock(candidate) &&
               to.x >= from.x && to.y <= from.y;
    };
    int groups = 0;
    int misses = 0;
    for (int p = 0; p < n;) {
        BlockObject* b = list[static_cast<std::size_t>(p)];
        if (b->TestFlag(EFlags::ReserveSelect)) {
            ++p;
            continue;
        }
        const auto& chain = blockManager.SearchChainEasy(b, true, filter).List();
        const int length = static_cast<int>(chain.size());
        // A chain that is too short is turned down only if the list could fill a group at all.
        // With n 3 and g 4, a chain of 2 is accepted as it is.
        if (n >= g && length < g) {
            if (p < n - 1) {
                exclusion(selectList, b);
                // p does not advance after an exclusion, so this count ends the loop once n starts
                // in a row have failed.
                if (++misses >= n) {
                    break;
                }
                continue;
            }
            ++p;
            continue;
        }
        const int m = std::min({g, n, length});
        const std::vector<BlockObject*> group(chain.begin(), chain.begin() + m);
        for (int k = m - 1; k >= 0; --k) {
            BlockObject* member = group[static_cast<std::size_t>(k)];
            member->SetFlag(EFlags::ReserveSelect);
            priority(selectList, member);
        }
        misses = 0;
        if (++groups >= sentenceNum) {
            break;
        }
        ++p;
    }
    // The reservation only serves this draw, so the flag is cleared again before the list is
    // handed out.
    for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
        list[static_cast<std::size_t>(i)]->ResetFlag(EFlags::ReserveSelect);
    }
}

void SkillSelectBlockRandomSentence::targetActiveCallback(SkillSelectReceiver&) {
    // The base calls this for every active target; once a block has been handed out, the marking
    // is not repeated.
    if (selectIndex != 0) {
        return;
    }
    const auto& list = selectList.List();
    const std::size_t count = std::min(list.size(), static_cast<std::size_t>(selectNum));
    for (std::size_t i = 0; i < count; ++i) {
        skill->SelectSkillTarget(*list[i]);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
