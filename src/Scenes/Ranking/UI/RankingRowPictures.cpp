#include "Scenes/Ranking/UI/RankingRowPictures.h"

#include <memory>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

namespace {
// The mascot's clip on a ranking row, taken as its default clip.
constexpr const char* kRowMascotClip = "jump";
}  // namespace

void LoadRowPicture(engine::Image& image, const std::string& path,
                    Zavel::Common::Utility::LoadChecker& checker) {
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        path, &checker, Zavel::Scenes::Common::ShowSpriteOnArrival(&image));
}

void LoadRowMascot(engine::Image& holder, const std::string& fuboIconId,
                   Zavel::Common::Utility::LoadChecker& checker) {
    if (fuboIconId.empty()) {
        return;
    }
    using Factory = Zavel::Scenes::Common::Fubo::FuboAnimationFactory;
    engine::Ref<engine::Image> target = &holder;
    // A clip that did not arrive leaves the mascot standing still.
    Factory::LoadFuboAnimationDefaultTemplate(
        fuboIconId, std::string(kRowMascotClip), checker,
        [target](std::shared_ptr<Factory::FuboData> made) {
            if (Factory::PlaceUnder(made, target ? &target->Owner() : nullptr)) {
                Factory::PlayDefaultClip(*made);
            }
        });
}

}  // namespace Zavel::Scenes::Ranking::UI
