#pragma once

// A text that does not fit its record fails the whole answer. The cases are listed in units of
// their own, a few records each, since each record's conversion is a large instantiation.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace Zavel::Common::Network::Http::Protocol {

struct RefusedCase {
    const char* name;
    std::function<void()> read;
};
void PrintTo(const RefusedCase& c, std::ostream* os);
std::string RefusedCaseName(const ::testing::TestParamInfo<RefusedCase>& info);

class AnswerRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

}  // namespace Zavel::Common::Network::Http::Protocol
