#pragma once

#include "Scenes/DeckEdit/Prop/UIPropInfo.h"

namespace Zavel::Scenes::DeckEdit::Prop {

class UIPropDesignatedInfo;

// The prop's picture and rank with its designated character's mark, as the prop list draws it.
class UIPropInfoDetail : public UIPropInfo {
public:
    void Redraw(const PropModel* prop,
                Zavel::Common::Utility::LoadChecker* checker = nullptr) override;

    // Template; may be absent.
    engine::Ref<UIPropDesignatedInfo> designatedInfo;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
