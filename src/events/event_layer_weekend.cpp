// The day off: the choice of actions, their result pages, the relatives, dolls and drinks.
#include <algorithm>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/render/draw_node.h"
#include "events/event_layer.h"
#include "events/weekend.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/relative_card.h"

namespace {

constexpr float kActionSize = 200;
// Leaves a margin of 10 on each side of the 200 tile; the caption is held to the same width.
constexpr float kPictureBox = 180;

}  // namespace

void EventLayer::ShowWeekend() {
    engine::Size screen = Visible();
    float cx = screen.width / 2, cy = screen.height / 2;
    // Opaque: the heading stands at the height of the main screen's experience bar, whose
    // black stayed black through any dimming (at 192, and still at 236, the heading read as
    // written inside the bar, with its "0/20" beside it).
    auto dark = engine::LayerColor::Create({0, 0, 0, 255});
    dark->SetPosition(0, 0);
    content->AddChild(dark);
    CreateLabel(content.get(), Text("WEEKEND_SELECTION"), cx, cy + 420, 32, engine::Color3B::White());

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    auto lines = engine::DrawNode::Create();
    lines->SetPosition(0, 0);
    content->AddChild(lines);

    GameMainHost* host = current::MainScreen();
    bool sick = host != nullptr && host->IsSick();
    // Which actions appear, and where, comes from weekend::OfferedActions; its offsets count from
    // the screen's centre, and each tag comes back in WeekendSelection.
    if (GameData* game = current::Run()) {
        for (const weekend::ActionButton& action : weekend::OfferedActions(*game, sick))
            CreateWeekendAction(lines.get(), menu.get(), action.textKey, action.pictureID, action.tag,
                                cx + action.dx, cy + action.dy);
    }
    CreateLabel(dark.get(), Text("SHOPPING_HELP"), cx, cy - 550, 24, engine::Color3B::White());
}

// Builds one tile from separate nodes: a framed white square, a picture, a caption band and a
// button without a picture of its own. The square goes into the shared lines node, which
// ShowWeekend adds before the tiles, so pictures and bands lie over it.
void EventLayer::CreateWeekendAction(engine::DrawNode* lines, engine::Menu* menu, const char* textKey,
                                     const char* picture, int tag, float x, float y) {
    float half = kActionSize / 2;
    // x and y are the tile's centre: at x = 300 the square runs from 200 to 400.
    engine::Vec2 from{x - half, y - half}, to{x + half, y + half};
    lines->DrawSolidRect(from, to, {255, 255, 255, 255});
    lines->DrawRect(from, to, {0, 0, 0, 255}, 2);

    auto sprite = CreateSprite(content.get(), GameState::getInstance().GetResource(picture), x, y);
    FitSprite(sprite.get(), kPictureBox, kPictureBox);

    auto band = engine::LayerColor::Create({0, 0, 64, 192}, kActionSize, 40);
    band->SetPosition(x - half, y - half);
    content->AddChild(band);
    auto caption = CreateLabel(band.get(), Text(textKey), half, 20, 32, engine::Color3B::White());
    FitLabel(caption.get(), kPictureBox);

    auto button = engine::MenuItem::Create(Bind(&EventLayer::WeekendSelection));
    button->SetContentSize({kActionSize, kActionSize});
    button->SetPosition(x, y);
    // The tag is what tells the tiles apart, as they all share one callback.
    menu->AddItem(button, 0, tag);
}

// Carries out the chosen action on the run and shows its result; finalAnswer keeps the tag. Apart
// from the shop, the known actions end on a SimpleEvent page whose "OK" closes the event, while an
// unknown tag closes it at once.
void EventLayer::WeekendSelection(Pressed pressed) {
    if (pressed == nullptr) return;
    finalAnswer = pressed->GetTag();
    GameData* game = current::Run();
    if (game == nullptr) return Close();
    switch (finalAnswer) {
        case weekend::ACTION_SLEEP:
            SimpleEvent("MY_SLEEP", Text("WEEKEND_SELECTION0_RESULT"));
            weekend::Sleep(*game);
            PlayEffect("ZZZ");
            break;
        case weekend::ACTION_REST: {
            std::string text = Text("WEEKEND_SELECTION1_RESULT");
            ReplaceString(text, "{POINT}", weekend::kRestPoints);
            SimpleEvent("MY_REST", text);
            weekend::Rest(*game);
            PlayEffect("WHISTLE");
            break;
        }
        case weekend::ACTION_PART_TIME: {
            content->RemoveAllChildren();
            // The job is done before the page is built, because the text needs the pay it returns;
            // sleep and rest return nothing the text uses and can follow their page.
            int pay = weekend::PartTime(*game);
            // The part-time job reports with the key numbered one above its own.
            std::string text = Text("WEEKEND_SELECTION3_RESULT");
            ReplaceString(text, "{MONEY}", GameState::MoneyUnit(pay, GameState::SIGN_NONE));
            SimpleEvent("MY_ALBA", text);
            PlayEffect("SELL");
            break;
        }
        case weekend::ACTION_FAMILY:
            NewRelative();
            PlayEffect("EVENT");
            break;
        case weekend::ACTION_SHOP:
            OpenShop();
            break;
        case weekend::ACTION_SEWING:
            NewDoll();
            PlayEffect("EVENT");
            break;
        case weekend::ACTION_MEDICINE:
            NewMedicine();
            PlayEffect("EVENT");
            break;
        default:
            Close();
            break;
    }
}

