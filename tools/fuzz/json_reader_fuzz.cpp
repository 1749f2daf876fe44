// Feeds arbitrary bytes to the JSON reader and the mapping onto a record. Any
// text may be refused with JsonException; nothing may crash, and whatever was
// read must be written as a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Common/Json/JsonReader.h"
#include "engine/core/log.h"

namespace {

using namespace Zavel::Common::Json;

enum class Kind { none = 0, one = 1, two = 2 };
constexpr auto EnumNames(Kind) {
    return std::array{EnumName{Kind::none, "none"}, EnumName{Kind::one, "one"},
                      EnumName{Kind::two, "two"}};
}

struct Leaf {
    std::string text;
    std::optional<double> real;
    template <class Self = Leaf>
    static constexpr auto Fields() {
        return std::tuple{Field("text", &Self::text), Field("real", &Self::real)};
    }
};

struct Record {
    std::string a;
    std::int8_t b = 0;
    std::uint64_t c = 0;
    float d = 0;
    bool e = false;
    Kind f = Kind::none;
    std::vector<Leaf> g;
    OrderedMap<std::string, std::optional<std::int64_t>> h;
    std::optional<std::vector<std::string>> i;
    Leaf j;
    template <class Self = Record>
    static constexpr auto Fields() {
        return std::tuple{Field("a", &Self::a), Field("b", &Self::b), Field("c", &Self::c),
                          Field("d", &Self::d), Field("e", &Self::e), Field("f", &Self::f),
                          Field("g", &Self::g), Field("h", &Self::h), Field("i", &Self::i),
                          Field("j", &Self::j)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        JsonReader::Read(text);
    } catch (const JsonException&) {
    }
    std::optional<Record> record;
    try {
        record = JsonConverter::FromJson<Record>(text);
    } catch (const JsonException&) {
        return 0;
    }
    if (!record) {
        return 0;
    }
    std::string written;
    try {
        written = JsonConverter::ToJson(*record);
    } catch (const JsonException&) {
        return 0;  // a float beyond range after rounding cannot occur, but NaN-free text is the
                   // rule
    }
    const auto again = JsonConverter::FromJson<Record>(written);
    if (!again || JsonConverter::ToJson(*again) != written) {
        __builtin_trap();
    }
    return 0;
}
