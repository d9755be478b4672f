#pragma once
// The weekly account: the week's statement, the unpaid wages and the way to court.
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class ResultLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<ResultLayer> create();

    // Rebuilds the screen from the run; the main screen calls it before showing it.
    void Refresh();
    void Close();
    // What runs after the account closes.
    void SetCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

  protected:
    std::function<void()> closeCallback;

  private:
    bool Init();
};
