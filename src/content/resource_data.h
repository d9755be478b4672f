#pragma once
// One picture reference of the resource table: a frame of a loaded sprite sheet when the
// content writes "#frame", otherwise an image file.
#include <string>

struct ResourceData {
    bool isFrame = false;
    std::string path;

    ResourceData() = default;
    // "#" alone stays a file path: a frame needs a name after the mark.
    explicit ResourceData(const std::string& text)
        : isFrame(text.size() >= 2 && text[0] == '#'), path(isFrame ? text.substr(1) : text) {}
};
