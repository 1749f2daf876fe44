#pragma once

// One written answer per feature's records, kept as a file under golden/: read into its record
// and written back, it gives the same text, so key spellings, key order, enums by name, null
// against empty lists and 64-bit values all survive the trip. The cases are listed in units of
// their own, a few records each, since each record's conversion is a large instantiation.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FixtureCase {
    const char* record;
    std::function<std::string(const std::string&)> readAndWrite;
};
void PrintTo(const FixtureCase& c, std::ostream* os);
std::string FixtureCaseName(const ::testing::TestParamInfo<FixtureCase>& info);

template <class T>
std::function<std::string(const std::string&)> Via() {
    return [](const std::string& json) {
        const auto record = Json::JsonConverter::FromJson<T>(json);
        return record ? Json::JsonConverter::ToJson(*record) : std::string("null");
    };
}

class RecordFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

}  // namespace Zavel::Common::Network::Http::Protocol
