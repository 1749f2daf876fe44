#pragma once

#include <memory>

#include "Common/Network/Http/RequestOption.h"
#include "Scenes/Game/GameManagerState.h"
#include "Scenes/SceneBuildIndex.h"

namespace Zavel::Scenes {
class SceneDataPack;
}

namespace Zavel::Scenes::Game {

// Reports the ended play and leaves for the scene its answer opens. A failed request shows the
// network dialog and leaves for the title.
class GameManagerStateFinishRequest : public GameManagerState {
public:
    enum class EState { Request = 0, Wait = 1, End = 2, None = 3 };

    using GameManagerState::GameManagerState;
    void StartState() override { state = EState::Request; }
    void UpdateState(float dt) override;
    EState State() const { return state; }

protected:
    // Sends the variant's request; its answer calls SetNext.
    virtual void createRequest(GameManager& gameManager) = 0;
    Zavel::Common::Network::Http::RequestOption createRequestOption();
    void SetNext(SceneBuildIndex scene, std::shared_ptr<SceneDataPack> pack);

private:
    EState state = EState::Request;
    SceneBuildIndex nextScene = SceneBuildIndex::Title;
    std::shared_ptr<SceneDataPack> dataPack;
};

}  // namespace Zavel::Scenes::Game
