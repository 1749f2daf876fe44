/*
 * Switches a prop slot between its looks and starts the loads for a held prop. The objects are
 * switched first, and the pictures follow as they arrive.
 */
#include "Scenes/Common/CharaCard/UICharaCardProp.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::PropItemIdLoader;
using PropFrames = Zavel::Common::Resource::AssetBundle::Loader::Loader::PropFrameLoader;
}  // namespace

void UICharaCardProp::Redraw(const Zavel::Scenes::DeckEdit::Prop::PropSlotModel& slot) {
    // Both the flag and the pointer must agree, which also makes the dereference below valid.
    const bool holdsProp = !slot.IsEmpty && slot.Prop;
    lockImage->SetActive(slot.IsLocked);
    // The empty mark gives way to the lock: a locked slot without a prop shows the lock alone, and
    // a locked slot with one shows lock and prop together.
    emptyImage->SetActive(!holdsProp && !slot.IsLocked);
    propImage->Owner().SetActive(holdsProp);
    frameImage->Owner().SetActive(holdsProp);
    if (!holdsProp) {
        return;
    }
    const auto& prop = *slot.Prop->Data;
    // No checker is passed, so these loads aren't counted towards anything the caller waits for.
    PropItemIdLoader::LoadIconSprite(prop.propKind, PropItemIdLoader::IconType::M, nullptr,
                                     SetSpriteOnArrival(propImage));
    PropFrames::LoadPropFrame(PropFrames::FrameType::cardDetailProp, prop.frameGrade, nullptr,
                              SetSpriteOnArrival(frameImage));
}

void UICharaCardProp::OnCloned(const engine::CloneMap& map) {
    propImage = map.Remap(propImage);
    frameImage = map.Remap(frameImage);
    emptyImage = map.Remap(emptyImage);
    lockImage = map.Remap(lockImage);
}

}  // namespace Zavel::Scenes::Common::CharaCard
