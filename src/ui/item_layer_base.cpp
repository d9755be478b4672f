/*
 * Provides the frame of a paged grid screen and the cycle that redraws it. Refresh has the derived
 * screen reload its list, empties contentNode, settles the page number and has the derived screen
 * fill the page; pressing a slot button then moves the cursor and updates the help and the use
 * button. The frame's own buttons live in menu and survive a Refresh, while cards and slot buttons
 * do not. init must succeed before the first Refresh.
 */
#include "ui/item_layer_base.h"

#include "content/game_state.h"
#include "engine/core/director.h"
#include "ui/creation.h"

namespace {

engine::Size Screen() {
    return engine::Director::Get().GetVisibleSize();
}

}  // namespace

engine::Vec2 ItemLayerBase::SlotPosition(int slot) {
    engine::Size screen = Screen();
    // Columns and rows are 160 apart, counted from the top left. Slot 6 is column 2 of row 1, so
    // it stands 80 right of the screen's centre (-240 + 320) and 220 above it (380 - 160).
    return {screen.width / 2 - 240 + static_cast<float>(slot % 4) * 160,
            screen.height / 2 + 380 - static_cast<float>(slot / 4) * 160};
}

bool ItemLayerBase::init() {
    page = 0;
    cursor = -1;
    if (!TouchBlockLayer::init({0, 0, 0, 192})) return false;
    GameState& state = GameState::getInstance();
    engine::Size screen = Screen();
    float cx = screen.width / 2;

    menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 10);
    contentNode = engine::Node::Create();
    contentNode->SetAnchorPoint({0, 0});
    AddChild(contentNode);
    cursorFrame = engine::DrawNode::Create();
    // Drawn around its own origin, so placing it at a slot's position centres it on the card
    // there.
    cursorFrame->DrawRect({-75, -75}, {75, 75}, {255, 0, 0, 255}, 4);
    cursorFrame->SetVisible(false);
    AddChild(cursorFrame, 5);

    const ResourceData& okPicture = state.GetResource("OK_BUTTON");
    auto use =
        CreateTextMenuItem(menu.get(), okPicture, GetUseText(), cx - 100, 60, 32, engine::Color3B::Black());
    auto close = CreateTextMenuItem(menu.get(), okPicture, state.GetSystemString("CLOSE"), cx + 100, 60, 32,
                                    engine::Color3B::Black());
    auto prev = CreateMenuItem(menu.get(), state.GetResource("PREVIOUS_BUTTON"), cx - 200, 160);
    auto next = CreateMenuItem(menu.get(), state.GetResource("NEXT_BUTTON"), cx + 200, 160);
    if (!use || !close || !prev || !next) return false;
    use->SetCallback([this](engine::MenuItem* pressed) { Use(pressed); });
    use->SetOpacity(128);
    close->SetCallback([this](engine::MenuItem* pressed) { Close(pressed); });
    prev->SetCallback([this](engine::MenuItem* pressed) { PrevPage(pressed); });
    next->SetCallback([this](engine::MenuItem* pressed) { NextPage(pressed); });
    useButton = use.get();
    closeButton = close.get();
    prevButton = prev.get();
    nextButton = next.get();

    auto pages = CreateLabel(this, "", cx, 160, 32, engine::Color3B::White());
    auto help = CreateLabel(this, "", cx, 360, 32, engine::Color3B::White());
    if (!pages || !help) return false;
    help->SetAnchorPoint({0.5f, 1.0f});
    pageLabel = pages.get();
    helpLabel = help.get();
    return true;
}

void ItemLayerBase::PrevPage(engine::MenuItem*) {
    // May leave page at -1; Refresh has it wrapped by QueryItemPageInfo. With 20 entries the last
    // page is 19 / 16 = 1, so -1 becomes 1, and stepping on from 1 to 2 becomes 0.
    --page;
    Refresh();
}

void ItemLayerBase::NextPage(engine::MenuItem*) {
    ++page;
    Refresh();
}

void ItemLayerBase::SelectItem(engine::MenuItem* pressed) {
    if (pressed == nullptr) return;
    cursor = pressed->GetTag();
    RefreshCursor();
}

void ItemLayerBase::Close(engine::MenuItem*) {
    SetVisible(false);
}

bool ItemLayerBase::IsUsable() {
    return cursor >= 0;
}

void ItemLayerBase::Refresh() {
    RefreshData();
    contentNode->RemoveAllChildren();
    auto pageMenu = engine::Menu::Create();
    pageMenu->SetPosition(0, 0);
    contentNode->AddChild(pageMenu, 10);
    PageInfo info = QueryItemPageInfo();
    // Stored before RefreshItem, which works out the page again from this field. An empty list
    // still counts as one page, since (0 - 1) / 16 is 0, so the paging controls stay hidden.
    page = info.page;
    RefreshItem(pageMenu.get());

    bool paged = info.pageCount >= 2;
    pageLabel->SetString(paged ? std::to_string(page + 1) + "/" + std::to_string(info.pageCount) : "");
    pageLabel->SetVisible(paged);
    prevButton->SetVisible(paged);
    nextButton->SetVisible(paged);

    cursor = -1;
    RefreshCursor();
}

void ItemLayerBase::RefreshCursor() {
    // A derived screen may call a selected entry unusable: the red frame and the help are then
    // still shown, but the use button is dimmed and disabled.
    bool usable = IsUsable();
    useButton->SetEnabled(usable);
    useButton->SetOpacity(usable ? 255 : 128);
    if (cursor < 0) {
        cursorFrame->SetVisible(false);
        ShowHelp("");
        return;
    }
    cursorFrame->SetPosition(SlotPosition(cursor % kPerPage));
    cursorFrame->SetVisible(true);
    ShowHelp(GetHelp());
}

engine::MenuItem* ItemLayerBase::AddSlotButton(engine::Menu* pageMenu, int index, engine::Size size) {
    auto button = engine::MenuItem::Create([this](engine::MenuItem* pressed) { SelectItem(pressed); });
    button->SetContentSize(size);
    button->SetPosition(SlotPosition(index % kPerPage));
    pageMenu->AddItem(button, 0, index);
    return button.get();
}

void ItemLayerBase::ShowHelp(const std::string& text) {
    helpLabel->SetString(text);
    helpLabel->SetScaleX(1);
    FitLabel(helpLabel, Screen().width - 40);
}
