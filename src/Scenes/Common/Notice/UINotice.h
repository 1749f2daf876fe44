#pragma once

#include <functional>
#include <string_view>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Notice {

// The slide-in banner of one notice: it stays for waitTime or until tapped,
// then slides out and reports that it is hidden again. It sits on the
// banner's background image, which receives the taps. Every notice kind
// shows the same background and icon, both from the downloaded content.
class UINotice : public engine::Component, public engine::PointerClickHandler {
public:
    enum class State { Hide = 0, Open = 1, Wait = 2, Close = 3 };

    // Set on the banner's template.
    float waitTime = 3.0f;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textMessage;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::Image> imageIcon;

    // Ignored unless the banner is hidden; callback runs once it is hidden again.
    void Open(std::string_view message, bool isSafeAreaInsetTop, std::function<void()> callback);
    State GetState() const { return state; }

    // A tap while the banner stays starts the slide-out on the next frame.
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    engine::Task Closing();
    // A clip the template lacks is skipped, so a banner without clips still closes.
    void PlayClip(std::string_view name);
    bool IsPlay() const;

    // The banner's own background, which takes the taps.
    engine::Ref<engine::Image> imageBase;
    bool isSafeAreaInsetTop = false;
    std::function<void()> closeCallback;
    State state = State::Hide;
};

}  // namespace Zavel::Scenes::Common::Notice
