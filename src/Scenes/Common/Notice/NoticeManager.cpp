#include "Scenes/Common/Notice/NoticeManager.h"

#include "Scenes/Common/Utility/DateUtility.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"

namespace Zavel::Scenes::Common::Notice {

void NoticeManager::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyObject)) {
        return;
    }
    isSafeAreaInsetTop = engine::Screen::SafeArea().y > 0;
}

void NoticeManager::OpenRequest(const NoticeData& request) {
    queue.OpenRequest(request);
    if (!openNoticeRoutine.IsRunning()) {
        openNoticeRoutine = StartTask(Run());
    }
}

engine::Task NoticeManager::Run() {
    if (!isLoadedResources) {
        co_await LoadResources();
        if (!isLoadedResources) {
            openNoticeRoutine = {};
            co_return;
        }
    }
    while (!queue.IsEmpty()) {
        co_await engine::WaitWhile{[this] { return queue.GetState() == State::Pause; }};
        // The server's clock: a device set wrong must not keep or drop a notice early.
        const auto next = queue.Next(Utility::DateUtility::Now());
        if (!next) {
            continue;  // every notice left had expired
        }
        bool closed = false;
        notice.Get()->Open(next->text, isSafeAreaInsetTop, [&closed] { closed = true; });
        co_await engine::WaitUntil{[&closed] { return closed; }};
        queue.Closed();
    }
    openNoticeRoutine = {};
}

engine::Task NoticeManager::LoadResources() {
    const auto& templates = engine::Runtime::Current().Templates();
    co_await engine::WaitUntil{[&templates] { return templates.Has(NoticeTemplate); }};
    engine::SceneObject* banner = templates.Instantiate(NoticeTemplate, &Owner());
    notice = banner ? banner->GetComponentInChildren<UINotice>(true) : nullptr;
    if (!notice) {
        // A template without a banner would end the app; the notices stay queued.
        engine::Log::Error("notice template has no UINotice");
        co_return;
    }
    isLoadedResources = true;
}

}  // namespace Zavel::Scenes::Common::Notice
