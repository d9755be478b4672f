// The ending sequence: its pages one after another, then the band that names the ending.
#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/render/sprite.h"
#include "events/event_layer.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/scene_navigator.h"

namespace {

const char* Text(const char* key) {
    return GameState::getInstance().GetSystemString(key);
}

// Seconds the last page stands before the band comes over it; that page's own delay is not used.
constexpr float kBandDelay = 2;

}  // namespace

// Each call shows one page and books the next call, with endingPage carrying the position between
// them; SetEvent starts it at 1. With three pages, the first two calls book Ending after their
// page's own delay and the third books EndingEnd.
void EventLayer::Ending() {
    GameState& state = GameState::getInstance();
    const GameState::EndingPages& pages = state.GetEndingData(endingNumber);
    // Recording the clear and stopping the sound belong to the first page: endingPage has moved on
    // by the second call, so a viewing is not recorded twice.
    if (endingPage == 1) {
        // A replay from the gallery is no new clear (and the title's fresh run is no run).
        if (eventType != ToInt(EventType::EndingReplay)) {
            GameData* game = GameState::getGame();
            state.AddClear(endingNumber, game != nullptr ? game->GetDifficulty() : Difficulty::Normal);
        }
        GameSound::getInstance().StopAllEffect();
        GameSound::getInstance().StopMusic();
    }
    content->RemoveAllChildren();
    // An ending without pages (or read past its last) has nothing to show but its band.
    if (endingPage < 1 || endingPage > static_cast<int>(pages.size())) return EndingEnd();

    const EndingData& page = *pages[endingPage - 1];
    engine::Size screen = Visible();
    if (auto picture = engine::Sprite::Create(page.GetImagePath())) {
        picture->SetPosition(screen.width / 2, screen.height / 2);
        content->AddChild(picture);
    }
    // The page's X counts from the screen's centre and its Y from the top edge, so a text lower
    // down needs a negative Y: -200 on a screen 1000 high gives 800.
    CreateLabel(content.get(), Text(page.GetTextID()), screen.width / 2 + page.GetX(),
                screen.height + page.GetY(), static_cast<float>(page.GetTextSize()));
    if (const char* sound = page.GetSoundID()) PlayEffect(sound);

    if (endingPage < static_cast<int>(pages.size())) {
        After(page.GetDelay(), &EventLayer::Ending);
    } else {
        After(kBandDelay, &EventLayer::EndingEnd);
    }
    // Moved on last, because the picture, the text and the test for the last page all use the
    // number of the page being shown.
    ++endingPage;
}

// Adds the band without clearing content, so a last page stays visible behind it. The band covers
// y 150 to 250 and its labels are placed inside it: 25 means 175 on screen. The buttons stand
// below it at 100.
void EventLayer::EndingEnd() {
    GameState& state = GameState::getInstance();
    engine::Size screen = Visible();
    auto band = engine::LayerColor::Create({0, 0, 0, 192}, screen.width, 100);
    band->SetPosition(0, 150);
    content->AddChild(band);
    std::string name = Text(("ENDING_NAME" + Number2String(endingNumber)).c_str());

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    const ResourceData& okPicture = state.GetResource("OK_BUTTON");
    // A replay shows just the name and leads back to the gallery; an ending reached in play adds
    // the total, the way to the title and sharing.
    if (eventType == ToInt(EventType::EndingReplay)) {
        CreateLabel(band.get(), name, screen.width / 2, 50, 32, engine::Color3B::White());
        if (auto ok = CreateTextMenuItem(menu.get(), okPicture, Text("OK"), screen.width / 2, 100, 32,
                                         engine::Color3B::Black()))
            ok->SetCallback(Bind(&EventLayer::BackToEnding));
    } else {
        GameData* game = GameState::getGame();
        int unpaid = game != nullptr ? game->GetKalvexa() : 0;
        std::string total =
            std::string(Text("KALVEXA_TOTAL")) + ":" + GameState::MoneyUnit(unpaid, GameState::SIGN_NONE);
        CreateLabel(band.get(), total, screen.width / 2, 75, 32, engine::Color3B::White());
        CreateLabel(band.get(), name, screen.width / 2, 25, 32, engine::Color3B::White());
        if (auto title = CreateTextMenuItem(menu.get(), okPicture, Text("BACK_TO_TITLE"), screen.width / 2,
                                            100, 32, engine::Color3B::Black()))
            title->SetCallback(Bind(&EventLayer::BackToTitle));
        if (auto share = CreateMenuItem(menu.get(), state.GetResource("SHARE"), 50, 100))
            share->SetCallback(Bind(&EventLayer::ShareChooser));
    }
    // The last page's sound plays on; it is dropped from the cache once it has finished.
    UnloadSound();
}

void EventLayer::BackToEnding(Pressed) {
    SceneNavigator::Get().ToEndings();
}
