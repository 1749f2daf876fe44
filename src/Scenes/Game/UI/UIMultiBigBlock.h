/*
 * Declares a room-play panel with three digit displays but just one counter, so a size can run up
 * gradually while the explosion and chest counts have none behind them. Values enter through the
 * setters, and the frame step arrives in updateProc.
 */
#pragma once

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The big block's panel: its size counting toward the room's, its burst and chest counts shown
// as they come.
class UIMultiBigBlock : public UIBase {
public:
    void SetBigBlockSize(int bigBlockSize);
    void SetExplosionCount(int explosionCount);
    void SetChestCount(int chestCount);
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    using DigitsInt = Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt;

    engine::Ref<engine::Image> bigBlockBgImage;
    engine::Ref<engine::Image> bigBlockImage;
    engine::Ref<engine::Image> bigBlockSizeBaseImage;
    engine::Ref<engine::Image> chestBaseImage;
    engine::Ref<DigitsInt> sizeText;
    engine::Ref<DigitsInt> explosionText;
    engine::Ref<DigitsInt> chestText;
    // Paired with sizeText; explosionText and chestText have no counter to step or read from.
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt> countSizeNumber;
};

}  // namespace Zavel::Scenes::Game::UI
