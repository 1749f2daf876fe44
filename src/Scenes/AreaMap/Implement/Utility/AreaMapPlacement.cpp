/*
 * Shared steps for laying out and opening the map's objects: load bookkeeping, placement under a
 * layer, scrolling and the opening dialog. The two tasks can be awaited in sequence, as a missing
 * scroller or object ends the scroll at once and the dialog's task ends with OK.
 */
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::AreaMap {

std::function<void()> HoldUntilLoaded(Zavel::Common::Utility::LoadChecker* checker,
                                      std::function<void()> onLoadFinish) {
    // The hold is taken during this call, not when the returned action runs, so the checker counts
    // it before the caller starts loading.
    if (checker) {
        checker->LoadStart();
    }
    // Run this action once per hold: it keeps no record of having run, and a second run would end
    // a load it did not start. The checker is held by plain pointer and must outlive the action.
    // The callback comes first, so its work is done before the checker can report completion.
    return [checker, onLoadFinish = std::move(onLoadFinish)] {
        if (onLoadFinish) {
            onLoadFinish();
        }
        if (checker) {
            checker->LoadFinish();
        }
    };
}

engine::SceneObject* PlaceUnderLayer(const engine::Ref<engine::SceneObject>& layer,
                                     const std::shared_ptr<engine::ObjectTemplateAsset>& asset) {
    engine::SceneObject* made = Common::InstantiateTemplate(asset);
    if (!made) {
        return nullptr;
    }
    // The object already exists at this point, so it has to be destroyed when its layer has gone;
    // otherwise it would be left without a parent.
    if (!layer) {
        engine::SceneObject::Destroy(made);
        return nullptr;
    }
    made->SetParent(layer.Get(), false);
    return made;
}

// The references are taken by value because a coroutine keeps its parameters across the wait,
// while a caller's temporary would be gone.
engine::Task ScrollToObject(engine::Ref<AreaMapScroll> scroller,
                            engine::Ref<engine::SceneObject> object, float duration) {
    if (!scroller || !object) {
        co_return;
    }
    // The target is read once, before the scroll; depth is dropped, so (300, -120, 5) scrolls to
    // (300, -120).
    const engine::Vec3 at = object->GetTransform().LocalPosition();
    co_await scroller->ScrollTo({at.x, at.y}, duration);
}

// Both strings are used before the wait and not after it, so they need to last only until the
// dialog is up.
engine::Task PlayOpenDialog(const std::string& currentCharaCardId, const std::string& nameMsgId) {
    using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    Common::Voice::VoiceManager::Instance().PlayVoice(currentCharaCardId,
                                                      CharaCardVoiceType::buildopen);
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::SoundCueName::zvl_se_menu_buildopen_dialog);
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    // The name is itself a message id: its text is looked up first and then put into the dialog's
    // sentence.
    const std::string body = engine::Format(master.GetMessageMasterText("G_area_open_0002"),
                                            master.GetMessageMasterText(nameMsgId));
    // Set to true before the dialog exists, so an early OK is not overwritten. The button's
    // callback shares ownership, so a press stays valid even if the waiting task has been
    // destroyed.
    auto waiting = std::make_shared<bool>(true);
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(body.c_str(),
                                                        [waiting] { *waiting = false; });
    // The frame keeps `waiting` alive; the wait's condition holds a plain pointer to it.
    const bool* open = waiting.get();
    co_await engine::WaitWhile{[open] { return *open; }};
}

}  // namespace Zavel::Scenes::AreaMap
