/*
 * Fills one row of the explanation list from its master entry. The texts are set at once from
 * message ids, while the icon is requested and set on arrival.
 */
#include "Scenes/StageMap/StageMapClearExplanationPopupListData.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

void StageMapClearExplanationPopupListData::Initialize(
    const Zavel::Common::Master::Data::StagemapStageClearEffectExplanationMaster& master) {
    // The null load checker means that no caller waits for the icon.
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapExplanationIdLoader::
        LoadExplanationIcon(master.explanationId, nullptr, Common::SetSpriteOnArrival(iconImage));
    // Pairs each text with a pointer to its message id, so no id is copied; the pointers are used
    // only inside this loop, while the entry is alive. A text the template lacks is skipped and
    // the others are still filled.
    for (const auto& [text, msgId] : {std::pair{nameRubyText.Get(), &master.nameRubyMsgId},
                                      std::pair{nameText.Get(), &master.nameMsgId},
                                      std::pair{descriptionText.Get(), &master.descriptionMsgId}}) {
        if (text) {
            text->SetTextFromMessageMasterId(*msgId);
        }
    }
}

void StageMapClearExplanationPopupListData::OnCloned(const engine::CloneMap& map) {
    iconImage = map.Remap(iconImage);
    nameRubyText = map.Remap(nameRubyText);
    nameText = map.Remap(nameText);
    descriptionText = map.Remap(descriptionText);
}

}  // namespace Zavel::Scenes::StageMap
