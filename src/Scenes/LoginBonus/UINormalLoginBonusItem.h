#pragma once

#include "Scenes/LoginBonus/UIBaseLoginBonusItem.h"

namespace Zavel::Scenes::LoginBonus {

// A day of the normal sheet: the base reward view with its day number.
class UINormalLoginBonusItem : public UIBaseLoginBonusItem {
public:
    void Init(const ItemData* itemData, bool isGotItem, std::int32_t dayCount,
              const std::string& loadCharaCardImageId,
              Zavel::Common::Utility::LoadChecker* checker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> dayCountText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::LoginBonus
