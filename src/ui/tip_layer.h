#pragma once
// A one-page tip over whatever is showing: a picture, the text of "TUTORIAL<number>" and
// "OK", which removes the tip. Made for one showing: the event screen puts tip 2 over the
// first list of excuses.
#include <memory>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class TipLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<TipLayer> create(int number);

    void OK(engine::MenuItem* pressed);

  private:
    bool Build(int number);
};
