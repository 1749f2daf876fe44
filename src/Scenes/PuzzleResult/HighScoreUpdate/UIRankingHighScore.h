#pragma once

#include <cstdint>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {

// The ranking view's parts: the ranking's name, the new rank and whether it rose.
class UIRankingHighScore : public engine::Component {
public:
    // A first entry (`beforeRank` 0) keeps the level arrow.
    void SetData(const std::string& rankingNameId, std::int64_t beforeRank, std::int64_t afterRank);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankingNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankNumText;
    engine::Ref<engine::Image> upRankArrow;
    engine::Ref<engine::Image> keepRankArrow;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// The chara-card view's part: the card's name.
class UIFuboHighScore : public engine::Component {
public:
    void SetData(const std::string& charaCardNameId);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaCardNameText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
