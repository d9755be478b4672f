#pragma once
// The desktop's answer to a share: a short notice over the screen that shared, saying
// whether the text reached the clipboard and where the picture was kept. It lets touches
// through and goes away by itself.
#include <string>

namespace engine {
class Node;
}

// The notice's name, so that tests and screens can find it.
constexpr const char* kShareNoticeName = "ShareNotice";

// `picturePath` is empty for a share without a picture.
void ShowShareNotice(engine::Node* parent, bool textCopied, const std::string& picturePath);
