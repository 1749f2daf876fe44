#pragma once

#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingCharaRankData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Footer {

// The footer menu's block of up to three character rankings and the player's rank in each.
class PickupRanking : public engine::Component {
public:
    using RankingCharaRankData = Zavel::Common::Network::Http::Protocol::Data::RankingCharaRankData;

    static constexpr std::size_t showCount = 3;
    // Ranks that show no number: the player lacks the character, or has not taken part.
    static constexpr std::int64_t notHaveChara = -1;
    static constexpr std::int64_t notJoin = 0;

    // Null hides the block. More entries than it shows is the server's fault: reported once
    // per run, and nothing is filled.
    void Initialize(const std::vector<RankingCharaRankData>* dataList);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ranking1RankText;
    engine::Ref<engine::Image> ranking1CharaIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ranking2RankText;
    engine::Ref<engine::Image> ranking2CharaIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ranking3RankText;
    engine::Ref<engine::Image> ranking3CharaIcon;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void fillRow(const std::vector<RankingCharaRankData>& dataList, std::size_t index,
                 const engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text,
                 const engine::Ref<engine::Image>& icon);
};

}  // namespace Zavel::Scenes::Common::Footer
