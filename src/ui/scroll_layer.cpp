/*
 * Drags a content node inside a fixed window by finger or wheel and turns touches that hardly move
 * into item events. TouchBegan notes place and time, TouchMoved scrolls and adds up the distance,
 * and TouchEnded looks for the item hit and calls TouchEvent or TouchLongEvent. ClaimsAt and
 * TapTargets answer what a tap would reach without a touch, so their arithmetic has to follow that
 * of TouchBegan and TouchEnded. SetScrollArea gives both the window's size and the range of
 * scrolling.
 */
#include "ui/scroll_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/app/clock.h"

namespace {
int64_t NowMilliseconds() {
    int64_t micros = engine::WallClockMicros();
    // 1,234,567 microseconds gives 1000 + 234 = 1234; what is left below a millisecond is dropped.
    return (micros / 1000000) * 1000 + (micros % 1000000) / 1000;
}
}  // namespace

std::shared_ptr<ScrollLayer> ScrollLayer::create() {
    auto layer = std::make_shared<ScrollLayer>();
    return layer->init() ? layer : nullptr;
}

ScrollLayer::ScrollLayer() {
    SetAnchorPoint({0, 0});
}

bool ScrollLayer::init() {
    touchable = true;
    scrollNode = engine::Node::Create();
    // Content is laid out from the scroll node's bottom-left corner.
    scrollNode->SetAnchorPoint({0, 0});
    scrollNode->SetPosition(0, 0);
    AddChild(scrollNode);
    return true;
}

void ScrollLayer::OnEnter() {
    engine::Node::OnEnter();
    touch_.Attach(this);
    if (engine::TouchListener* listener = touch_.Get()) {
        // Set on every entry, after Attach, because the listener is only asked for once this layer
        // is attached.
        listener->claimsAt = [this](engine::Vec2 world) { return ClaimsAt(world); };
        listener->tapTargets = [this] { return TapTargets(); };
    }
}

void ScrollLayer::OnExit() {
    touch_.Detach(this);
    engine::Node::OnExit();
}

void ScrollLayer::SetScrollArea(int areaW, int areaH, int layerW, int layerH) {
    areaWidth = areaW;
    areaHeight = areaH;
    layerWidth = layerW;
    layerHeight = layerH;
    // The node carries the window's size, not the area's; InWindow and ClaimsAt read it back from
    // here. The position is left alone, so a caller that shrinks the area follows up with
    // CheckScroll.
    scrollNode->SetContentSize({static_cast<float>(layerWidth), static_cast<float>(layerHeight)});
}

void ScrollLayer::CheckScroll() {
    engine::Vec2 position = scrollNode->GetPosition();
    // An area of 1500 behind a window of 1136 can move 364; an area smaller than the window gives
    // 0 and cannot move.
    float maxX = static_cast<float>(std::max(0, areaWidth - layerWidth));
    float maxY = static_cast<float>(std::max(0, areaHeight - layerHeight));
    if (position.x > maxX) position.x = maxX;
    if (position.y > maxY) position.y = maxY;
    scrollNode->SetPosition(position);
}

bool ScrollLayer::TouchBegan(const engine::Touch& touch) {
    if (!IsVisible() || !touchable) return false;
    lastTouchPos = touch.location;
    if (!InWindow(touch.location)) return false;
    tapPending = true;
    moveDistance = 0;
    touchStartMs = NowMilliseconds();
    return true;
}

bool ScrollLayer::ClaimsAt(engine::Vec2 world) const {
    if (!IsVisible() || !touchable) return false;
    // The origin is this layer's, not the scroll node's, so the window stays in place while the
    // content moves under it.
    engine::Vec2 origin = ConvertToWorldSpace({0, 0});
    engine::Size size = scrollNode->GetBoundingBox().size;
    return engine::Rect(origin.x, origin.y, size.width, size.height).Contains(world);
}

