#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class ObjectTemplateAsset;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StagecharaSelectStage {

class UIStagecharaCharaButton;
class UIStagecharaCharaCardButton;

// The select scene's body: the selected character's name and card picture, the row of
// characters and the row of the selected character's cards. Every picture is loaded with the
// scene, so a change of character waits for nothing.
class UIStagecharaSelectStageMain : public engine::Component {
public:
    using Response = Zavel::Common::Network::Http::Protocol::StagecharaLoadCharaSelectResponse;
    using CardList =
        std::vector<Zavel::Common::Network::Http::Protocol::Data::StagecharaCharaCardResData>;

    void LoadResources(Zavel::Common::Utility::LoadChecker* loadChecker, const Response& response);
    // The response lives with the scene, as long as this view.
    void Initialize(const Response& response);

    const std::string& SelectCharaId() const { return selectCharaId; }
    std::vector<UIStagecharaCharaButton*> CharaButtons() const;
    std::vector<UIStagecharaCharaCardButton*> CardButtons() const;
    std::string SelectCharaName() const;

private:
    void findParts();
    void updateSelectChara(const std::string& charaNameMsgId, const std::string& charaCardId);
    void initializeCharaScroll();
    void updateCharaCardScroll();
    void onCharaTap(const std::string& charaId, const std::string& fullName);
    static void onCardTap(const std::string& charaCardId);
    // The cards of the character, none for one the answer lists no cards for.
    const CardList* cardsOf(const std::string& charaId) const;

    engine::Ref<engine::SceneObject> scrollChara;
    engine::Ref<engine::SceneObject> scrollCharaCard;
    engine::Ref<engine::Image> imageSelectCharaIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textSelectCharaName;
    std::shared_ptr<engine::ObjectTemplateAsset> templateButtonCharaSelect;
    std::shared_ptr<engine::ObjectTemplateAsset> templateButtonStageSelect;
    // A repeated id keeps its last picture.
    std::map<std::string, engine::SpritePtr, std::less<>> dictSpriteChara;
    std::map<std::string, engine::SpritePtr, std::less<>> dictSpriteSelectChara;
    std::map<std::string, engine::SpritePtr, std::less<>> dictSpriteCharaCard;
    std::map<std::string, engine::SpritePtr, std::less<>> dictSpriteFubo;
    std::map<std::string, engine::Ref<UIStagecharaCharaButton>, std::less<>> dictUiCharaButton;
    std::string selectCharaId;
    const Response* response = nullptr;
};

}  // namespace Zavel::Scenes::StagecharaSelectStage