// Lays an opaque white page with text and "OK" over content without clearing it. An empty picture
// means the caller has put its own sprites there: they were added at z 1 and so stay above this
// page, which comes later but at the default z.
void EventLayer::SimpleEvent(const std::string& picture, const std::string& text) {
    engine::Size screen = Visible();
    float cx = screen.width / 2, cy = screen.height / 2;
    auto page = TouchBlockLayer::create({255, 255, 255, 255});
    page->SetPosition(0, 0);
    content->AddChild(page);
    if (!picture.empty())
        CreateSprite(page.get(), GameState::getInstance().GetResource(picture), cx, cy + 200);
    CreateLabel(page.get(), text, cx, cy - 200, 32);

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    auto ok = CreateTextMenuItem(menu.get(), GameState::getInstance().GetResource("OK_BUTTON"), Text("OK"),
                                 cx, 100, 32, engine::Color3B::Black(), 10);
    if (ok) ok->SetCallback(Bind(&EventLayer::PushClose));
}

// Makes the visit, then lays out whoever was met in one row and reports either the single
// relative's age or the number met.
void EventLayer::NewRelative() {
    content->RemoveAllChildren();
    GameData* game = current::Run();
    if (game == nullptr) return;
    std::vector<Relative*> met = weekend::VisitFamily(*game);
    // The last index, or -1 when nobody was met; the loop then does not run and the text below
    // reports 0.
    int k = static_cast<int>(met.size()) - 1;
    // Four or more cards stand 100 apart instead of 200, which keeps a longer row narrower.
    float step = met.size() < 4 ? 200 : 100;
    float half = step / 2;
    engine::Size screen = Visible();
    for (int i = 0; i <= k; ++i) {
        // The first relative met stands rightmost; the row is centred.
        auto card = RelativeCard::create(met[i]);
        if (!card) continue;
        // With three met on a screen 640 wide, k is 2 and half is 100, so the cards stand at 520,
        // 320 and 120.
        card->SetPosition(screen.width / 2 - k * half + (k - i) * step, screen.height / 2 + 200);
        content->AddChild(card, 1);
    }
    std::string text;
    if (met.size() == 1) {
        text = Text("WEEKEND_SELECTION4_RESULT");
        ReplaceString(text, "{AGE}", met.front()->GetAge());
    } else {
        text = Text("WEEKEND_SELECTION4_RESULT2");
        ReplaceString(text, "{NUMBER}", static_cast<int>(met.size()));
    }
    SimpleEvent("", text);
}

// The sewing does not depend on the item's data: doll serves only for the pictures, and the count
// is reported even when none can be drawn.
void EventLayer::NewDoll() {
    content->RemoveAllChildren();
    GameData* game = current::Run();
    if (game == nullptr) return;
    const Item* doll = GameState::getInstance().GetItem("ITEM_DOLL");
    int sewn = weekend::SewDolls(*game);
    engine::Size screen = Visible();
    if (doll != nullptr) {
        for (int i = 0; i < sewn; ++i) {
            auto sprite = engine::Sprite::CreateWithFrameName(doll->GetImagePath());
            if (!sprite) continue;
            // Centres the row at 200 apart: three dolls on a screen 640 wide stand at 120, 320 and
            // 520, left to right.
            sprite->SetPosition(screen.width / 2 - (100.0f * sewn - 100) + 200.0f * i,
                                screen.height / 2 + 200);
            content->AddChild(sprite, 1);
        }
    }
    std::string text = Text("SEWING_END");
    ReplaceString(text, "{NUMBER}", sewn);
    SimpleEvent("", text);
}

// Shows one picture whatever the amount, with the number made in a badge on it and again in the
// text.
void EventLayer::NewMedicine() {
    content->RemoveAllChildren();
    GameData* game = current::Run();
    if (game == nullptr) return;
    const Item* drink = GameState::getInstance().GetItem("ITEM_DRINK1");
    int made = weekend::MakeMedicine(*game);
    engine::Size screen = Visible();
    if (drink != nullptr) {
        if (auto sprite = engine::Sprite::CreateWithFrameName(drink->GetImagePath())) {
            sprite->SetPosition(screen.width / 2, screen.height / 2 + 200);
            content->AddChild(sprite, 1);
            engine::Size size = sprite->GetContentSize();
            auto badge = engine::LayerColor::Create({0, 0, 0, 192}, 60, 30);
            // Measured from the sprite's lower left corner. The 60 by 30 badge ends 10 short of
            // the right and top edges: on a 120 by 120 picture it covers x 50 to 110 and y 80 to
            // 110.
            badge->SetPosition(size.width - 70, size.height - 40);
            sprite->AddChild(badge);
            auto count = CreateLabel(badge.get(), Number2String(made), 30, 15, 24, engine::Color3B::White());
            FitLabel(count.get(), 50);
        }
    }
    std::string text = Text("EVENT_MAKE_ITEM_DETAIL");
    ReplaceString(text, "{N}", made);
    SimpleEvent("", text);
}
