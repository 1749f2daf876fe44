#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scenes/LoginBonus/LoginBonusPopupBase.h"

namespace Zavel::Scenes::LoginBonus {

// The beginner login bonus: reward views placed by hand in the template, one per day of the
// sheet, stamped with a sound of its own and no voice or rainbow.
class BeginnerLoginBonusPopup : public LoginBonusPopupBase {
public:
    static void Open(const std::string& currentCharaCardId, const LoginBonusData& loginBonusData,
                     std::function<void()> closeCallback);

    // Template: the views in day order.
    std::vector<engine::Ref<UIBaseLoginBonusItem>> loginBonusItemList;

protected:
    // A sheet whose rewards differ in number from the views is skipped, with one report.
    bool setUp() override;
    void playOpening() override;
    void unloadSounds() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::LoginBonus
