#include "ui/page_info.h"

PageInfo QueryPageInfo(int page, int count, int perPage) {
    if (perPage <= 0) perPage = 1;  // a page holds at least one element
    int last = (count - 1) / perPage;
    int shown = page > last ? 0 : (page < 0 ? last : page);
    return {shown, last + 1, shown * perPage, (shown + 1) * perPage};
}
