#pragma once
// Paging of every list shown a page at a time: stepping past either end wraps round.

struct PageInfo {
    int page;
    int pageCount;
    int firstIndex;
    int endIndex;  // one past the last index the page may hold; callers still stop at the list's end
};

PageInfo QueryPageInfo(int page, int count, int perPage);
