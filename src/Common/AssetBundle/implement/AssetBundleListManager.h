#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::AssetBundle::implement {

// The local list (what is on disk), the newest list fetched in this run and the
// version record kept in the saved preferences. Main thread only, but for
// WriteNewAssetBundleList, WriteLocalAssetBundleList and ReadLocalAssetBundleList; the record
// and the local list are each loaded on first use.
class AssetBundleListManager {
public:
    struct AssetBundleListVersionData {
        std::int32_t LocalAssetBundleListVersion = 0;
        std::string LocalAssetBundleListHash;
        std::int32_t NewAssetBundleListVersion = 0;
        std::string NewAssetBundleListHash;

        template <class Self = AssetBundleListVersionData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("LocalAssetBundleListVersion", &Self::LocalAssetBundleListVersion),
                Json::Field("LocalAssetBundleListHash", &Self::LocalAssetBundleListHash),
                Json::Field("NewAssetBundleListVersion", &Self::NewAssetBundleListVersion),
                Json::Field("NewAssetBundleListHash", &Self::NewAssetBundleListHash)};
        }
    };

    // The local list file as read, not yet taken.
    struct LocalListRead {
        AssetBundleList list;
        std::optional<std::string> fault;
        int refused = 0;
    };

    static const AssetBundleList& GetAssetBundleList();
    static const std::optional<AssetBundleList>& NewAssetBundleList();
    static const std::string& LocalAssetBundleListHash();
    static std::int32_t LocalAssetBundleListVersion();
    static const std::string& NewAssetBundleListHash();
    static std::int32_t NewAssetBundleListVersion();

    static void UpdateLocalAssetBundle(const AssetBundleList::AssetBundleData& assetBundleData);
    // The bundles' files are gone: without this a dropped bundle would keep the local
    // list from ever equalling a newer one, and the local version from advancing. Hands back
    // the list as it was, for the list's writer to take the same paths out of on a worker: the
    // main thread then copies the list once, not once for itself and once for the writer.
    static AssetBundleList RemoveLocalAssetBundles(const std::vector<std::string>& paths);
    // The bundles' files are not the ones listed: they leave the local list, and the record
    // forgets which list was whole on disk (stored at once), so the next list fetch is not
    // skipped and brings them again, also after a restart.
    static void DropLocalAssetBundles(const std::vector<std::string>& paths);
    // What made the local list file unreadable at first use (the list then reads as empty),
    // given once; nothing when it read well or was never there.
    static std::optional<std::string> TakeLocalListFault();
    // Writes a fetched list to the new list file; touches no other state, so a worker may
    // call it. Throws std::system_error when the file cannot be written.
    static void WriteNewAssetBundleList(const AssetBundleList& assetBundleList);
    // Takes a fetched list, already written by WriteNewAssetBundleList, as the new list and
    // stores the record.
    static void SaveNewAssetBundleList(std::int32_t assetBundleVersion,
                                       const std::string& assetBundleListHash,
                                       AssetBundleList assetBundleList);
    // Writes the local list, or a copy of it, to the local list file; touches no other state, so
    // a worker may call it. Throws std::system_error when the file cannot be written.
    static void WriteLocalAssetBundleList(const AssetBundleList& localAssetBundleList);
    // Once the local list file holds `written`: when that equals the new list, the record takes
    // the new version and hash and is stored. Only after the write, so that the record never
    // names a list the file does not hold.
    static void AdvanceLocalAssetBundleListVersion(const AssetBundleList& written);
    // Requires a new list (std::logic_error otherwise).
    static AssetBundleList::DifferenceData MakeDifferenceData();
    static void ResetAssetBundleList();

    // Whether the local list was read already, by its first use or a take.
    static bool IsLocalListLoaded();
    // Reads and parses the local list file at `file` (LocalAssetBundleListPath(), found on the
    // main thread); touches no state, so a worker may call it: a list of thousands of bundles
    // read at first use would stop the frames for as long as that takes.
    static LocalListRead ReadLocalAssetBundleList(const std::filesystem::path& file);
    // Takes `read` as the local list, unless it was read meanwhile: what is held then stands,
    // changes made since included.
    static void TakeLocalAssetBundleList(LocalListRead read);

    // Reads the local list and the record again, as a new run would.
    static void Reload();

private:
    struct State;
    static State& Get();
    static AssetBundleList& LocalList();
    static void Load(LocalListRead read);
    static std::unique_ptr<State>& Slot();
};

}  // namespace Zavel::Common::AssetBundle::implement
