#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingPlayerData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

// One player of a ranking's detail: the rank medal (and the rank from 4 on), title, name and
// score. The own row has its own background and opens no profile.
class UIRankingDetailListItem : public engine::Component {
public:
    using RankingPlayerData = Zavel::Common::Network::Http::Protocol::Data::RankingPlayerData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const RankingPlayerData& data, bool isOwn,
              std::function<void(std::int32_t userNo)> onProfile);
    void OnCloned(const engine::CloneMap& map) override;
    bool IsOwn() const { return isOwn; }

    engine::Ref<engine::Image> imageItemBase;
    // Index 0 for other players, 1 for the own row.
    std::vector<engine::SpritePtr> spriteItemBase;
    engine::Ref<engine::Image> imageRankBase;
    // By rank: index rank − 1, the last for every rank beyond.
    std::vector<engine::SpritePtr> spriteRankBase;
    engine::Ref<UIText> textRank;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textPlayerName;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> buttonProfile;

private:
    bool isOwn = false;
};

}  // namespace Zavel::Scenes::Ranking::UI
