#pragma once

#include <memory>

#include "Common/Network/Http/RequestOption.h"
#include "Scenes/Game/GameManagerState.h"
#include "Scenes/SceneBuildIndex.h"

namespace Zavel::Scenes {
class SceneDataPack;
}

namespace Zavel::Scenes::Game {

// Retire or retry from the pause dialog: the retire request gives the play up, then the
// variant asks for the scene the play came from and leaves for it. A failed request shows the
// network dialog and leaves for the title.
class GameManagerStateRetireRequest : public GameManagerState {
public:
    enum class EState {
        RetireRequest = 0,
        RetireRequestWait = 1,
        StageRequest = 2,
        StageRequestWait = 3,
        End = 4,
        None = 5,
    };
    struct NextSceneInfo {
        SceneBuildIndex sceneBuildIndex = SceneBuildIndex::Title;
        std::shared_ptr<SceneDataPack> nextSceneDataPack;
    };

    using GameManagerState::GameManagerState;
    void StartState() override { state = EState::RetireRequest; }
    void UpdateState(float dt) override;
    EState State() const { return state; }

protected:
    void createRetireRequest(GameManager& gameManager);
    // Sends the variant's request for the scene to return to; its answer calls SetNext.
    virtual void createStageRequest(GameManager& gameManager) = 0;
    Zavel::Common::Network::Http::RequestOption createRequestOption();
    void SetNext(NextSceneInfo next);

private:
    EState state = EState::RetireRequest;
    NextSceneInfo nextSceneInfo;
};

}  // namespace Zavel::Scenes::Game
