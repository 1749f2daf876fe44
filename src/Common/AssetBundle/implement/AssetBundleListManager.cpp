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
    // Read at its own first use, apart from the record: every request to the game server
    // reads the record's versions, and the list may hold thousands of bundles.
    std::optional<AssetBundleList> localAssetBundleList;
    std::optional<AssetBundleList> newAssetBundleList;
    AssetBundleListVersionData assetBundleListVersionData;
    std::optional<std::string> localListFault;
};

std::unique_ptr<AssetBundleListManager::State>& AssetBundleListManager::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

namespace {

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
        if (auto stored = SavePrefs::SavePrefs::Get<AssetBundleListVersionData>(
                SavePrefs::SaveKey::AssetBundleVersion)) {
            state->assetBundleListVersionData = std::move(*stored);
        }
    }
    return *state;
}

AssetBundleList& AssetBundleListManager::LocalList() {
    if (!IsLocalListLoaded()) {
        Load(ReadLocalAssetBundleList(AssetBundlePathUtility::LocalAssetBundleListPath()));
    }
    return *Get().localAssetBundleList;
}

void AssetBundleListManager::Load(LocalListRead read) {
    State& state = Get();
    if (read.refused > 0) {
        engine::Log::Warning("local asset bundle list: " + std::to_string(read.refused) +
                             " entries refused");
    }
    state.localAssetBundleList = std::move(read.list);
    state.localListFault = std::move(read.fault);
    // Left as it was, a record that names the server's list as whole on disk would skip
    // the next fetch and leave the game with no list at all.
    if (state.localListFault) {
        engine::Log::Warning(*state.localListFault);
        if (!state.assetBundleListVersionData.LocalAssetBundleListHash.empty()) {
            state.assetBundleListVersionData.LocalAssetBundleListHash.clear();
            StoreRecord(state.assetBundleListVersionData);
        }
    }
}

bool AssetBundleListManager::IsLocalListLoaded() {
    return Slot() && Slot()->localAssetBundleList;
}

// A local list that cannot be read must not stop every start: it reads as empty, so the
// next fetch compares every bundle anew and counts those still whole on disk as done.
// `fault` says why it was unreadable.
AssetBundleListManager::LocalListRead AssetBundleListManager::ReadLocalAssetBundleList(
    const std::filesystem::path& path) {
    LocalListRead read;
    if (!engine::Exists(path)) {
        return read;
    }
    const std::optional<std::string> text = engine::ReadAllText(path);
    if (!text) {
        read.fault = "local asset bundle list unreadable; starting from an empty list";
        return read;
    }
    try {
        read.list = AssetBundleList::Parse(*text, read.refused);
    } catch (const Json::JsonException& error) {
        read.fault =
            std::string("local asset bundle list unreadable; starting from an empty list: ") +
            error.what();
    }
    return read;
}

void AssetBundleListManager::TakeLocalAssetBundleList(LocalListRead read) {
    if (!IsLocalListLoaded()) {
        Load(std::move(read));
    }
}

void AssetBundleListManager::Reload() {
    Slot().reset();
}

const AssetBundleList& AssetBundleListManager::GetAssetBundleList() {
    return LocalList();
}

const std::optional<AssetBundleList>& AssetBundleListManager::NewAssetBundleList() {
    return Get().newAssetBundleList;
}

const std::string& AssetBundleListManager::LocalAssetBundleListHash() {
    // An unreadable list file clears it.
    LocalList();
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
    LocalList().SetAssetBundle(assetBundleData);
}

AssetBundleList AssetBundleListManager::RemoveLocalAssetBundles(
    const std::vector<std::string>& paths) {
    AssetBundleList& local = LocalList();
    if (!local.ListsAny(paths)) {
        return local;
    }
    AssetBundleList kept = local.Without(paths);
    return std::exchange(local, std::move(kept));
}

void AssetBundleListManager::DropLocalAssetBundles(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    LocalList().RemoveAssetBundles(paths);
    State& state = Get();
    if (!state.assetBundleListVersionData.LocalAssetBundleListHash.empty()) {
        state.assetBundleListVersionData.LocalAssetBundleListHash.clear();
        StoreRecord(state.assetBundleListVersionData);
    }
}

std::optional<std::string> AssetBundleListManager::TakeLocalListFault() {
    LocalList();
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
    const AssetBundleList& local = LocalList();
    State& state = Get();
    if (!state.newAssetBundleList) {
        throw std::logic_error("no asset bundle list fetched yet");
    }
    return local.MakeDifferenceData(*state.newAssetBundleList);
}

void AssetBundleListManager::ResetAssetBundleList() {
    State& state = Get();
    state.localAssetBundleList.emplace();
    state.newAssetBundleList.reset();
    state.assetBundleListVersionData = {};
}

}  // namespace Zavel::Common::AssetBundle::implement
