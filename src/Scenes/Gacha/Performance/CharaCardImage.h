#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaCharaCardData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Performance {

// The card a chara-card draw reveals, with its captions: the new mark and acquisition text,
// the special music's text, and the medals a copy turned into. The medal text and icon show
// through the clips; the rest the sequence switches.
class CharaCardImage : public engine::Component {
public:
    using CharaCard = Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData;

    void SetCharaCard(const CharaCard& card);
    void ShowAcquiredCharaText(bool isShow);
    void ShowGotSpecialBGMText(bool isShow);
    void ShowNewImage(bool isShow);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::SceneObject> newCtrl;
    engine::Ref<engine::SceneObject> fuboPiecePosition;
    engine::Ref<engine::SceneObject> charaAcquiredTextCtrl;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaAcquiredText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> medalAcquiredText;
    engine::Ref<engine::SceneObject> bgmCtrl;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bgmAcquiredText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Performance
