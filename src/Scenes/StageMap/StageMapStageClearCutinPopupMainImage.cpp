/*
 * Builds one slide of a cut-in and plays its entry and exit. Load gathers picture and text before
 * it places anything, and returns the slide inactive. The two Play methods activate it, raise a
 * flag and start a task that lowers the flag when done; the popup polls these flags to know when
 * to go on.
 */
#include "Scenes/StageMap/StageMapStageClearCutinPopupMainImage.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

StageMapStageClearCutinPopupMainImage* StageMapStageClearCutinPopupMainImage::Load(
    engine::SceneObject& layer, const std::string& stageMapId, const std::string& stageId,
    int slideNo) {
    using SlideIdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    // A missing picture is the normal end of the slides, so null here is an answer and not an
    // error.
    engine::SpritePtr picture =
        SlideIdLoader::LoadStageMapCutinImageAllowNotFound(stageMapId, stageId, slideNo);
    if (!picture) {
        return nullptr;
    }
    // The loader reports a missing text template; the slides end before it.
    const auto text =
        SlideIdLoader::LoadStageMapCutinTextEffectTemplate(stageMapId, stageId, slideNo);
    if (!text) {
        return nullptr;
    }
    auto* slide = PlacePartOrReport<StageMapStageClearCutinPopupMainImage>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageClearCutin__UITemplates__CutinMainImage,
        &layer);
    if (!slide) {
        return nullptr;
    }
    engine::SceneObject* made = &slide->Owner();
    if (slide->image) {
        slide->image->SetSprite(std::move(picture));
    }
    // The typed text is a separate template hung under textRoot, or under the slide itself when
    // there is no such root. If it brings no text component, textEffect stays null and the entry
    // ends after its clip.
    if (engine::SceneObject* typed = Common::InstantiateTemplate(text)) {
        typed->SetParent(slide->textRoot ? slide->textRoot.Get() : made, false);
        slide->textEffect = typed->GetComponent<StageMapStageClearCutinPopupText>();
    }
    if (slide->textEffect) {
        slide->textEffect->Initialize();
    }
    // Kept inactive until PlayInAndTextEffect, as the slide before it may still be on the layer.
    made->SetActive(false);
    return slide;
}

StageMapStageClearCutinPopupText* StageMapStageClearCutinPopupMainImage::TextEffect() const {
    return textEffect.Get();
}

void StageMapStageClearCutinPopupMainImage::PlayInAndTextEffect() {
    Owner().SetActive(true);
    // Raised before the task starts, so that a caller who asks right after this call already sees
    // the entry as running.
    isPlayInAndTextEffect = true;
    StartTask(doInAndText());
}

engine::Task StageMapStageClearCutinPopupMainImage::doInAndText() {
    // A missing clip skips the wait, and the text starts at once.
    if (playClip("In")) {
        const auto* clip = animationPlayer.Get();
        co_await engine::WaitWhile{[clip] { return clip->IsPlay(); }};
    }
    if (textEffect) {
        textEffect->Play();
        const auto* text = textEffect.Get();
        co_await engine::WaitWhile{[text] { return text->IsPlay(); }};
    }
    // Reached with or without a clip and a text, so the popup's wait ends in each case.
    isPlayInAndTextEffect = false;
}

// May be called every frame: it does nothing before the typing has begun or after it has ended.
void StageMapStageClearCutinPopupMainImage::SkipInAndTextEffect() {
    if (isPlayInAndTextEffect && textEffect && textEffect->IsPlay()) {
        textEffect->Skip();
    }
}

void StageMapStageClearCutinPopupMainImage::PlayOutEffect() {
    Owner().SetActive(true);
    isPlayOutEffect = true;
    StartTask(doOut());
}

engine::Task StageMapStageClearCutinPopupMainImage::doOut() {
    // Without an "Out" clip the flag falls with no wait, and the popup can remove the slide
    // straight away.
    if (playClip("Out")) {
        const auto* clip = animationPlayer.Get();
        co_await engine::WaitWhile{[clip] { return clip->IsPlay(); }};
    }
    isPlayOutEffect = false;
}

bool StageMapStageClearCutinPopupMainImage::playClip(const char* clip) {
    return PlayClipOrReport(animationPlayer.Get(), clip, "the cut-in slide");
}

// textEffect is not remapped, since Load sets it on the slide after placing it.
void StageMapStageClearCutinPopupMainImage::OnCloned(const engine::CloneMap& map) {
    image = map.Remap(image);
    textRoot = map.Remap(textRoot);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::StageMap
