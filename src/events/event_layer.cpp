// The event screen as a container: its life, how an event closes and in what order its
// callbacks run, and the effects it plays.
#include "events/event_layer.h"

#include <algorithm>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "events/card_rules.h"
#include "events/excuse_odds.h"
#include "sound/game_sound.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/relative_layer.h"
#include "ui/shopping_layer.h"
#include "ui/tip_layer.h"
#include "ui/vs_layer.h"

std::shared_ptr<EventLayer> EventLayer::create() {
    auto layer = std::make_shared<EventLayer>();
    return layer->Init() ? layer : nullptr;
}

EventLayer::~EventLayer() {
    engine::NotificationCenter::Get().RemoveAllObservers(this);
}

bool EventLayer::Init() {
    if (!TouchBlockLayer::init({0, 0, 0, 0})) return false;
    content = engine::Node::Create();
    content->SetAnchorPoint({0, 0});
    content->SetPosition(0, 0);
    AddChild(content);

    relativeLayer = RelativeLayer::create();
    if (!relativeLayer) return false;
    relativeLayer->SetPosition(0, 0);
    relativeLayer->Refresh();
    relativeLayer->SetChanceOf(excuse::RelativeChance);
    relativeLayer->SetUseCallback([this](int chance) { Try(chance); });
    relativeLayer->SetVisible(false);
    AddChild(relativeLayer, 20);

    engine::NotificationCenter::Get().AddObserver(
        this, "NotNeed", [this](const std::string& answer) { doNotNeedNotification(answer); });
    return true;
}

void EventLayer::Close() {
    // The close runs the callbacks on the next action step. The screen stays up (empty,
    // still holding the clock) until they have run, so the next queued record is shown
    // only after them; unless one of them has shown an event of its own.
    Callback closing = onClose;
    unsigned closedEvent = shownEvents;
    RunAction(engine::CallFunc::Create([this, closing, closedEvent] {
        if (closing) closing();
        if (shownEvents == closedEvent) SetVisible(false);
    }));
    Callback nothing = [] {};
    onSuccess = onFailure = onClose = nothing;
    ClearContent();
    relativeLayer->SetVisible(false);
    if (GameMainHost* host = current::MainScreen()) host->RefreshStatusLayer();
    UnloadSound();
}

void EventLayer::Dismiss() {
    Callback nothing = [] {};
    onSuccess = onFailure = onClose = nothing;
    ClearContent();
    relativeLayer->SetVisible(false);
    SetVisible(false);
    if (GameMainHost* host = current::MainScreen()) host->RefreshStatusLayer();
    UnloadSound();
}

void EventLayer::PushClose(Pressed) {
    Close();
}

void EventLayer::PlayEffect(const char* name) {
    if (name == nullptr || *name == '\0') return;
    playedEffects.push_back(name);
    GameSound::getInstance().PlayEffect(name);
}

void EventLayer::UnloadSound() {
    // An effect still playing (the jingle of a lost confrontation) is dropped when it ends.
    for (const std::string& name : playedEffects) GameSound::getInstance().UnloadEffectWhenDone(name);
    playedEffects.clear();
}

void EventLayer::Success() {
    Callback won = onSuccess;
    RunAction(engine::CallFunc::Create([won] {
        if (won) won();
    }));
    Close();
}

void EventLayer::Fail() {
    Callback lost = onFailure;
    RunAction(engine::CallFunc::Create([lost] {
        if (lost) lost();
    }));
    Close();
}

// ---- helpers shared by the files ----

void EventLayer::ClearContent() {
    // A step still waiting (the next face of a roll, a boss's reaction) belongs to the event
    // that is over.
    content->StopAllActions();
    content->RemoveAllChildren();
}

engine::Size EventLayer::Visible() {
    return engine::Director::Get().GetVisibleSize();
}

std::shared_ptr<engine::Sprite> EventLayer::AddCentrePicture(const char* resourceID, int z) {
    engine::Size screen = Visible();
    return CreateSprite(content.get(), GameState::getInstance().GetResource(resourceID), screen.width / 2,
                        screen.height / 2, z);
}

engine::Node* EventLayer::AddBossLine(const std::string& text, float fromTop) {
    engine::Size screen = Visible();
    float y = screen.height - fromTop;
    auto line = engine::Node::Create();
    line->SetAnchorPoint({0, 0});
    content->AddChild(line, 10);
    auto label = CreateLabel(line.get(), text, screen.width / 2, y, 50, 1);
    if (!label) return line.get();
    // The screen beneath shows through the event screen, and the line stands where the
    // main screen's status panel is (its top 180 points): a white band from under the line,
    // and at least under the panel, up to the top edge hides the panel whole, so none of its
    // bars or numbers shows through the words or peeks out round them.
    constexpr float kStatusPanelHeight = 180;
    float bottom = std::min(y - label->GetContentSize().height * label->GetScaleY() / 2 - 10,
                            screen.height - kStatusPanelHeight);
    auto band = engine::LayerColor::Create({255, 255, 255, 255}, screen.width, screen.height - bottom);
    band->SetPosition(0, bottom);
    line->AddChild(band, 0);
    return line.get();
}

void EventLayer::AddBackdrop() {
    engine::Size screen = Visible();
    auto page = engine::LayerColor::Create({255, 255, 255, 255}, screen.width, screen.height);
    page->SetPosition(0, 0);
    content->AddChild(page, -1);
}

void EventLayer::After(float delay, void (EventLayer::*step)()) {
    RunDelayAction(content.get(), delay, engine::CallFunc::Create([this, step] { (this->*step)(); }));
}

engine::MenuItem::Callback EventLayer::Bind(void (EventLayer::*handler)(Pressed)) {
    return [this, handler](engine::MenuItem* pressed) { (this->*handler)(pressed); };
}

void EventLayer::Warn(const char* textKey) {
    GameState& state = GameState::getInstance();
    state.Warning(content.get(), state.GetSystemString(textKey));
}

void EventLayer::OpenShop() {
    // Closing the shop returns to what is under it: the card, whose other answer closes
    // the event, or the weekend, where another choice is still to be made.
    auto shop = ShoppingLayer::create();
    if (!shop) return;
    shop->SetPosition(0, 0);
    shop->Refresh();
    AddChild(shop, 100);
}

template <typename Screen>
Screen* EventLayer::Front() {
    Screen* front = nullptr;
    ForEachInDrawOrder([&front](engine::Node& node) {
        if (auto* screen = dynamic_cast<Screen*>(&node); screen != nullptr && screen->IsVisibleInTree())
            front = screen;
    });
    return front;
}

bool EventLayer::Back() {
    if (TipLayer* tip = Front<TipLayer>()) {
        tip->OK(nullptr);
        return true;
    }
    if (ShoppingLayer* shop = Front<ShoppingLayer>()) {
        shop->Close();
        return true;
    }
    if (VsLayer* contest = Front<VsLayer>()) {
        contest->Cancel(nullptr);
        return true;
    }
    if (relativeLayer->IsVisible()) {
        relativeLayer->Close();
        return true;
    }
    auto view = shownCardView.lock();
    if (view != nullptr && view->GetParent() == content.get() && shownCard != nullptr &&
        cards::OnlyInforms(*shownCard)) {
        ChooseAnswer(*shownCard, 0);
        return true;
    }
    return false;
}
