// zavel-catalogue: generates a catalogue enumeration and its tables from one source.
//   zavel-catalogue --list FILE --order ordinal ...
//   zavel-catalogue --folder ROOT SUB --order resource --strip SUB/ ...
// with --enum NAME --namespace NS --include PATH --header OUT.h --source OUT.cpp.

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/catalogue/catalogue_entries.h"
#include "tools/catalogue/catalogue_writer.h"

namespace {

void WriteIfChanged(const std::string& path, const std::string& text) {
    // Unchanged outputs keep their time, so the game is not rebuilt for nothing.
    std::ifstream in(path, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in && old == text) {
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::map<std::string, std::vector<std::string>> options;
        for (int i = 1; i < argc; ++i) {
            const std::string key = argv[i];
            const int words = key == "--folder" ? 2 : 1;
            if (!key.starts_with("--") || i + words >= argc) {
                throw std::runtime_error("usage: see the README beside this tool");
            }
            for (int w = 0; w < words; ++w) {
                options[key].push_back(argv[++i]);
            }
        }
        const auto one = [&](const std::string& key) -> const std::string& {
            const auto it = options.find(key);
            if (it == options.end()) {
                throw std::runtime_error("missing " + key);
            }
            return it->second.front();
        };
        catalogue::CatalogueNames names;
        names.enumName = one("--enum");
        names.nameSpace = one("--namespace");
        names.includePath = one("--include");
        std::vector<std::string> entries;
        if (options.contains("--list")) {
            entries = catalogue::ReadListFile(one("--list"));
            names.source = std::filesystem::path(one("--list")).filename().string();
        } else {
            // Each --folder ROOT SUB adds its files: generated ones join the authored ones.
            const auto& folders = options.at("--folder");
            for (std::size_t f = 0; f + 1 < folders.size(); f += 2) {
                for (std::string& entry : catalogue::CollectFolder(folders[f], folders[f + 1])) {
                    entries.push_back(std::move(entry));
                }
            }
            names.source = "the files of " + folders[1] + "/";
        }
        if (options.contains("--strip")) {
            names.memberStrip = one("--strip");
        }
        const std::string order = one("--order");
        if (order != "ordinal" && order != "resource") {
            throw std::runtime_error("--order is ordinal or resource");
        }
        catalogue::SortAndCheck(
            order == "ordinal" ? catalogue::Order::Ordinal : catalogue::Order::Resource, entries);
        WriteIfChanged(one("--header"), catalogue::HeaderText(names, entries));
        WriteIfChanged(one("--source"), catalogue::SourceText(names, entries));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zavel-catalogue: " << error.what() << "\n";
        return 1;
    }
}
