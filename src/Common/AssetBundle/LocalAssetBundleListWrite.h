#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace Zavel::Common::AssetBundle {

// Writes `list` without the entries of `removed` (a list the worker alone reads) as the local
// list file on a worker job of its own, "AssetBundleListWrite": for a list of thousands of
// bundles the text and the file's sync would hold the main thread past a frame at the end of a
// download run. Calls onWritten on the main thread in a later frame with the list written and
// why it was not ("" once written), unless a scene change ends the job first. A failed write
// leaves the file as it was.
void WriteLocalAssetBundleListOnAWorker(
    implement::AssetBundleList list, std::vector<std::string> removed,
    std::function<void(const implement::AssetBundleList& written, const std::string& fault)>
        onWritten);

}  // namespace Zavel::Common::AssetBundle
