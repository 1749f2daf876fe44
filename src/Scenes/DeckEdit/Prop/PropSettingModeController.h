#pragma once

#include <vector>

namespace Zavel::Scenes::DeckEdit::Prop {

enum class PropSettingMode { Equip = 0, Sell = 1, Enhance = 2 };

class IPropSettingModeChangeEventListener {
public:
    virtual ~IPropSettingModeChangeEventListener() = default;
    virtual void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) = 0;
};

// The prop setting view's mode, told to its widgets on every change. Scene-wide: dropped when
// the deck edit scene ends.
class PropSettingModeController {
public:
    static PropSettingModeController& Instance();
    // Clears the listeners and drops the instance.
    static void Destroy();

    void AddModeListener(IPropSettingModeChangeEventListener* listener);
    // Tells every listener in the order they came, also when the mode stays.
    void ChangeMode(PropSettingMode mode);
    bool isFavoriteButtonEnableMode() const { return CurrentMode == PropSettingMode::Equip; }

    PropSettingMode CurrentMode = PropSettingMode::Equip;

private:
    std::vector<IPropSettingModeChangeEventListener*> modeListener;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
