#include "ui/result_layer.h"

#include "engine/core/actions.h"

std::shared_ptr<ResultLayer> ResultLayer::create() {
    auto layer = std::make_shared<ResultLayer>();
    return layer->Init() ? layer : nullptr;
}

bool ResultLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 160});
}

void ResultLayer::Refresh() {}

void ResultLayer::Close() {
    SetVisible(false);
    std::function<void()> callback = closeCallback;
    RunAction(engine::CallFunc::Create([callback] {
        if (callback) callback();
    }));
}
