/*
 * Opens a prop's detail popup, from the lock through loading to closing. Create takes the lock and
 * loads the template, initWith fills the instance and asks for the picture, and waitAndShow wraps
 * the finished contents in a popup. OnClose gives the lock back and destroys whatever has been
 * built by then. After the lock is taken, each way out has to release it, or later detail popups
 * are refused.
 */
#include "Scenes/Common/Prop/PropDetailPopup.h"

#include <utility>

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Prop/PropDetailViews.h"
#include "engine/core/runtime.h"

namespace Zavel::Scenes::Common::Prop {

using Zavel::Common::ExclusiveControl::ExclusiveControlManager;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

void PropDetailPopup::Create(const PropDetailData& data, bool withSE) {
    // Taken before the template is requested, so a second tap while it is still loading is refused
    // too.
    if (!ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup)) {
        return;
    }
    // The callback keeps its own copy of `data`, since it may run after the caller's has gone.
    ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__Prop__UITemplates__DetailProp),
        nullptr, [data, withSE](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* instance = InstantiateTemplate(asset);
            auto* popup = instance ? instance->GetComponent<PropDetailPopup>() : nullptr;
            // Covers both a template that gave no instance and one without the popup component;
            // the latter leaves an instance to destroy.
            if (!popup) {
                if (instance) {
                    engine::SceneObject::Destroy(instance);
                }
                ExclusiveControlManager::ReleaseLock(
                    ExclusiveControlManager::ControlGroup::DetailPopup);
                return;
            }
            popup->initWith(data, withSE);
        });
}

void PropDetailPopup::initWith(const PropDetailData& data, bool withSE) {
    initChecker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
    isPlaySEOnPopup = withSE;
    if (withSE) {
        const InBuildSoundCueName cue[] = {InBuildSoundCueName::zvl_se_common_tap_001};
        // The in-build sheet loads within the call; the checker only has to outlive it.
        SoundManager::Instance()->LoadCueSheets(cue, {}, nullptr);
    }
    // Counted by hand and matched by the LoadFinish in the picture's callback below. Without it
    // waitAndShow would find nothing pending and show the popup before its picture.
    initChecker->LoadStart();
    // The template named here must carry a UIPropImage on its root, as buildImage provides.
    auto* picture = engine::Runtime::Current()
                        .Templates()
                        .Instantiate(propImageTemplate, imageArea.Get())
                        ->GetComponent<UIPropImage>();

    // A prop without rank data shows the values of a default LevelData. The reference keeps that
    // temporary alive to the end of the method.
    const auto& rank =
        data.rankData.value_or(Zavel::Common::Network::Http::Protocol::Data::LevelData{});
    rankNumText->SetTextFormat("{0}", rank.current);
    PropDetailViews::Current().RedrawDesignatedInfo(*designatedInfo, data);
    nameText->SetTextFromMessageMasterId(data.nameMsgId);
    rankLabel->SetTextFromMessageMasterId("G_common_fixed_text_rank_en");
    mainSkillLabel->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0015");
    subSkillLabel->SetTextFromMessageMasterId("G_deckEdit_sort_btn_0016");
    engine::Ref<PropDetailPopup> self = this;
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->OnClose();
        }
    });
    PropDetailViews::Current().RedrawSkillInfo(*skillInfo, data);
    // Turns a percentage into the gauge's 0 to 1 range: 45 becomes 0.45. Without exp data the
    // gauge is empty.
    skillExpGauge->SetFillAmount(
        static_cast<float>(data.expData ? data.expData->percentageToNext : 0) / 100.0f);
    // Shown only at the highest rank, such as 5 of 5.
    skillMaxIcon->Owner().SetActive(rank.current == rank.max);
    mainSkillDesc->SetText(data.mainSkill ? data.mainSkill->descriptionText : "");
    subSkillDesc->SetText(data.subSkill ? data.subSkill->descriptionText : "");
    // The sprites may arrive after the popup was closed, so `self` is tested before the checker is
    // touched.
    picture->Redraw(data, [self] {
        if (self && self->initChecker) {
            self->initChecker->LoadFinish();
        }
    });
    StartTask(waitAndShow());
}

// popupImpl stays null until the wait is over, which is how OnClose tells a popup still loading
// from one on show. The sound plays here rather than in initWith, so that it coincides with the
// popup appearing.
engine::Task PropDetailPopup::waitAndShow() {
    co_await initChecker->AllLoadWait();
    popupImpl = Popup::ContentsWrapPopup::Create(Owner(), true);
    if (isPlaySEOnPopup) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    }
}

// Once wrapped, the wrapper is what has to go; before that there is only this component's own
// object. The lock is released first, while this object is still untouched by Destroy.
void PropDetailPopup::OnClose() {
    ExclusiveControlManager::ReleaseLock(ExclusiveControlManager::ControlGroup::DetailPopup);
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    } else {
        engine::SceneObject::Destroy(&Owner());
    }
}

// popupImpl is not remapped because it is set only at run time, by waitAndShow.
void PropDetailPopup::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    nameText = map.Remap(nameText);
    rankLabel = map.Remap(rankLabel);
    rankNumText = map.Remap(rankNumText);
    mainSkillLabel = map.Remap(mainSkillLabel);
    subSkillLabel = map.Remap(subSkillLabel);
    mainSkillDesc = map.Remap(mainSkillDesc);
    subSkillDesc = map.Remap(subSkillDesc);
    skillExpGauge = map.Remap(skillExpGauge);
    skillMaxIcon = map.Remap(skillMaxIcon);
    skillInfo = map.Remap(skillInfo);
    designatedInfo = map.Remap(designatedInfo);
    closeButton = map.Remap(closeButton);
    imageArea = map.Remap(imageArea);
}

}  // namespace Zavel::Scenes::Common::Prop
