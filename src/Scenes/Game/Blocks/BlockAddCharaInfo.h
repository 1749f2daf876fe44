#pragma once

#include <deque>

namespace Zavel::Scenes::Game::Blocks {

// Character blocks requested by skills, made first in, first out in the next generator step.
class BlockAddCharaInfo {
public:
    struct AddBlockInfo {
        int CharaIndex = 0;
        int Size = 0;
    };

    void Init() { list.clear(); }
    void Add(int charaIndex, int size) { list.push_back({charaIndex, size}); }
    int Count() const { return static_cast<int>(list.size()); }
    // Leaves both outputs untouched when nothing waits.
    bool GetInfo(int& charaIndex, int& size) {
        if (list.empty()) {
            return false;
        }
        charaIndex = list.front().CharaIndex;
        size = list.front().Size;
        list.pop_front();
        return true;
    }

private:
    std::deque<AddBlockInfo> list;
};

}  // namespace Zavel::Scenes::Game::Blocks
