#pragma once

#include <string>
#include <vector>

namespace bench {

// 150 blocks on a 15 x 10 lattice in three character bands, the Center among them, the top row
// all character 0 (room for a chain of 12), in the board fixture's row text.
inline std::vector<std::string> BenchBoardRows() {
    std::vector<std::string> rows;
    for (int r = 0; r < 10; ++r) {
        std::string row;
        for (int c = 0; c < 15; ++c) {
            row += r == 5 && c == 7 ? 'C' : static_cast<char>('0' + (r == 0 ? 0 : c / 5));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace bench
