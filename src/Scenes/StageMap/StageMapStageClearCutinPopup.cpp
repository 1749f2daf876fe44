/*
 * Runs a cut-in from its first slide to the touch that closes it. Play builds the popup and makes
 * sure that slide 1 exists before it changes anything on the map, then starts the music and the
 * doPlay task. That task shows the slides in turn and hears of touches through isSkipEffect; when
 * the next slide is missing it fixes maxSlideNo and places the buttons. From then on page swaps
 * slides on request. Main slide, thumbnails and buttons all follow nowSlideNo, so a change of
 * slide has to move them together.
 */
#include "Scenes/StageMap/StageMapStageClearCutinPopup.h"

#include <utility>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/StageMap/StageMapClearEffectBgm.h"
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupMainImage.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupParts.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

namespace {

using CutinItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

}  // namespace

StageMapStageClearCutinPopup* StageMapStageClearCutinPopup::Play(const Response& response,
                                                                 const std::string& stageId,
                                                                 std::function<void()> onClose,
                                                                 StageMapClearEffectHost host) {
    // onClose is not moved here, because the path for a stage without slides still has to hand it
    // on.
    auto* popup = InstantiatePopupOrClose<StageMapStageClearCutinPopup>(
        CutinItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinPopup, "cut-in", onClose);
    if (!popup) {
        return nullptr;
    }
    // Slide 1 is loaded before music, view mode and background are touched, so a stage without a
    // cut-in leaves nothing to undo.
    StageMapStageClearCutinPopupMainImage* first =
        popup->layerMainImage ? StageMapStageClearCutinPopupMainImage::Load(
                                    *popup->layerMainImage, response.stageMapId, stageId, 1)
                              : nullptr;
    if (!first) {
        // The stage simply has no cut-in.
        DestroyThenClose(popup->Owner(), std::move(onClose));
        return nullptr;
    }
    popup->stageMapId = response.stageMapId;
    popup->stageId = stageId;
    // An absent list is passed as a null pointer, a present one by address.
    popup->explanations = StageMapClearExplanationPopup::EntriesOf(
        response.clearEffectExplanationDataList ? &*response.clearEffectExplanationDataList
                                                : nullptr,
        response.stageMapId, stageId);
    popup->onCloseCallback = std::move(onClose);
    // The parameter is spent after this move: later steps must go through popup->host.
    popup->host = std::move(host);
    popup->mainImage = first;
    engine::Ref<StageMapStageClearCutinPopup> self(popup);
    if (popup->touchArea) {
        popup->touchArea->SetClickAction([self](const auto&) {
            if (self) {
                self->isSkipEffect = true;
            }
        });
    }
    popup->StartTask(PlayClearEffectBgm(ClearEffectBgm(
        response, stageId,
        Zavel::Common::Master::Data::StagemapStageClearEffectSoundMaster::EffectType::cutin)));
    popup->host.ChangeViewMode(true);
    popup->host.BackgroundToGrayscale();
    if (auto* background = PlacePartOrReport<StageMapStageClearCutinPopupBackground>(
            CutinItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinBG,
            popup->layerBackground.Get())) {
        background->Initialize(response.stageMapId);
    }
    // Started last, since doPlay reads the ids, the layers and mainImage from the popup.
    popup->StartTask(popup->doPlay());
    return popup;
}

StageMapStageClearCutinPopupMainImage* StageMapStageClearCutinPopup::MainImage() const {
    return mainImage.Get();
}

StageMapStageClearCutinPopupUI* StageMapStageClearCutinPopup::UI() const {
    return ui.Get();
}

