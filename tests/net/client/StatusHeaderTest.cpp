/*
 * Gives raw header blocks to the status parser and checks the number it returns, which is -10000
 * when there is none to read.
 */
#include <gtest/gtest.h>

#include "net/client/ServerReply.h"

TEST(StatusHeader, IsTheLeadingNumberOfTheFirstMatchOrABadReply) {
    // The name may stand inside a longer one but must match in case, and 4294967296 must not wrap
    // round to 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Date: x\r\nRGAME-STATUS: 12\r\nRGAME-STATUS: 13\r\n", 12},
        {"RGAME-STATUS:0", 0},
        {"RGAME-STATUS: \t-7 \r\n", -7},
        {"RGAME-STATUS: +5 apples\r\n", 5},
        {"X-RGAME-STATUS: 9\r\n", 9},
        {"RGAME-STATUS:\r\n1: 2\r\n", -10000},
        {"RGAME-STATUS: fine\r\n", -10000},
        {"RGAME-STATUS: 4294967296\r\n", -10000},
        {"rgame-status: 0\r\n", -10000},
        {"", -10000},
    };
    for (const auto& [headers, status] : cases) {
        EXPECT_EQ(getStatusCodeFromResponseHead(headers, "RGAME-STATUS"), status) << headers;
    }
}
