#pragma once
// The paged grid every list of belongings is built on: 16 cards a page in four rows of
// four, a red frame round the selected card, its help text, page buttons, a use button and
// a close button. Derived screens say what the list holds and what using an entry does.
#include <memory>
#include <string>

#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "ui/page_info.h"
#include "ui/touch_block_layer.h"

class ItemLayerBase : public TouchBlockLayer {
  public:
    static constexpr int kPerPage = 16;

    // Builds the frame; derived screens call it from their own creation, after construction
    // (it asks the derived screen for the use button's caption).
    virtual bool init();
    using TouchBlockLayer::init;

    virtual void PrevPage(engine::MenuItem* pressed);
    virtual void NextPage(engine::MenuItem* pressed);
    // Selects the entry whose index in the whole list is the button's tag.
    virtual void SelectItem(engine::MenuItem* pressed);
    virtual void Use(engine::MenuItem* pressed) = 0;
    // Hides the screen.
    virtual void Close(engine::MenuItem* pressed = nullptr);
    virtual PageInfo QueryItemPageInfo() = 0;
    // Rebuilds the list the screen shows.
    virtual void RefreshData() = 0;
    // Builds the current page's cards and their buttons in `menu`.
    virtual void RefreshItem(engine::Menu* menu) = 0;
    virtual void RefreshCursor();
    virtual std::string GetHelp() = 0;
    virtual bool IsUsable();
    virtual std::string GetUseText() = 0;
    // Rebuilds the current page and drops the selection.
    virtual void Refresh();

    int GetPage() const { return page; }
    int GetCursor() const { return cursor; }
    engine::MenuItem* GetUseButton() const { return useButton; }
    engine::MenuItem* GetPrevButton() const { return prevButton; }
    engine::MenuItem* GetNextButton() const { return nextButton; }
    engine::Label* GetHelpLabel() const { return helpLabel; }
    engine::Label* GetPageLabel() const { return pageLabel; }
    engine::Node* GetContentNode() const { return contentNode.get(); }
    engine::Node* GetCursorFrame() const { return cursorFrame.get(); }

    // Where slot `slot` (0 to 15) of a page stands.
    static engine::Vec2 SlotPosition(int slot);

  protected:
    // The invisible button over a card: the card's size at its slot, tagged with the
    // entry's index in the whole list.
    engine::MenuItem* AddSlotButton(engine::Menu* menu, int index, engine::Size size);
    // A label of the frame squeezed to fit the screen's width.
    void ShowHelp(const std::string& text);

    std::shared_ptr<engine::Node> contentNode;
    int page = 0;
    int cursor = -1;
    std::shared_ptr<engine::DrawNode> cursorFrame;
    engine::Label* pageLabel = nullptr;
    engine::Label* helpLabel = nullptr;
    engine::MenuItem* prevButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* useButton = nullptr;
    engine::MenuItem* closeButton = nullptr;
    std::shared_ptr<engine::Menu> menu;
};
