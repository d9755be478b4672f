#include "engine/base/json_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonLimitsTest, ValuesAndDepthAreCountedOutsideStringsOnly) {
    const engine::JsonLimits limits{8, 3};
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {R"({"a": [1, 2, 3], "b": {"c": 4}})", false},
        {"[[[]]]", false},
        {"[[[[]]]]", true},             // four deep
        {"[1,2,3,4,5,6,7,8,9]", true},  // nine values besides the array
        {"[[],[],[],[],[]]", true},     // empty arrays count too
        // Brackets and commas inside strings, escaped quotes among them, are text.
        {R"(["[[[[,,,,,,,,,,", "\"[[[[[,,,,,,"])", false},
        {"", false},
        {"[[[", false},  // not JSON: the parser's to refuse
    };
    for (const auto& c : cases) {
        std::string fault = engine::JsonLimitFault(c.text.data(), c.text.size(), limits);
        EXPECT_EQ(!fault.empty(), c.refused) << c.text << ": " << fault;
    }
    std::string deep(5000, '[');
    EXPECT_NE(engine::JsonLimitFault(deep.data(), deep.size(), limits).find("deeper than 3"),
              std::string::npos);
}

}  // namespace
