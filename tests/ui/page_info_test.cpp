#include "ui/page_info.h"

#include <gtest/gtest.h>

namespace {

TEST(PageInfoTest, PagesWrapAtBothEnds) {
    struct Case {
        int page, count, perPage;
        PageInfo expected;
    };
    const Case cases[] = {
        {0, 0, 16, {0, 1, 0, 16}},     // an empty list still has its one page
        {2, 17, 16, {0, 2, 0, 16}},    // past the end: back to the first page
        {-1, 17, 16, {1, 2, 16, 32}},  // before the start: the last page
        {1, 32, 16, {1, 2, 16, 32}},  {1, 33, 16, {1, 3, 16, 32}},
        {3, 6, 6, {0, 1, 0, 6}},  // the tomb list: six to a page
    };
    for (const Case& c : cases) {
        PageInfo info = QueryPageInfo(c.page, c.count, c.perPage);
        EXPECT_EQ(info.page, c.expected.page) << c.page << "/" << c.count;
        EXPECT_EQ(info.pageCount, c.expected.pageCount) << c.page << "/" << c.count;
        EXPECT_EQ(info.firstIndex, c.expected.firstIndex) << c.page << "/" << c.count;
        EXPECT_EQ(info.endIndex, c.expected.endIndex) << c.page << "/" << c.count;
    }
}

}  // namespace
