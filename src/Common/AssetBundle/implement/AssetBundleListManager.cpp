#include "Common/AssetBundle/implement/AssetBundleListManager.h"

#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Json/JsonException.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle::implement {

struct AssetBundleListManager::State {
    AssetBundleList localAssetBundleList;
    std::optional<AssetBundleList> newAssetBundleList;
    AssetBundleListVersionData assetBundleListVersionData;
    std::optional<std::string> localListFault;
};

std::unique_ptr<AssetBundleListManager::State>& AssetBundleListManager::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

namespace {

// A local list that cannot be read must not stop every start: it reads as empty, so the
// next fetch compares every bundle anew and counts those still whole on disk as done.
// `fault` says why it was unreadable.
AssetBundleList ReadLocalList(std::optional<std::string>& fault) {
    const auto path = AssetBundlePathUtility::LocalAssetBundleListPath();
    if (!engine::Exists(path)) {
        return {};
    }
    const std::optional<std::string> text = engine::ReadAllText(path);
    if (!text) {
        fault = "local asset bundle list unreadable; starting from an empty list";
        return {};
    }
    try {
        int refused = 0;
        AssetBundleList list = AssetBundleList::Parse(*text, refused);
        if (refused > 0) {
            engine::Log::Warning("local asset bundle list: " + std::to_string(refused) +
                                 " entries refused");
        }
        return list;
    } catch (const Json::JsonException& error) {
        fault = std::string("local asset bundle list unreadable; starting from an empty list: ") +
                error.what();
        return {};
    }
}

void WriteList(const std::filesystem::path& path, const AssetBundleList& list) {
    if (const std::error_code made = engine::CreateDirectories(path.parent_path())) {
        throw std::system_error(made, "cannot create " + path.parent_path().string());
    }
    const std::string json = list.ToJson();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    if (const std::error_code written = engine::WriteAllBytesAtomic(path, bytes)) {
        throw std::system_error(written, "cannot write " + path.string());
    }
}

void StoreRecord(const AssetBundleListManager::AssetBundleListVersionData& record) {
    SavePrefs::SavePrefs::Set(SavePrefs::SaveKey::AssetBundleVersion, record);
}

}  // namespace

AssetBundleListManager::State& AssetBundleListManager::Get() {
    auto& state = Slot();
    if (!state) {
        state = std::make_unique<State>();
        state->localAssetBundleList = ReadLocalList(state->localListFault);
        if (auto stored = SavePrefs::SavePrefs::Get<AssetBundleListVersionData>(
                SavePrefs::SaveKey::AssetBundleVersion)) {
            state->assetBundleListVersionData = std::move(*stored);
        }
        // Left as it was, a record that names the server's list as whole on disk would skip
        // the next fetch and leave the game with no list at all.
        if (state->localListFault) {
            engine::Log::Warning(*state->localListFault);
            if (!state->assetBundleListVersionData.LocalAssetBundleListHash.empty()) {
                state->assetBundleListVersionData.LocalAssetBundleListHash.clear();
                StoreRecord(state->assetBundleListVersionData);
            }
        }
    }
    return *state;
}

void AssetBundleListManager::Reload() {
    Slot().reset();
}

const AssetBundleList& AssetBundleListManager::GetAssetBundleList() {
    return Get().localAssetBundleList;
}

const std::optional<AssetBundleList>& AssetBundleListManager::NewAssetBundleList() {
    return Get().newAssetBundleList;
}

const std::string& AssetBundleListManager::LocalAssetBundleListHash() {
    return Get().assetBundleListVersionData.LocalAssetBundleListHash;
}

std::int32_t AssetBundleListManager::LocalAssetBundleListVersion() {
    return Get().assetBundleListVersionData.LocalAssetBundleListVersion;
}

const std::string& AssetBundleListManager::NewAssetBundleListHash() {
    return Get().assetBundleListVersionData.NewAssetBundleListHash;
}

std::int32_t AssetBundleListManager::NewAssetBundleListVersion() {
    return Get().assetBundleListVersionData.NewAssetBundleListVersion;
}

void AssetBundleListManager::UpdateLocalAssetBundle(
    const AssetBundleList::AssetBundleData& assetBundleData) {
    Get().localAssetBundleList.SetAssetBundle(assetBundleData);
}

AssetBundleList AssetBundleListManager::RemoveLocalAssetBundles(
    const std::vector<std::string>& paths) {
    State& state = Get();
    if (!state.localAssetBundleList.ListsAny(paths)) {
        return state.localAssetBundleList;
    }
    AssetBundleList kept = state.localAssetBundleList.Without(paths);
    return std::exchange(state.localAssetBundleList, std::move(kept));
}

void AssetBundleListManager::DropLocalAssetBundles(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    State& state = Get();
    state.localAssetBundleList.RemoveAssetBundles(paths);
    if (!state.assetBundleListVersionData.LocalAssetBundleListHash.empty()) {
        state.assetBundleListVersionData.LocalAssetBundleListHash.clear();
        StoreRecord(state.assetBundleListVersionData);
    }
}

std::optional<std::string> AssetBundleListManager::TakeLocalListFault() {
    return std::exchange(Get().localListFault, std::nullopt);
}

void AssetBundleListManager::WriteNewAssetBundleList(const AssetBundleList& assetBundleList) {
    WriteList(AssetBundlePathUtility::NewAssetBundleListPath(), assetBundleList);
}

void AssetBundleListManager::SaveNewAssetBundleList(std::int32_t assetBundleVersion,
                                                    const std::string& assetBundleListHash,
                                                    AssetBundleList assetBundleList) {
    State& state = Get();
    state.newAssetBundleList = std::move(assetBundleList);
    state.assetBundleListVersionData.NewAssetBundleListVersion = assetBundleVersion;
    state.assetBundleListVersionData.NewAssetBundleListHash = assetBundleListHash;
    StoreRecord(state.assetBundleListVersionData);
}

void AssetBundleListManager::WriteLocalAssetBundleList(
    const AssetBundleList& localAssetBundleList) {
    WriteList(AssetBundlePathUtility::LocalAssetBundleListPath(), localAssetBundleList);
}

void AssetBundleListManager::AdvanceLocalAssetBundleListVersion(const AssetBundleList& written) {
    State& state = Get();
    AssetBundleListVersionData& record = state.assetBundleListVersionData;
    if (state.newAssetBundleList && written.IsEqual(*state.newAssetBundleList) &&
        record.LocalAssetBundleListHash != record.NewAssetBundleListHash) {
        record.LocalAssetBundleListVersion = record.NewAssetBundleListVersion;
        record.LocalAssetBundleListHash = record.NewAssetBundleListHash;
        StoreRecord(record);
    }
}

AssetBundleList::DifferenceData AssetBundleListManager::MakeDifferenceData() {
    State& state = Get();
    if (!state.newAssetBundleList) {
        throw std::logic_error("no asset bundle list fetched yet");
    }
    return state.localAssetBundleList.MakeDifferenceData(*state.newAssetBundleList);
}

void AssetBundleListManager::ResetAssetBundleList() {
    State& state = Get();
    state.localAssetBundleList = {};
    state.newAssetBundleList.reset();
    state.assetBundleListVersionData = {};
}

}  // namespace Zavel::Common::AssetBundle::implement
