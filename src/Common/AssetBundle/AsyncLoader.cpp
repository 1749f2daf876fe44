#include "Common/AssetBundle/AsyncLoader.h"

#include <algorithm>
#include <vector>

#include "Common/AssetBundle/AssetBundleRoute.h"
#include "Common/AssetBundle/implement/ListedBundle.h"
#include "Common/AssetBundle/implement/TakenBundles.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::AssetBundle {

namespace {

constexpr const char* ObjectName = "AssetBundleAsyncLoader";

}  // namespace

engine::SceneObject& AsyncLoader::Instance() {
    static engine::Ref<engine::SceneObject> root;
    if (!root) {
        engine::SceneObject* created = engine::SceneObject::Create(ObjectName);
        created->KeepAcrossScenes();
        root = created;
    }
    return *root;
}

void AsyncLoader::LoadAsync(std::string path, Utility::LoadChecker* checker,
                            AssetBundleLoader::ErasedTaker take,
                            AssetBundleLoader::ErasedCallback callback, bool isAllowNotFound) {
    engine::SceneObject* child = engine::SceneObject::Create(ObjectName, &Instance());
    auto* loader = child->AddComponent<AsyncLoader>();
    loader->path = std::move(path);
    if (checker) {
        loader->loadChecker = checker->Watched();
    }
    loader->take = std::move(take);
    loader->callback = std::move(callback);
    loader->isAllowNotFound = isAllowNotFound;
    loader->StartTask(loader->DoLoadAsync());
}

engine::Task AsyncLoader::DoLoadAsync() {
    std::shared_ptr<const void> result;
    bool isFirstestLoad = true;
    if (Utility::LoadChecker* checker = loadChecker.Get()) {
        checker->LoadStart();
    }
    if (AssetBundleRoute::IsInBuild(path)) {
        if (engine::AssetBundle* bundle = AssetBundleLoader::InBuildBundle()) {
            result = take(*bundle, AssetBundleLoader::InBuildAssetName(path));
        }
    } else {
        const std::string downloadPath = AssetBundleRoute::DownloadPath(path);
        const auto listed = implement::ListedBundle::Find(AssetBundleLoader::Index(), downloadPath);
        using Status = implement::ListedBundle::Status;
        if (listed.status == Status::NotListed) {
            if (!isAllowNotFound) {
                implement::ReportNotListed(downloadPath);
            }
        } else if (listed.status == Status::Empty) {
            implement::ReportBundleNotFound(downloadPath);
        } else if (listed.status == Status::DependencyMissing) {
            if (!isAllowNotFound) {
                implement::ReportBundleNotFound(downloadPath);
            }
        } else {
            implement::TakenBundles taken;
            std::vector<std::shared_ptr<engine::AssetBundleRequest>> dependencies;
            for (const auto& file : listed.dependencyFiles) {
                dependencies.push_back(taken.Take(file));
            }
            while (!std::all_of(dependencies.begin(), dependencies.end(),
                                [](const auto& request) { return request->IsDone(); })) {
                co_await engine::NextFrame{};
                isFirstestLoad = false;
            }
            const auto main = taken.Take(listed.entry.file);
            while (!main->IsDone()) {
                co_await engine::NextFrame{};
                isFirstestLoad = false;
            }
            if (const auto bundle = main->Bundle()) {
                result = take(*bundle, AssetBundleRoute::AssetName(path));
            } else if (!isAllowNotFound) {
                implement::ReportBundleNotFound(downloadPath);
            }
        }
    }
    // The callback never runs inside the call that started the load.
    if (isFirstestLoad) {
        co_await engine::NextFrame{};
    }
    engine::SceneObject::Destroy(&Owner());
    if (callback) {
        callback(result);
    }
    if (Utility::LoadChecker* checker = loadChecker.Get()) {
        checker->LoadFinish();
    }
}

}  // namespace Zavel::Common::AssetBundle
