#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardCollectionVoiceData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Collection::CharaCard {

// One voice of the voice list: an unlocked one by name with its play button, a locked one
// with the condition the server unlocks it on.
class VoiceItem : public engine::Component {
public:
    using VoiceData = Zavel::Common::Network::Http::Protocol::Data::CharaCardCollectionVoiceData;
    using PressHandler = std::function<void(const std::string&, const VoiceData&)>;

    // The voice must outlive the item.
    void Initialize(const std::string& charaCardId, const VoiceData& voice, PressHandler handler);

    engine::Ref<Zavel::Common::UIComponents::UIButton> playButton;
    engine::Ref<engine::SceneObject> ownedBlock;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> voiceName;
    engine::Ref<engine::SceneObject> unownedBlock;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unownedText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
