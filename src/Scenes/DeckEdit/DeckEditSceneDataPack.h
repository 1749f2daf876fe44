#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/DeckEdit/DeckEditFinishData.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::DeckEdit {

// What an opener hands the deck edit scene: the "deckEdit/loadScene" answer and the option.
class DeckEditSceneDataPack : public SceneDataPack {
public:
    using LoadResponse = Zavel::Common::Network::Http::Protocol::DeckEditSceneLoadResponseData;

    // No option opens the full editor; the default deck stands in for DisplayDefault.
    DeckEditSceneDataPack(std::shared_ptr<LoadResponse> loadResponse,
                          std::function<void(const DeckEditFinishData&)> reloadMyScene,
                          std::optional<DeckEditDisplayOption> option);

    // The chara-card view picking the support card: the pack's copy of the default deck shows
    // the current support card; the player's decks are not changed.
    static std::shared_ptr<DeckEditSceneDataPack> CreateForSupportSelect(
        const LoadResponse& loadResponse,
        std::function<void(const DeckEditFinishData&)> onSupportSelectButtonTapped,
        const std::string& supportCharaCardId, std::function<void()> onBackButtonTapped);

    DeckEditDisplayOption displayOption;
    std::shared_ptr<LoadResponse> DeckEditSceneLoadData;
};

}  // namespace Zavel::Scenes::DeckEdit
