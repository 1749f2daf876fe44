/*
 * Deletes queued blocks over time, with one queue for each selecter. AddDeleteList copies a list
 * into a queue, Update deletes from the oldest list of each, and endList retires a list once its
 * last block is gone. Deleting a block can queue further lists, so references into a queue must
 * not be held across a deletion.
 */
#include "Scenes/Game/Blocks/BlockDeleteManager.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks {

namespace {

// Needs a list that is not empty, which AddDeleteList ensures by turning empty ones away.
BlockObject* current(const std::vector<BlockObject*>& list, int index) {
    return list[static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1))];
}

}  // namespace

BlockDeleteManager::BlockDeleteManager(bool bombCancel) : enableBombCancel(bombCancel) {}

void BlockDeleteManager::AddDeleteList(ESelecter selecter, const BlockList& list) {
    if (list.Count() == 0) {
        return;
    }
    auto& queue = queues[static_cast<std::size_t>(selecter)];
    // Entries past count are spares from finished lists; the queue grows only when none is left.
    if (queue.count == static_cast<int>(queue.lists.size())) {
        queue.lists.emplace_back();
    }
    auto& entry = queue.lists[static_cast<std::size_t>(queue.count)];
    entry.list.assign(list.List().begin(), list.List().end());
    entry.index = 0;
    // Counted before the cancel test, so that chainCancel reaches the new list too.
    ++queue.count;
    const bool cancel = std::any_of(entry.list.begin(), entry.list.end(), [&](BlockObject* b) {
        return b->TestFlag(EFlags::SkillImpact) ||
               (enableBombCancel && b->IsBlockType(EBlockType::Bomb));
    });
    if (cancel) {
        chainCancel();
    }
}

void BlockDeleteManager::Update(float deleteInterval, float dt) {
    for (auto& queue : queues) {
        if (queue.count > 0) {
            updateQueue(queue, deleteInterval, dt);
        }
    }
}

void BlockDeleteManager::updateQueue(Queue& queue, float deleteInterval, float dt) {
    // A deleted block's handler may queue more, so the head is looked up after every deletion.
    const auto head = [&queue]() -> DeleteList& { return queue.lists.front(); };
    if (!current(head().list, head().index)->TestFlag(EFlags::NoInterval)) {
        timer += dt;
        // With one queue waiting, an interval of 0.1 and frames of 0.04, the third frame deletes
        // at 0.12. The timer restarts from 0, so the extra 0.02 is dropped.
        if (timer > deleteInterval) {
            timer = 0.0f;
            if (deleteOne(queue)) {
                endList(queue);
                return;
            }
        }
    }
    // Also runs after a timed deletion, so marked blocks that follow leave in the same call. It
    // stops at the end of the list; the next list waits for the next Update.
    while (current(head().list, head().index)->TestFlag(EFlags::NoInterval)) {
        if (deleteOne(queue)) {
            endList(queue);
            return;
        }
    }
}

bool BlockDeleteManager::deleteOne(Queue& queue) {
    BlockObject* block = nullptr;
    {
        DeleteList& entry = queue.lists.front();
        block = entry.list[static_cast<std::size_t>(entry.index)];
        // Advanced before Delete, so that ForEachQueued no longer reports this block if the
        // deletion leads back here.
        ++entry.index;
    }
    block->Delete();
    block->SetFlag(EFlags::DeadWait);
    DeleteList& entry = queue.lists.front();
    if (entry.index < static_cast<int>(entry.list.size())) {
        return false;
    }
    // Deleted blocks keep DeadWait until the whole list is done, then lose it together.
    for (BlockObject* each : entry.list) {
        each->ResetFlag(EFlags::DeadWait);
    }
    return true;
}

void BlockDeleteManager::endList(Queue& queue) {
    const BlockObject* last = queue.lists.front().list.back();
    if (last->TestFlag(EFlags::TapImpact)) {
        lastDeleteIndex = last->CharaIndex();
    }
    // The finished entry moves to the back with its storage; the rest move up.
    std::rotate(queue.lists.begin(), queue.lists.begin() + 1, queue.lists.begin() + queue.count);
    // With A, B, C queued and D spare, the rotation gives B, C, A, D and the count falls to 2,
    // which makes A a spare.
    --queue.count;
}

void BlockDeleteManager::chainCancel() {
    for (auto& queue : queues) {
        for (int i = 0; i < queue.count; ++i) {
            for (BlockObject* block : queue.lists[static_cast<std::size_t>(i)].list) {
                block->SetFlag(EFlags::NoInterval);
            }
        }
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
