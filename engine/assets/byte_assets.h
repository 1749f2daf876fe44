#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An entry's bytes as authored. The kinds are distinct types so that a load names the kind it
// wants; layers that understand a kind register a decoder for their own type beside these.
struct ByteAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;

    std::string_view Text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

struct TextAsset : ByteAsset {};
struct DataAsset : ByteAsset {};
struct CueSheetAsset : ByteAsset {};
struct AnimationClipData : ByteAsset {};
struct AnimatorControllerData : ByteAsset {};
struct TimelineData : ByteAsset {};

}  // namespace engine