// Each turn of the loop plays one slide to the end of its text, then either ends the show or hands
// over to the next. With slides 1 to 3, the load of slide 4 gives null, maxSlideNo becomes 3, and
// slide 3 stays up under the buttons.
engine::Task StageMapStageClearCutinPopup::doPlay() {
    subImage = PlacePartOrReport<StageMapStageClearCutinPopupSubImage>(
        CutinItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinSubAll,
        layerSubImage.Get());
    if (subImage) {
        subImage->Initialize(stageMapId, stageId);
        subImage->PlayOut(nowSlideNo);
    }
    while (mainImage) {
        // Cleared for each slide, so that a touch during the last slide's exit does not hurry this
        // one.
        isSkipEffect = false;
        mainImage->PlayInAndTextEffect();
        while (mainImage && mainImage->IsPlayInAndTextEffect()) {
            // The flag stays set until the slide is done. A touch during the entry clip, when
            // there is no typing to skip yet, therefore takes effect as soon as the text starts.
            if (isSkipEffect) {
                mainImage->SkipInAndTextEffect();
            }
            co_await engine::NextFrame{};
        }
        // The next slide is built while the current one is still up; Load leaves it hidden, so the
        // two do not show together.
        StageMapStageClearCutinPopupMainImage* next =
            layerMainImage ? StageMapStageClearCutinPopupMainImage::Load(
                                 *layerMainImage, stageMapId, stageId, nowSlideNo + 1)
                           : nullptr;
        if (!next) {
            maxSlideNo = nowSlideNo;
            showButtons();
            co_return;
        }
        // Done before nowSlideNo moves on: going from slide 2 to 3 plays "In" on thumbnail 2 and
        // "Out" on thumbnail 3.
        if (subImage) {
            subImage->PlayIn(nowSlideNo);
            subImage->PlayOut(nowSlideNo + 1);
        }
        ++nowSlideNo;
        if (mainImage) {
            mainImage->PlayOutEffect();
            const auto* leaving = mainImage.Get();
            // The old slide may be destroyed only once its exit has ended, or the clip would be
            // cut off.
            co_await engine::WaitWhile{[leaving] { return leaving->IsPlayOutEffect(); }};
            engine::SceneObject::Destroy(&mainImage->Owner());
        }
        mainImage = next;
    }
}

void StageMapStageClearCutinPopup::showButtons() {
    ui = PlacePartOrReport<StageMapStageClearCutinPopupUI>(
        CutinItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinUI, layerUI.Get());
    if (!ui) {
        // Without its buttons a touch anywhere closes, so that the wait on it ends.
        engine::Ref<StageMapStageClearCutinPopup> self(this);
        if (touchArea) {
            touchArea->SetClickAction([self](const auto&) {
                if (self) {
                    self->close();
                }
            });
        }
        return;
    }
    engine::Ref<StageMapStageClearCutinPopup> self(this);
    // The last slide is up at this point, so there is nothing after it; a cut-in of one slide gets
    // neither paging button.
    ui->SetNextButtonEnable(false);
    ui->SetPrevButtonEnable(nowSlideNo > 1);
    ui->Initialize(
        [self] {
            if (self) {
                self->close();
            }
        },
        [self] {
            if (self) {
                self->page(-1);
            }
        },
        [self] {
            if (self) {
                self->page(1);
            }
        });
    // Must follow Initialize, which hides the explanation button. The entries are moved out, as
    // this runs once, at the end of doPlay.
    StageMapClearExplanationPopup::SetUpButton(ui->explanationButton.Get(),
                                               std::move(explanations));
}

void StageMapStageClearCutinPopup::page(int step) {
    const int to = nowSlideNo + step;
    // With 3 slides, a step of 1 from slide 3 gives 4 and returns before anything has changed.
    // While maxSlideNo is still 0, every target is refused.
    if (to < 1 || to > maxSlideNo || !layerMainImage) {
        return;
    }
    if (subImage) {
        subImage->PlayIn(nowSlideNo);
        subImage->PlayOut(to);
    }
    // Set before the buttons are updated, because both conditions read the new number.
    nowSlideNo = to;
    if (ui) {
        ui->SetPrevButtonEnable(nowSlideNo > 1);
        ui->SetNextButtonEnable(nowSlideNo < maxSlideNo);
    }
    if (mainImage) {
        engine::SceneObject::Destroy(&mainImage->Owner());
    }
    // Load can return null; the layer then stays empty, and a later page call can still bring up
    // another slide.
    mainImage =
        StageMapStageClearCutinPopupMainImage::Load(*layerMainImage, stageMapId, stageId, to);
    if (mainImage) {
        mainImage->PlayInAndTextEffect();
    }
}

// Reached from the touch area of the buttons, or from the popup's own one when the buttons could
// not be placed.
void StageMapStageClearCutinPopup::close() {
    // Both fades run on the map's background, which outlives the popup.
    host.BackgroundToNormal();
    CloseClearEffect(Owner(), host, std::move(onCloseCallback));
}

// Points the template references at the clone's own objects; a template field added to the class
// needs its line here too. mainImage, subImage and ui are left out because they are filled in
// while the popup plays.
void StageMapStageClearCutinPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    touchArea = map.Remap(touchArea);
    layerBackground = map.Remap(layerBackground);
    layerSubImage = map.Remap(layerSubImage);
    layerMainImage = map.Remap(layerMainImage);
    layerUI = map.Remap(layerUI);
}

}  // namespace Zavel::Scenes::StageMap
