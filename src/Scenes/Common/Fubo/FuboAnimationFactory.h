#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Fubo {

// Builds the small mascot figures: the template of an id, optionally wearing a chara card's
// block picture and with one clip as its default, delivered once everything has arrived.
class FuboAnimationFactory {
public:
    static constexpr const char* DefaultTemplateId = "default";
    enum class FuboTemplateType { defaultTemplate = 0 };

    struct FuboData {
        // Not yet placed under any parent.
        engine::Ref<engine::SceneObject> fuboObject;
        // The image of the direct child named "fubo": the body.
        engine::Ref<engine::Image> fuboImage;
        engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    };
    using Callback = std::function<void(std::shared_ptr<FuboData>)>;
    using LoadChecker = Zavel::Common::Utility::LoadChecker;

    // `loadChecker` (required) stays busy until after `callback` (required), which gets null
    // when the template is missing.
    static void LoadFuboAnimation(const std::string& templateId,
                                  const std::optional<std::string>& charaCardId,
                                  const std::optional<std::string>& fuboAnimationId,
                                  LoadChecker& loadChecker, Callback callback);
    static void LoadFuboAnimationDefaultTemplate(const std::optional<std::string>& charaCardId,
                                                 const std::optional<std::string>& fuboAnimationId,
                                                 LoadChecker& loadChecker, Callback callback);
    // Puts a delivered figure under `holder`, or destroys it when the holder has gone
    // meanwhile; true when placed, false too for no figure.
    static bool PlaceUnder(const std::shared_ptr<FuboData>& made, engine::SceneObject* holder);
    // Plays the clip the figure was built with; false when it has none, its clip not arrived.
    static bool PlayDefaultClip(const FuboData& made);
    // A clip by id; null when it is missing or unreadable.
    static void LoadFuboAnimationClip(const std::string& fuboAnimationId, LoadChecker& loadChecker,
                                      std::function<void(engine::ClipPtr)> callback);
};

}  // namespace Zavel::Scenes::Common::Fubo
