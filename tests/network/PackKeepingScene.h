#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::TestSupport {

// A scene that keeps the pack it was opened with, standing in for the scene a road leads to;
// each `Tag` keeps its own.
template <class Tag>
class PackKeepingScene : public Scenes::SceneBase {
public:
    static inline std::shared_ptr<Scenes::SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<Scenes::SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<Scenes::SceneDataPack> dataPack) override {
        received = dataPack;
    }
};

}  // namespace Zavel::TestSupport
