/*
 * Holds the shared body of the refusal tests: a case passes when its read throws anything at all.
 */
#include "AnswerRefused.h"

namespace Zavel::Common::Network::Http::Protocol {

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

std::string RefusedCaseName(const ::testing::TestParamInfo<RefusedCase>& info) {
    return info.param.name;
}

TEST_P(AnswerRefusedTest, Throws) {
    EXPECT_ANY_THROW(GetParam().read());
}

}  // namespace Zavel::Common::Network::Http::Protocol
