/*
 * Holds the pieces around a cut-in's main slide: the background pictures, the thumbnail row and
 * the buttons. The popup calls each Initialize once the piece is placed; after that it moves
 * thumbnails by slide number and switches the paging buttons. Slides and pictures count from 1
 * while the template's lists count from 0, so the code here converts between the two. Empty
 * template slots are tolerated throughout.
 */
#include "Scenes/StageMap/StageMapStageClearCutinPopupParts.h"

#include <cstddef>

#include "Common/Error/ServerLog.h"
#include "Common/Extensions/CollectionExtensions.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

namespace {
using CutinIdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;

// Entries are replaced in place, so slot numbers stay the same in the clone.
template <class T>
void RemapAll(std::vector<engine::Ref<T>>& list, const engine::CloneMap& map) {
    for (auto& entry : list) {
        entry = map.Remap(entry);
    }
}

// Hides the button's whole object instead of greying it out.
void ShowButton(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button, bool isShown) {
    if (button) {
        button->Owner().SetActive(isShown);
    }
}
}  // namespace

void StageMapStageClearCutinPopupBackground::Initialize(const std::string& stageMapId) {
    std::vector<engine::SpritePtr> pictures;
    // Pictures are asked for by number from 1 until one is missing, so a gap ends the search:
    // without picture 3, picture 4 is not looked for.
    while (engine::SpritePtr picture = CutinIdLoader::LoadStageMapCutinEffectBackGroundImage(
               stageMapId, static_cast<int>(pictures.size()) + 1)) {
        pictures.push_back(std::move(picture));
    }
    // Too few pictures is reported, and the slots left over are hidden. With 5 slots and 3
    // pictures, slots 3 and 4 go dark.
    if (pictures.size() < imageList.size()) {
        using Zavel::Common::Error::ServerLog;
        ServerLog::SendError(ServerLog::Request::Tag::StageMapClearCutinBackGroundImageCountShort,
                             "stagemapId=[" + stageMapId + "]",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        for (std::size_t slot = pictures.size(); slot < imageList.size(); ++slot) {
            if (imageList[slot]) {
                imageList[slot]->SetEnabled(false);
                imageList[slot]->Owner().SetActive(false);
            }
        }
    }
    // Shuffled after the count is settled, so chance decides which picture goes where, not which
    // slots are hidden.
    Zavel::Common::Extensions::Shuffle(pictures);
    // Bounded by both lists: with 7 pictures for 5 slots, two stay unused, and which two depends
    // on the shuffle. No loaded picture is placed twice.
    for (std::size_t slot = 0; slot < imageList.size() && slot < pictures.size(); ++slot) {
        if (imageList[slot]) {
            imageList[slot]->SetSprite(pictures[slot]);
        }
    }
}

void StageMapStageClearCutinPopupBackground::OnCloned(const engine::CloneMap& map) {
    RemapAll(imageList, map);
}

void StageMapStageClearCutinPopupSubImage::Initialize(const std::string& stageMapId,
                                                      const std::string& stageId) {
    // Slot 0 takes the picture of slide 1, and so on. Unlike the background's search this does not
    // stop at a gap: a slot without a picture is hidden and the next is still tried.
    for (std::size_t slot = 0; slot < imageList.size(); ++slot) {
        if (!imageList[slot]) {
            continue;
        }
        engine::SpritePtr picture = CutinIdLoader::LoadStageMapCutinImageAllowNotFound(
            stageMapId, stageId, static_cast<int>(slot) + 1);
        if (picture) {
            imageList[slot]->SetSprite(std::move(picture));
        } else {
            imageList[slot]->Owner().SetActive(false);
        }
    }
}

void StageMapStageClearCutinPopupSubImage::PlayIn(int slideNo) {
    play(slideNo, "In");
}

void StageMapStageClearCutinPopupSubImage::PlayOut(int slideNo) {
    play(slideNo, "Out");
}

void StageMapStageClearCutinPopupSubImage::play(int slideNo, const char* clip) {
    // More slides than slots: the later ones have no thumbnail to move.
    const auto slot = static_cast<std::size_t>(slideNo - 1);
    // The range is tested before the list is indexed. Slide 1 is slot 0; with 5 slots, slide 6
    // gives slot 5 and is ignored. A slide number of 0 would wrap to a huge slot, but the first
    // test already turns it away. A thumbnail whose player lacks the clip simply stays as it is.
    if (slideNo < 1 || slot >= animationList.size() || !animationList[slot] ||
        !animationList[slot]->HasClip(clip)) {
        return;
    }
    animationList[slot]->Play(clip);
}

void StageMapStageClearCutinPopupSubImage::OnCloned(const engine::CloneMap& map) {
    RemapAll(imageList, map);
    RemapAll(animationList, map);
}

void StageMapStageClearCutinPopupUI::Initialize(std::function<void()> okCallback,
                                                std::function<void()> prevCallback,
                                                std::function<void()> nextCallback) {
    if (closeTouchArea) {
        // Wrapped because the touch area passes an argument that the callback does not take. It is
        // called without a test, so okCallback must not be empty.
        closeTouchArea->SetClickAction([ok = std::move(okCallback)](const auto&) { ok(); });
    }
    if (prevButton) {
        prevButton->SetOnClickAction(std::move(prevCallback));
    }
    if (nextButton) {
        nextButton->SetOnClickAction(std::move(nextCallback));
    }
    // The popup shows it when the stage has characters to look up.
    ShowButton(explanationButton, false);
}

void StageMapStageClearCutinPopupUI::SetNextButtonEnable(bool isEnable) {
    ShowButton(nextButton, isEnable);
}

void StageMapStageClearCutinPopupUI::SetPrevButtonEnable(bool isEnable) {
    ShowButton(prevButton, isEnable);
}

// All four references come from the template; one left out would not be pointed at the clone's own
// button.
void StageMapStageClearCutinPopupUI::OnCloned(const engine::CloneMap& map) {
    closeTouchArea = map.Remap(closeTouchArea);
    prevButton = map.Remap(prevButton);
    nextButton = map.Remap(nextButton);
    explanationButton = map.Remap(explanationButton);
}

}  // namespace Zavel::Scenes::StageMap
