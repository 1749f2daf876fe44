#include "Scenes/Ranking/UI/RankingRowPictures.h"

#include <memory>
#include <utility>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

namespace {
// The mascot's clip on a ranking row, taken as its default clip.
constexpr const char* kRowMascotClip = "jump";
}  // namespace

void LoadRowPicture(engine::Image& image, const std::string& path,
                    Zavel::Common::Utility::LoadChecker& checker) {
    engine::Ref<engine::Image> target = &image;
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        path, &checker, [target](std::shared_ptr<const engine::Sprite> sprite) {
            if (!target || !sprite) {
                return;
            }
            target->SetSprite(std::move(sprite));
            target->SetEnabled(true);
        });
}

void LoadRowMascot(engine::Image& holder, const std::string& fuboIconId,
                   Zavel::Common::Utility::LoadChecker& checker) {
    if (fuboIconId.empty()) {
        return;
    }
    using Factory = Zavel::Scenes::Common::Fubo::FuboAnimationFactory;
    engine::Ref<engine::Image> target = &holder;
    Factory::LoadFuboAnimationDefaultTemplate(
        fuboIconId, std::string(kRowMascotClip), checker,
        [target](std::shared_ptr<Factory::FuboData> made) {
            if (!made || !made->fuboObject) {
                return;
            }
            if (!target) {
                engine::SceneObject::Destroy(made->fuboObject.Get());
                return;
            }
            made->fuboObject->SetParent(&target->Owner(), false);
            // A clip that did not arrive leaves the mascot standing still.
            constexpr auto clip = Zavel::Common::Animation::AnimationPlayer::DefaultClipName;
            if (made->animationPlayer && made->animationPlayer->HasClip(clip)) {
                made->animationPlayer->Play(clip);
            }
        });
}

}  // namespace Zavel::Scenes::Ranking::UI
