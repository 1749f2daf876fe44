#include "Scenes/Common/Notice/NoticeManager.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"

namespace Zavel::Scenes::Common::Notice {
namespace {
constexpr auto BannerItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem::
    Scenes__Common__Notice__UITemplates__Notice;
}  // namespace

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
    using Zavel::Common::AssetBundle::AssetBundleLoader;
    // The banner comes with the downloaded content, so notices wait for the first download.
    const auto arrived = [] { return AssetBundleLoader::IsFileExist(BannerItem); };
    co_await engine::WaitUntil{arrived};
    const auto asset = AssetBundleLoader::Load<engine::ObjectTemplateAsset>(BannerItem);
    engine::SceneObject* banner =
        asset ? engine::Runtime::Current().Templates().Instantiate(asset->templatePath, &Owner())
              : nullptr;
    notice = banner ? banner->GetComponentInChildren<UINotice>(true) : nullptr;
    if (!notice) {
        // A bundle without a banner would end the app; the notices stay queued.
        engine::Log::Error("notice template has no UINotice");
        co_return;
    }
    isLoadedResources = true;
}

}  // namespace Zavel::Scenes::Common::Notice
