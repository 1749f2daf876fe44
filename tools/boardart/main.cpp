// zavel-boardart: writes the board's placeholder pictures from the art list.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/render/texture_codec.h"
#include "tools/boardart/board_art.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: zavel-boardart ART.txt OUT_DIR [PREFIX]\n"
                     "  Writes OUT_DIR/PREFIX<file name>.png for every picture the list makes "
                     "(content/board/art/README.md).\n";
        // Wrong usage exits with 2, a failure while working with 1, so a calling script can tell
        // them apart.
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) {
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::filesystem::path out = argv[2];
        const std::string prefix = argc == 4 ? argv[3] : "";
        // The whole list is parsed and every picture drawn before the first file is written, so a
        // bad line leaves the output folder untouched.
        for (const auto& picture : Zavel::Tools::BoardArt::MakePictures(
                 Zavel::Tools::BoardArt::ParseArtList(text.str()))) {
            // The prefix is joined as plain text, so one meant as a folder must end in '/'.
            // Picture names hold '/' themselves, which is why the folders are created for each
            // picture.
            const auto path = out / (prefix + picture->Name() + ".png");
            std::filesystem::create_directories(path.parent_path());
            engine::SavePng(*picture, path.string());
        }
    } catch (const std::exception& error) {
        std::cerr << "zavel-boardart: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
