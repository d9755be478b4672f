/*
 * Shows the tombs of earlier runs page by page and erases one or all of them after a question.
 * init builds the parts that stay (back button, page buttons, page label), while all that depends
 * on the list sits in `container`, which Refresh empties and rebuilds after a page turn or an
 * erasure. A press on a tomb or on the clear button goes through AskOnce, and the answer returns
 * as a notice to doRemoveNotification or doClearNotification, which change the list in GameState.
 * The destructor then decides whether the list has to be saved.
 */
#include "scenes/tomb_scene.h"

#include <algorithm>

#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"
#include "ui/page_info.h"

namespace {

constexpr float kFontSize = 32;
// The plate's room under the name for the cause of death: four lines at the readable size.
constexpr float kNameHeight = 64;
constexpr float kDeathTextHeight = 116;
constexpr float kDeathTextSize = 24;
constexpr float kRowSpacing = 300;
// Taken once from the whole width of the picture, not from each side.
constexpr float kPlateInset = 100;
constexpr int kTombZOrder = 10;
// The question is added to the layer itself, beside the container, and has to lie above everything
// there.
constexpr int kQuestionZOrder = 1000;

}  // namespace

// Counted from 0. It outlives the scene, so it may point past a list that has since become
// shorter; Refresh corrects it.
int Tomb::tombPage = 0;

std::shared_ptr<engine::Scene> Tomb::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Tomb> Tomb::create() {
    auto layer = std::make_shared<Tomb>();
    return layer->init() ? layer : nullptr;
}

Tomb::Tomb() : engine::LayerColor({158, 130, 76, 255}) {}

// The observers hold a bare `this`, so they have to be removed before the object is gone.
Tomb::~Tomb() {
    engine::NotificationCenter::Get().RemoveAllObservers(this);
    GameState& state = GameState::getInstance();
    // Inside this scene the list changes only by erasing, so comparing sizes is enough: 7 tombs at
    // entry and 6 now means a save, while clearing and leaving an empty list alone does not.
    if (static_cast<int>(state.GetTombList().size()) != tombCountAtEntry) state.SaveTomb();
    GameSound::getInstance().UnloadEffect("ERASE");
}

bool Tomb::init() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    const float cx = screen.width / 2;

    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) BackToTitle(nullptr);
    };
    AddKeyListener(backKey);
    // Has to be taken before the first erasure, since the destructor compares against it.
    tombCountAtEntry = static_cast<int>(state.GetTombList().size());

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    auto back =
        CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("BACK_TO_TITLE"),
                           screen.width - 120, 50, kFontSize, engine::Color3B::Black());
    if (back) back->SetCallback([this](engine::MenuItem* item) { BackToTitle(item); });
    pageLabel = CreateLabel(this, "", cx, 150, kFontSize);
    prevButton = CreateMenuItem(menu.get(), state.GetResource("PREVIOUS_BUTTON"), cx - 200, 150);
    if (prevButton) prevButton->SetCallback([this](engine::MenuItem* item) { PrevPage(item); });
    nextButton = CreateMenuItem(menu.get(), state.GetResource("NEXT_BUTTON"), cx + 200, 150);
    if (nextButton) nextButton->SetCallback([this](engine::MenuItem* item) { NextPage(item); });

    // The page label and the page buttons stay outside this node, so they survive the emptying in
    // Refresh. It must exist before Refresh runs, and so must they, or the first page would show
    // without its number.
    container = engine::Node::Create();
    container->SetAnchorPoint({0, 0});
    AddChild(container);
    Refresh();

    engine::NotificationCenter& notices = engine::NotificationCenter::Get();
    // AskOnce hands these same names to the message box, so the name alone decides which handler
    // hears the answer.
    notices.AddObserver(this, kClearNotice, [this](const std::string& text) { doClearNotification(text); });
    notices.AddObserver(this, kRemoveNotice, [this](const std::string& text) { doRemoveNotification(text); });
    GameSound::getInstance().PlayMusic("BGM_TOMB", true);
    GameSound::getInstance().PreloadEffect("ERASE");
    return true;
}

