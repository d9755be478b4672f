#pragma once
// A modal notice or yes/no question. It answers by posting a notification named after the
// box, whose text is "OK", "CANCEL" or "CLOSE", and then removes itself. On creation it
// posts "POPUP" under the same name (observers ignore all but "OK" and "CANCEL"). Enter
// answers as the first button (OK, or YES).
#include <memory>
#include <string>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

enum BoxType {
    BOX_OK = 0,
    BOX_YES_NO = 1,
};

class CustomMessageBox : public TouchBlockLayer {
  public:
    // Null when the box's background picture cannot be made.
    static std::shared_ptr<CustomMessageBox> create(int type, const std::string& message,
                                                    const std::string& name);

    void OK(engine::MenuItem* pressed);
    void Cancel(engine::MenuItem* pressed);
    void Close(engine::MenuItem* pressed);

    const std::string& GetBoxName() const { return boxName; }

  private:
    bool Build(int type, const std::string& message, const std::string& name);
    void ListenForEnter();
    void Answer(const char* text);

    // A copy, not the caller's pointer: the name must outlive the box's last post.
    std::string boxName;
};
