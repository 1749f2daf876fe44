#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCardCollectionRewardData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Collection::SceneCard::Achievement {

// One achievement of a chapter: its reward and the cards it needs, then by its state the
// received mark, the progress gauge, or the receive button.
class SceneCardRewardItem : public engine::Component {
public:
    using RewardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardCollectionRewardData;

    void Initialize(const std::string& partId, const std::string& chapterId,
                    const RewardData& achievementData, std::int32_t ownSceneCardNum,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    // Template.
    float gaugeMaxWidth = 300;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemQtyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> conditionText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> receiveButton;
    engine::Ref<engine::SceneObject> gaugeBlock;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> gaugeText;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<engine::Image> gotRewardImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void showState(bool isReceived, bool isReceivable);
    void processReceiveSceneCardCollectionReward(const std::string& partId,
                                                 const std::string& chapterId,
                                                 std::int32_t collectNum);

    // A receipt is out: a second tap before its answer sends nothing.
    bool isReceiving = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Achievement