void Tomb::Refresh() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    const float w = screen.width, h = screen.height;
    container->RemoveAllChildren();

    const std::vector<GameState::TombData>& tombs = state.GetTombList();
    const int count = static_cast<int>(tombs.size());
    // The stored page may be out of range here: the page buttons step without a check, and an
    // erasure can empty the last page. The page that comes back is stored, so the next step starts
    // from the one really shown.
    PageInfo page = QueryPageInfo(tombPage, count, kTombsPerPage);
    tombPage = page.page;
    // Six tombs fit on one page, so the label is blank and the buttons are hidden; the seventh
    // brings them out.
    bool paged = count > kTombsPerPage;
    if (pageLabel) {
        pageLabel->SetString(paged ? Number2String(page.page + 1) + "/" + Number2String(page.pageCount) : "");
    }
    if (prevButton) prevButton->SetVisible(paged);
    if (nextButton) nextButton->SetVisible(paged);

    std::string title = state.GetSystemString("TOMB_COUNT");
    ReplaceString(title, "{COUNT}", count);
    CreateLabel(container.get(), title, w / 2, h - 30, kFontSize);

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    container->AddChild(menu);
    // Held to the count so that a last page with fewer than six tombs never reads past the list.
    const int end = std::min(page.endIndex, count);
    for (int index = page.firstIndex; index < end; ++index) {
        // The place on the page, 0 to 5, filled in two columns from the top. For k = 3 the column
        // is 1 and the row is 1, which gives x = 3/4 of the width and y = h - 500.
        int k = index - page.firstIndex;
        auto tomb =
            CreateTomb(menu.get(), tombs[index], w / 4 + (w / 2) * (k % 2), h - kRowSpacing * (k / 2) - 200);
        if (!tomb) continue;
        // The index in the whole list, not the place on the page. It stays right because every
        // erasure ends in Refresh, which makes new buttons with new tags.
        tomb->SetTag(index);
        tomb->SetCallback([this](engine::MenuItem* item) { RemoveTomb(item); });
    }
    if (count > 0) {
        auto clear = CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"),
                                        state.GetSystemString("CLEAR_TOMB"), 120, 50, kFontSize,
                                        engine::Color3B::Black());
        if (clear) clear->SetCallback([this](engine::MenuItem* item) { ClearTomb(item); });
    }
}

// The type of `parent` decides what is made: a pressable button in a menu, or a mere picture
// anywhere else. The texts are children of the button, so their positions are measured from its
// own size.
std::shared_ptr<engine::MenuItemImage> Tomb::CreateTomb(engine::Node* parent, const GameState::TombData& tomb,
                                                        float x, float y) {
    GameState& state = GameState::getInstance();
    auto* menu = dynamic_cast<engine::Menu*>(parent);
    std::shared_ptr<engine::MenuItemImage> button;
    if (menu) {
        button = CreateMenuItem(menu, state.GetResource("TOMB_ONE"), x, y, kTombZOrder);
    } else {
        // Outside a menu (the copy over the question) the tomb is a picture: it answers nothing.
        auto picture = engine::Menu::Create();
        picture->SetPosition(0, 0);
        picture->SetEnabled(false);
        button = CreateMenuItem(picture.get(), state.GetResource("TOMB_ONE"), x, y, kTombZOrder);
        // Attached only once the button exists, so a failed picture leaves no empty menu behind on
        // the parent.
        if (button) parent->AddChild(picture, kTombZOrder);
    }
    if (!button) return nullptr;
    engine::Size size = button->GetContentSize();
    // Inside the engraved plate of the stone, which is narrower than the picture.
    float width = size.width - kPlateInset;
    auto name = CreateLabel(button.get(), tomb.name, size.width / 2, size.height / 2 + 80, kFontSize);
    // A long name may take two lines of the plate's top.
    if (name) FitLabel(name.get(), width, kNameHeight);
    auto death = CreateLabel(button.get(), state.CreateDeadText(true, tomb.day, tomb.money, tomb.reason),
                             size.width / 2, size.height / 2 - 10, kDeathTextSize);
    if (death) FitLabel(death.get(), width, kDeathTextHeight);
    // A worker who fell on Relaxed has it written under his death.
    if (tomb.difficulty == Difficulty::Relaxed) {
        // Sits 10 + 58 + 12 = 80 below the middle, just under the room of the death text, as far
        // down as the name is up.
        auto mark =
            CreateLabel(button.get(), state.GetSystemString(DifficultyNameKey(tomb.difficulty)),
                        size.width / 2, size.height / 2 - 10 - kDeathTextHeight / 2 - 12, kDeathTextSize);
        if (mark) FitLabel(mark.get(), width);
    }
    return button;
}

