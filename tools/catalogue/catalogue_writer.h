#pragma once

#include <string>
#include <vector>

namespace catalogue {

// What one generated catalogue is called and where its sources go.
struct CatalogueNames {
    std::string enumName;     // "AssetBundleItem"
    std::string nameSpace;    // "Zavel::Common::Resource::AssetBundle"
    std::string includePath;  // "Common/Resource/AssetBundle/AssetBundleItem.h"
    std::string source;       // what it was made from, for the header's first line
    std::string memberStrip;  // taken off each entry before naming its member
};

// The enumeration (member i has value i) and, beside it, the tables of entries and member names
// in value order. Throws std::runtime_error when two members would get the same name.
std::string HeaderText(const CatalogueNames& names, const std::vector<std::string>& entries);
std::string SourceText(const CatalogueNames& names, const std::vector<std::string>& entries);

}  // namespace catalogue
