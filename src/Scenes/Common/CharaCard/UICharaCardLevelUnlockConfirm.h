#pragma once

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Icon {
class UIBeforeAfterText;
}

namespace Zavel::Scenes::Common::CharaCard {

// The middle of the level-cap unlock's confirmation: the card, both caps and the coins before
// and after the price.
class UICharaCardLevelUnlockConfirm : public engine::Component {
public:
    using UserData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData;

    // An instance of the downloaded template, loaded at once; null when it is missing.
    static UICharaCardLevelUnlockConfirm* Load();

    // `data` must hold its unlock info. The after coins may be negative: the check comes on OK.
    void Redraw(const UserData& data, engine::SceneObject* cardObject);

    // Template.
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<Icon::UIBeforeAfterText> beforeAfterText;
    engine::Ref<engine::SceneObject> coinQtyArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
