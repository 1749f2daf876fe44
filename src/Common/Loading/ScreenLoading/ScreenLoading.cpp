/*
 * Creates the screen for a scene change and times the normal one. Create picks a template,
 * FromTemplate instantiates it, records the pattern and calls Show, and for the normal screen Show
 * starts RevealAnimation. That task changes canDestroy, which the owner of the screen can read
 * through CanDestroy.
 */
#include "Common/Loading/ScreenLoading/ScreenLoading.h"

#include <stdexcept>
#include <string>
#include "Common/Loading/ScreenLoading/Tips.h"

#include "Common/Resource/ResourceLoader.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Loading::ScreenLoading {

ScreenLoading* ScreenLoading::Create(const std::optional<ScreenLoadingParameter>& param) {
    ScreenLoadingParameter normal;
    const ScreenLoadingParameter& p = param ? *param : normal;
    switch (p.ScreenLoadingPattern()) {
        case Pattern::Normal:
            return FromTemplate(NormalTemplate, Pattern::Normal);
        case Pattern::Tips:
            if (p.GetTipsData()) {
                ScreenLoading* screen = FromTemplate(TipsTemplate, Pattern::Tips);
                // The screen has already been shown by now; Init only fills in its tip.
                if (auto* tips = screen->Owner().GetComponent<Tips>()) {
                    tips->Init(*p.GetTipsData());
                }
                return screen;
            }
            return FromTemplate(NormalTemplate, Pattern::Normal);
        case Pattern::None:
            break;
    }
    // None, and any value outside the enum: nothing is shown.
    return engine::SceneObject::Create("NoneScreenLoading")->AddComponent<ScreenLoading>();
}

ScreenLoading* ScreenLoading::FromTemplate(const char* path, Pattern pattern) {
    auto* screen = Resource::ResourceLoader::LoadInstantiateInBuildTemplate<ScreenLoading>(path);
    if (!screen) {
        throw std::logic_error(std::string("the loading screen template has no ScreenLoading: ") +
                               path);
    }
    // Must come before Show, which branches on the pattern; the member starts as None.
    screen->pattern = pattern;
    screen->Show();
    return screen;
}

void ScreenLoading::Show() {
    if (pattern != Pattern::Normal) {
        Owner().SetActive(true);
        return;
    }
    engine::SceneObject* background = bgImageTransform.Get();
    if (!background) {
        Owner().SetActive(false);
        return;
    }
    // As the last sibling the background covers the animation until the delay is over.
    background->SetAsLastSibling();
    StartTask(RevealAnimation());
}

// A change that ends at 0.3 s finds canDestroy still true. One that ends at 0.5 s finds it false
// until about 1.6 s, which is 0.4 + 1.2.
engine::Task ScreenLoading::RevealAnimation() {
    co_await engine::WaitSeconds{NormalLoadingDelayTime};
    if (engine::SceneObject* background = bgImageTransform.Get()) {
        background->SetAsFirstSibling();
    }
    canDestroy = false;
    co_await engine::WaitSeconds{NormalLoadingShowTime};
    canDestroy = true;
}

}  // namespace Zavel::Common::Loading::ScreenLoading
