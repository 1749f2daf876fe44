/*
 * Adds the designated character's mark to the base drawing, giving both the same checker so their
 * loads count together.
 */
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"

#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropInfoDetail::Redraw(const PropModel* prop, Zavel::Common::Utility::LoadChecker* checker) {
    UIPropInfo::Redraw(prop, checker);
    if (designatedInfo) {
        designatedInfo->Redraw(prop, checker);
    }
}

void UIPropInfoDetail::OnCloned(const engine::CloneMap& map) {
    // The base remaps its own parts; only the added one is left.
    UIPropInfo::OnCloned(map);
    designatedInfo = map.Remap(designatedInfo);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
