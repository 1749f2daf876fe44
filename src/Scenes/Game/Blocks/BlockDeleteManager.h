#pragma once

#include <array>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/ESelecter.h"

namespace Zavel::Scenes::Game::Blocks {

// The delete queues, one per selecter: queued lists leave block by block, one per delete
// interval, or at once for blocks marked NoInterval. Finished entries keep their storage for the
// next list, so a running board queues without allocating.
class BlockDeleteManager {
public:
    explicit BlockDeleteManager(bool bombCancel);

    // Queues a copy; a skill's block (or, with bomb cancel, a bomb) makes every queue immediate.
    void AddDeleteList(ESelecter selecter, const BlockList& list);
    void Update(float deleteInterval, float dt);
    // The character of the last tapped block whose list finished; -1 before any.
    int LastDeleteIndex() const { return lastDeleteIndex; }
    int QueuedCount(ESelecter selecter) const {
        return queues[static_cast<std::size_t>(selecter)].count;
    }
    // Every block still waiting in a queue.
    template <class F>
    void ForEachQueued(F&& f) const {
        for (const Queue& queue : queues) {
            for (int i = 0; i < queue.count; ++i) {
                const DeleteList& waiting = queue.lists[static_cast<std::size_t>(i)];
                for (std::size_t b = static_cast<std::size_t>(waiting.index);
                     b < waiting.list.size(); ++b) {
                    f(*waiting.list[b]);
                }
            }
        }
    }

private:
    struct DeleteList {
        std::vector<BlockObject*> list;
        int index = 0;
    };
    struct Queue {
        std::vector<DeleteList> lists;  // the first count entries are queued, oldest first
        int count = 0;
    };

    void updateQueue(Queue& queue, float deleteInterval, float dt);
    // True when the list finished.
    bool deleteOne(Queue& queue);
    void endList(Queue& queue);
    void chainCancel();

    std::array<Queue, SelecterCount> queues;
    float timer = 0.0f;
    int lastDeleteIndex = -1;
    bool enableBombCancel = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