void Tomb::PrevPage(engine::MenuItem*) {
    --tombPage;
    Refresh();
}

void Tomb::NextPage(engine::MenuItem*) {
    ++tombPage;
    Refresh();
}

void Tomb::AskOnce(const std::string& text, const char* notice, const GameState::TombData* shown) {
    if (questionOpen) return;
    // The flag is raised only when the box exists. Raising it earlier would block all later
    // questions if the box could not be made, as no answer would ever lower it.
    auto box = CustomMessageBox::create(BOX_YES_NO, text, notice);
    if (!box) return;
    questionOpen = true;
    box->SetPosition(0, 0);
    AddChild(box, kQuestionZOrder);
    if (shown) {
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        CreateTomb(box.get(), *shown, screen.width / 2, screen.height / 2 + 300);
    }
}

void Tomb::RemoveTomb(engine::MenuItem* pressed) {
    GameState& state = GameState::getInstance();
    // AskOnce checks the flag too, but only after `removeIndex` would have been overwritten: a
    // second press would then turn the pending question to another tomb.
    if (pressed == nullptr || questionOpen) return;
    int index = pressed->GetTag();
    if (index < 0 || index >= static_cast<int>(state.GetTombList().size())) return;
    removeIndex = index;
    AskOnce(state.GetSystemString("CHECK_REMOVE_TOMB"), kRemoveNotice, &state.GetTombList()[index]);
}

void Tomb::ClearTomb(engine::MenuItem*) {
    AskOnce(GameState::getInstance().GetSystemString("CHECK_CLEAR_TOMB"), kClearNotice, nullptr);
}

void Tomb::doRemoveNotification(const std::string& text) {
    // Either answer lets a new question be asked; any other text changes nothing.
    if (text == "CANCEL") questionOpen = false;
    if (text != "OK") return;
    questionOpen = false;
    GameState& state = GameState::getInstance();
    std::vector<GameState::TombData> kept;
    const std::vector<GameState::TombData>& tombs = state.GetTombList();
    // With tombs A, B, C and `removeIndex` 1, A and C are kept in their order.
    for (int i = 0; i < static_cast<int>(tombs.size()); ++i) {
        if (i != removeIndex) kept.push_back(tombs[i]);
    }
    state.SetTomb(kept);
    Refresh();
    GameSound::getInstance().PlayEffect("ERASE");
}

void Tomb::doClearNotification(const std::string& text) {
    if (text == "CANCEL") questionOpen = false;
    if (text != "OK") return;
    questionOpen = false;
    // Refresh then finds a count of 0 and leaves out the clear button.
    GameState::getInstance().SetTomb({});
    Refresh();
    GameSound::getInstance().PlayEffect("ERASE");
}

void Tomb::BackToTitle(engine::MenuItem*) {
    if (leaving) return;
    // Keeps the result of the request, so a refused switch can be tried again while an accepted
    // one is not asked for twice.
    leaving = SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
}
