#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Gacha::Data {
struct GachaContentData;
}

namespace Zavel::Scenes::Gacha::Detail {

// A row of a content table: one thing that may be drawn and its chance.
class GachaContentTableRow : public engine::Component {
public:
    virtual void Initialize(const Data::GachaContentData& content,
                            Zavel::Common::Utility::LoadChecker* loadChecker) = 0;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ratioHeaderText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ratioText;

protected:
    void setRatio(double ratio);
    // The item's small icon under `iconPos` (an image), scaled to it, counted under the
    // checker.
    static void placeItemIcon(const Data::GachaContentData& content,
                              const engine::Ref<engine::SceneObject>& iconPos,
                              Zavel::Common::Utility::LoadChecker* loadChecker);
    void OnCloned(const engine::CloneMap& map) override;
};

// A card: its small icon, name, effect and chance.
class SceneCardTableRow : public GachaContentTableRow {
public:
    void Initialize(const Data::GachaContentData& content,
                    Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<engine::SceneObject> iconPos;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardEffectText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// A chara card, with the mark of its special music.
class CharaCardTableRow : public SceneCardTableRow {
public:
    void Initialize(const Data::GachaContentData& content,
                    Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<engine::Image> bgmIconImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class ItemTableRow : public GachaContentTableRow {
public:
    void Initialize(const Data::GachaContentData& content,
                    Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemEffectText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Detail
