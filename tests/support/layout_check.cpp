/*
 * Walks a node tree once in draw order, gathering labels together with their own faults, and
 * afterwards compares the gathered labels in pairs for overlapping ink. A running counter numbers
 * the visited nodes, which lets a later step tell whether an opaque box was drawn between two
 * labels. An opaque layer over the whole screen discards what was gathered before it, so nothing
 * is final until the walk has ended. The result holds the single-label faults first, then the
 * overlaps.
 */
#include "support/layout_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "ui/creation.h"
#include "ui/scroll_layer.h"

namespace kalvexa_test {
namespace {

// Ink may touch an edge by a pixel of anti-aliasing.
constexpr float kSlack = 1;
// Overlaps smaller than this either way are the glyphs' soft edges meeting.
constexpr float kOverlap = 2;

// The label is a borrowed pointer, read again after the walk for the overlap messages, so the tree
// must stay alive and unchanged until Run returns.
struct SeenText {
    engine::Label* label;
    engine::Rect ink;
    size_t order;
    std::vector<std::string> faults;  // its own, dropped with it when something covers it
};

struct Cover {
    engine::Rect rect;
    size_t order;
};

// A byte of the form 10xxxxxx continues a UTF-8 character, so the cut waits for one that does not.
// With three-byte characters, 13 make 39 bytes, the 14th is completed at 42, and the dots stand
// for the rest.
std::string Quoted(const engine::Label& label) {
    const std::string& text = label.GetString();
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cut at a character's start, after about forty bytes.
        if (shown.size() >= 40 && (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            shown += "...";
            break;
        }
        // A line break becomes a space to keep the fault on one line.
        shown += text[i] == '\n' ? ' ' : text[i];
    }
    return "\"" + shown + "\"";
}

std::string Describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", r.MinX(), r.MinY(), r.MaxX(), r.MaxY());
    return text;
}

// The slack applies to each edge separately: against an outer range of 0 to 640, -1 to 641 passes
// and -2 to 640 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.MinX() >= outer.MinX() - kSlack && inner.MaxX() <= outer.MaxX() + kSlack &&
           inner.MinY() >= outer.MinY() - kSlack && inner.MaxY() <= outer.MaxY() + kSlack;
}

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    float minX = std::max(a.MinX(), b.MinX()), maxX = std::min(a.MaxX(), b.MaxX());
    float minY = std::max(a.MinY(), b.MinY()), maxY = std::min(a.MaxY(), b.MaxY());
    // Edges that merely touch share nothing: 0 to 10 and 10 to 20 give 10 <= 10.
    if (maxX <= minX || maxY <= minY) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect WorldBox(const engine::Node& node) {
    engine::Size size = node.GetContentSize();
    return node.NodeToWorldTransform().ApplyToRect({0, 0, size.width, size.height});
}

// The window of the scrolled list the node is in, if it is in one.
const ScrollLayer* ScrollerOf(const engine::Node& node) {
    // The search starts at the parent, so the nearest enclosing ScrollLayer is found and the node
    // itself is not considered.
    for (const engine::Node* up = node.GetParent(); up != nullptr; up = up->GetParent()) {
        if (auto* scroller = dynamic_cast<const ScrollLayer*>(up)) return scroller;
    }
    return nullptr;
}

// Meant for a single Run: the counter and the lists are not reset, so another walk needs a new
// object.
class LayoutWalk {
  public:
    explicit LayoutWalk(engine::Node* root) : root_(root) {
        engine::Director& director = engine::Director::Get();
        engine::Vec2 origin = director.GetVisibleOrigin();
        engine::Size size = director.GetVisibleSize();
        screen_ = {origin.x, origin.y, size.width, size.height};
    }

    std::vector<std::string> Run() {
        root_->ForEachInDrawOrder([this](engine::Node& node) { Visit(node); });
        for (const SeenText& text : seen_)
            faults_.insert(faults_.end(), text.faults.begin(), text.faults.end());
        for (size_t i = 0; i < seen_.size(); ++i) {
            // Starting j after i compares each pair once and passes the label drawn earlier as the
            // first argument, which the cover test in Overlap relies on.
            for (size_t j = i + 1; j < seen_.size(); ++j) Overlap(seen_[i], seen_[j]);
        }
        return faults_;
    }

  private:
    void Visit(engine::Node& node) {
        // Counted before any early return, so every visited node has its own place in the order.
        ++order_;
        if (node.GetDisplayedOpacity() == 0) return;
        if (auto* layer = dynamic_cast<engine::LayerColor*>(&node)) {
            // A translucent layer lets the text below show, so it neither discards labels nor
            // counts as a cover.
            if (layer->GetDisplayedOpacity() < 255) return;
            engine::Rect box = WorldBox(node);
            // Everything drawn before a full-screen opaque layer is hidden from the player.
            if (Inside(screen_, box)) {
                // Dropping the older covers loses nothing, because a cover matters only between
                // two labels and the labels before it are gone too.
                seen_.clear();
                covers_.clear();
            }
            covers_.push_back({box, order_});
            return;
        }
        if (dynamic_cast<engine::Sprite*>(&node) != nullptr) {
            if (node.GetDisplayedOpacity() == 255) covers_.push_back({WorldBox(node), order_});
            return;
        }
        if (auto* label = dynamic_cast<engine::Label*>(&node)) Check(*label);
    }

