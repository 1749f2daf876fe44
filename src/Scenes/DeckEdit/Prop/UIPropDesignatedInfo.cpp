/*
 * Shows the character a prop is limited to, as a picture and a name, and hides its own object for
 * any other prop. The sprite cache and its switch are static, so all instances share them and one
 * call to ChangeSpriteCacheEnable affects them all.
 */
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

bool UIPropDesignatedInfo::EnableSpriteCache = false;

SpriteCacheHolder& UIPropDesignatedInfo::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UIPropDesignatedInfo::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    if (!enable) {
        // Turning the cache off also empties it, so turning it on again does not bring back
        // earlier pictures.
        SpriteCache().Clear();
    }
}

void UIPropDesignatedInfo::Redraw(const PropModel* prop,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    // A null prop is hidden like one without a designated character, and the return below keeps
    // the later lines from reading it.
    const bool designated = prop && prop->IsOnlySpecifiedChara();
    Owner().SetActive(designated);
    if (!designated) {
        return;
    }
    // Picture and text are each optional; a template may carry just one of them.
    if (designatedCharaImage) {
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaIdLoader;
        SpriteCache().ShowLatestIn(
            engine::Ref<engine::Component>(this), designatedCharaImage, charaImagePath,
            CharaIdLoader::GetDesignatedPropIconName(prop->Data->onlyCharaId), EnableSpriteCache,
            checker);
    }
    if (designatedCharaText) {
        const PropTextDataFactory& texts = PropTextDataFactory::Instance();
        // Two lookups: the character's name is itself a message, and its text becomes {0} of the
        // sentence around it.
        const engine::FormatArg name[] = {texts.CreateText(prop->Data->onlyCharaNameMsgId)};
        designatedCharaText->SetText(texts.CreateText("G_prop_designated_for_text", name));
        designatedCharaText->Owner().SetActive(true);
    }
}

void UIPropDesignatedInfo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    designatedCharaImage = map.Remap(designatedCharaImage);
    designatedCharaText = map.Remap(designatedCharaText);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
