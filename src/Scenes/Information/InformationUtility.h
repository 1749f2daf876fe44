#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zavel::Scenes::Information {

enum class ContentsType { Text = 0, Image = 1 };
enum class ContentsAlignment { Left = 0, Center = 1, Right = 2 };

// One block of a notice's body: a text, or the file name of a picture in the notice's folder.
struct InformationContentsData {
    ContentsType type = ContentsType::Text;
    std::string data;
    ContentsAlignment alignment = ContentsAlignment::Left;
};

class InformationUtility {
public:
    // The blocks of a notice's body, in order. The body is operator-written: a text that is no
    // body, or a block of an unknown type, is logged and left out rather than ending the app.
    static std::vector<InformationContentsData> ConvertContentsText(std::string_view contentsText);
    // The picture's path below the content-server root.
    static std::string GetImagePath(std::string_view informationId, std::string_view imageFileName);
};

}  // namespace Zavel::Scenes::Information