    void Check(engine::Label& label) {
        if (label.GetString().empty()) return;
        engine::AffineTransform world = label.NodeToWorldTransform();
        engine::Rect ink = world.ApplyToRect(label.GetInkRect());
        // The return below comes before the label is recorded, so a row even partly outside the
        // window gets no faults and takes part in no overlap.
        if (const ScrollLayer* scroller = ScrollerOf(label)) {
            engine::Vec2 origin = scroller->ConvertToWorldSpace({0, 0});
            engine::Size size = scroller->GetScrollNode()->GetBoundingBox().size;
            engine::Rect window{origin.x, origin.y, size.width, size.height};
            // A row scrolled out of the window is under the screen's fixed panels.
            if (!Inside(ink, window)) return;
        }
        // Must come before the checks, since Fault writes to the last element of seen_.
        seen_.push_back({&label, ink, order_, {}});
        auto Fault = [&](const std::string& what) {
            seen_.back().faults.push_back(Quoted(label) + " " + what);
        };
        if (label.GetMissingGlyphCount() > 0)
            Fault("shows " + std::to_string(label.GetMissingGlyphCount()) + " missing-glyph box(es)");
        // The lengths of the transformed axes give the scale whatever the rotation.
        float scaleX = std::hypot(world.a, world.b), scaleY = std::hypot(world.c, world.d);
        // The small allowance absorbs rounding at the limit. With a limit of 0.9, scales of 0.85
        // and 1 are reported as 85%, while a ratio of 0.897 passes.
        if (scaleY > 0 && scaleX / scaleY < kMinimumSqueeze - 0.005f)
            Fault("is squeezed sideways to " + std::to_string(std::lround(100 * scaleX / scaleY)) + "%");
        if (scaleX > 0 && scaleY / scaleX < kMinimumSqueeze - 0.005f)
            Fault("is squashed to " + std::to_string(std::lround(100 * scaleY / scaleX)) + "% of its height");
        float size = label.GetFontSize() * scaleY;
        if (size < kReadableFontSize - 0.05f)
            Fault("is set at " + std::to_string(std::lround(size)) + ", below the readable " +
                  std::to_string(std::lround(kReadableFontSize)));
        engine::Size box = label.GetBox();
        // Compared in the label's own space, so scaling plays no part; a box with a zero side sets
        // no limit.
        if (box.width > 0 && box.height > 0 &&
            (label.GetTextSize().height > box.height + kSlack ||
             !Inside(label.GetInkRect(), {0, 0, box.width, box.height})))
            Fault("runs past its box");
        engine::Node* parent = label.GetParent();
        if (dynamic_cast<engine::MenuItem*>(parent) != nullptr) {
            if (!Inside(ink, WorldBox(*parent))) Fault("runs past its button " + Describe(WorldBox(*parent)));
        } else if (dynamic_cast<engine::Sprite*>(parent) != nullptr) {
            // A text placed on a picture (a tile, a bubble) stays on it.
            engine::Rect picture = WorldBox(*parent);
            // Only a text centred on the picture must stay within it: beside a picture spanning 0
            // to 100, a caption from 110 to 150 is left alone.
            engine::Vec2 centre{ink.MidX(), ink.MidY()};
            if (picture.Contains(centre) && !Inside(ink, picture))
                Fault("runs past the picture it is on " + Describe(picture));
        }
        if (!Inside(ink, screen_)) Fault("runs off the screen at " + Describe(ink));
    }

    void Overlap(const SeenText& first, const SeenText& second) {
        engine::Rect both = Intersection(first.ink, second.ink);
        if (both.size.width < kOverlap || both.size.height < kOverlap) return;
        for (const Cover& cover : covers_) {
            // The cover must hold the whole shared area and lie strictly between the two: for
            // labels at 3 and 8, a panel at 5 hides the first, but one at 2 or 9 does not.
            if (cover.order > first.order && cover.order < second.order && Inside(both, cover.rect)) return;
        }
        faults_.push_back(Quoted(*first.label) + " and " + Quoted(*second.label) + " overlap at " +
                          Describe(both));
    }

    engine::Node* root_;
    engine::Rect screen_;
    size_t order_ = 0;
    std::vector<SeenText> seen_;
    std::vector<Cover> covers_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> LayoutFaults(engine::Node* root) {
    if (root == nullptr) return {};
    return LayoutWalk(root).Run();
}

bool ExpectLayoutFits(const std::string& where) {
    std::vector<std::string> faults = LayoutFaults(engine::Director::Get().GetActiveScene());
    // ADD_FAILURE does not stop the test, so every fault gets reported.
    for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
    return faults.empty();
}

}  // namespace kalvexa_test
