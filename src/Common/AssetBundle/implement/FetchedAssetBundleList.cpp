#include "Common/AssetBundle/implement/FetchedAssetBundleList.h"

#include <string>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/Json/JsonException.h"
#include "engine/crypto/gunzip_stream.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle::implement {

FetchedAssetBundleList ReadFetchedAssetBundleList(const std::filesystem::path& packed,
                                                  std::size_t maxListBytes) {
    FetchedAssetBundleList outcome;
    try {
        std::string text;
        engine::GunzipStream gunzip(maxListBytes);
        const auto append = [&text](engine::ByteView plain) {
            text.append(reinterpret_cast<const char*>(plain.data()), plain.size());
        };
        if (!engine::ReadInPieces(packed,
                                  [&](engine::ByteView piece) { gunzip.Feed(piece, append); })) {
            outcome.fault = "unreadable: the download cannot be read";
            return outcome;
        }
        gunzip.Finish();
        AssetBundleList list = AssetBundleList::Parse(text, outcome.refused);
        AssetBundleListManager::WriteNewAssetBundleList(list);
        outcome.list = std::move(list);
    } catch (const engine::CompressionError& error) {
        outcome.fault = std::string("unreadable: ") + error.what();
    } catch (const Json::JsonException& error) {
        outcome.fault = std::string("unreadable: ") + error.what();
    } catch (const std::system_error& error) {
        outcome.fault = std::string("not saved: ") + error.what();
    }
    return outcome;
}

}  // namespace Zavel::Common::AssetBundle::implement
