/*
 * Makes the replay bar from its template, writes its title and wires its finish button. Create
 * hands a made frame to Initialize, and from then on the button drives it: a press runs the
 * caller's return action and then destroys the frame's object.
 */
#include "Scenes/StageMap/StageMapReplayFrame.h"

#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::StageMap {

StageMapReplayFrame* StageMapReplayFrame::Create(engine::SceneObject* layer,
                                                 const std::string& titleTextMsgId,
                                                 std::function<void()> returnCallback) {
    auto* frame = PlacePartOrReport<StageMapReplayFrame>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__ReplayMode__UITemplates__ReplayMode,
        layer);
    if (frame) {
        frame->Initialize(titleTextMsgId, std::move(returnCallback));
    }
    return frame;
}

void StageMapReplayFrame::Initialize(const std::string& titleTextMsgId,
                                     std::function<void()> returnCallback) {
    if (titleText) {
        const auto& messages = Zavel::Common::Master::MasterManager::Instance();
        // The title message is a pattern that takes the text of the caller's message id as its
        // argument.
        titleText->SetText(engine::Format(messages.GetMessageMasterText("G_stageMap_replay_title"),
                                          messages.GetMessageMasterText(titleTextMsgId)));
    }
    // A template without the button still shows the title; the return action is then dropped.
    if (!finishButton) {
        return;
    }
    engine::Ref<StageMapReplayFrame> self(this);
    finishButton->SetOnClickAction([self, back = std::move(returnCallback)] {
        if (!self) {
            return;
        }
        if (back) {
            back();
        }
        // Tested a second time, since the return action may itself have destroyed the frame.
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
}

void StageMapReplayFrame::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    finishButton = map.Remap(finishButton);
}

}  // namespace Zavel::Scenes::StageMap