// The point TouchEnded tests an item with, turned back into a design point.
std::vector<engine::TapTarget> ScrollLayer::TapTargets() const {
    std::vector<engine::TapTarget> targets;
    // The sum of what TouchEnded subtracts. With the layer at 0, a scroll of 50 and a fixed offset
    // of 10, an item centred on 100 is tapped at 160.
    engine::Vec2 offset = ConvertToWorldSpace({0, 0}) + scrollNode->GetPosition() + fixedTouchPos;
    for (auto it = touchItems.rbegin(); it != touchItems.rend(); ++it) {
        const std::shared_ptr<engine::Node>& item = *it;
        if (!item || !item->IsVisible()) continue;
        engine::Rect box = item->GetBoundingBox();
        engine::Vec2 centre = offset + engine::Vec2{box.MidX(), box.MidY()};
        // Only the centre counts: an item whose centre has left the window is dropped even if its
        // edge still shows.
        if (!ClaimsAt(centre) || !AcceptsTapAt(centre)) continue;
        // The first item in front at that point takes the tap.
        engine::Vec2 local = centre - offset;
        bool first = true;
        // Walks the items registered later than this one, which TouchEnded would try first. Hidden
        // ones cover nothing.
        for (auto front = touchItems.rbegin(); front != it; ++front) {
            if (*front && (*front)->IsVisible() && (*front)->GetBoundingBox().Contains(local)) first = false;
        }
        if (first) targets.push_back({item.get(), centre});
    }
    return targets;
}

void ScrollLayer::TouchMoved(const engine::Touch& touch) {
    if (!IsVisible() || !touchable) return;
    engine::Vec2 delta = touch.location - lastTouchPos;
    // Each step is truncated before it is summed, so a finger resting on the glass,
    // trembling by fractions of a point, never turns a tap into a drag.
    moveDistance +=
        static_cast<float>(std::abs(static_cast<int>(delta.x)) + std::abs(static_cast<int>(delta.y)));
    // A step of (3.9, -2.7) adds 3 + 2 = 5. Once cleared, the flag stays so until the next
    // TouchBegan, so dragging back does not bring the tap back.
    if (moveDistance >= 100) tapPending = false;
    // The content follows even below the drag limit; TouchEnded therefore reads the scroll
    // position afresh.
    ScrollBy(delta);
    lastTouchPos = touch.location;
}

bool ScrollLayer::Scrolled(engine::Vec2 location, engine::Vec2 delta) {
    if (!IsVisible() || !touchable || !InWindow(location)) return false;
    // Content that only scrolls sideways takes the common vertical wheel sideways, onward
    // (the wheel turned towards the player) being the way away from the start.
    bool sidewaysOnly = areaHeight <= layerHeight && areaWidth > layerWidth;
    // A wheel step of (0, 30) becomes (30, 0); one that already has a sideways part is kept.
    if (sidewaysOnly && delta.x == 0) delta = {delta.y, 0};
    ScrollBy(delta);
    return true;
}

bool ScrollLayer::InWindow(engine::Vec2 location) const {
    engine::Vec2 origin = ConvertToWorldSpace({0, 0});
    engine::Size size = scrollNode->GetBoundingBox().size;
    return engine::Rect(origin.x, origin.y, size.width, size.height).Contains(location);
}

void ScrollLayer::ScrollBy(engine::Vec2 delta) {
    engine::Vec2 position = scrollNode->GetPosition() + delta;
    // The inner max keeps the upper bound from dropping below 0, since std::clamp needs its bounds
    // in order.
    position.x = std::clamp(position.x, 0.0f, static_cast<float>(std::max(0, areaWidth - layerWidth)));
    position.y = std::clamp(position.y, 0.0f, static_cast<float>(std::max(0, areaHeight - layerHeight)));
    scrollNode->SetPosition(position);
}

void ScrollLayer::TouchEnded(const engine::Touch&) {
    if (!IsVisible() || !touchable) return;
    if (tapPending) {
        engine::Vec2 point =
            lastTouchPos - ConvertToWorldSpace({0, 0}) - scrollNode->GetPosition() - fixedTouchPos;
        // Backwards, so that of two overlapping items the one registered later answers.
        for (auto it = touchItems.rbegin(); it != touchItems.rend(); ++it) {
            std::shared_ptr<engine::Node> item = *it;  // the handler may empty the list
            if (!item || !item->IsVisible()) continue;
            if (!item->GetBoundingBox().Contains(point)) continue;
            // Counted from TouchBegan: 299 ms is still a tap, 300 ms a long one.
            if (NowMilliseconds() - touchStartMs < 300) {
                TouchEvent(item.get());
            } else {
                TouchLongEvent(item.get());
            }
            // Leaves without stepping the iterator, which is no longer valid if the handler
            // emptied the list.
            return;
        }
    }
    tapPending = false;
}

void ScrollLayer::TouchCancelled(const engine::Touch&) {
    if (!IsVisible() || !touchable) return;
    tapPending = false;
}
