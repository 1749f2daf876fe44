#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Scenes/LoginBonus/LoginBonusPopupBase.h"
#include "engine/core/math.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::LoginBonus {

class UINormalLoginBonusItem;

// The normal login bonus: a sheet of twelve days in four columns and three rows, the days
// before today stamped, today's stamped with the player's card voice, then a rainbow.
class NormalLoginBonusPopup : public LoginBonusPopupBase {
public:
    using CharaCardVoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    static constexpr std::int32_t StampCount = 12;
    static constexpr std::int32_t Columns = 4;
    static constexpr const char* RainbowClip = "Rainbow";

    static void Open(const std::string& currentCharaCardId, const LoginBonusData& loginBonusData,
                     std::int32_t continuousLoginDays, std::function<void()> closeCallback);
    // A run that is a multiple of three greets the run, an absence of ten days or more (told as
    // minus its days) greets the return, anything else is a plain greeting.
    static CharaCardVoiceType GetLoginVoiceType(std::int32_t continuousLoginDays);

    // The days, from 1, once laid out.
    const std::vector<engine::Ref<UINormalLoginBonusItem>>& Days() const { return days; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> periodText;
    engine::Ref<UINormalLoginBonusItem> loginBonusItem;
    engine::Vec2 spacingListItem{0, 0};
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::SceneObject> animationParts1;
    engine::Ref<engine::SceneObject> animationParts2;
    engine::Ref<engine::Image> animationMyFuboImage;

protected:
    bool setUp() override;
    void playOpening() override;
    engine::Task afterStamp() override;
    void unloadSounds() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    CharaCardVoiceType voiceType = CharaCardVoiceType::login_normal;
    std::vector<engine::Ref<UINormalLoginBonusItem>> days;
};

}  // namespace Zavel::Scenes::LoginBonus
