/*
 * Puts up a notice of one or two sentences on the node that shared, then fades it out and removes
 * it. NoticeText builds the text first, because the height of the wrapped label decides the height
 * of the band and so where the notice sits. A notice still on the same parent is taken off before
 * the new one goes up.
 */
#include "platform/share_notice.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "ui/creation.h"

namespace {

constexpr float kShownSeconds = 3.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kMargin = 20.0f;
constexpr float kPadding = 16.0f;
// At the top, where a phone shows its banners: the screens that share keep their
// buttons and the ending's name low, and the notice must hide none of them.
constexpr float kTop = 20.0f;
constexpr float kFontSize = 22.0f;
constexpr int kNoticeZOrder = 1001;

std::string NoticeText(bool textCopied, const std::string& picturePath) {
    GameState& state = GameState::getInstance();
    std::string text = state.GetSystemString(textCopied ? "SHARE_COPIED" : "SHARE_NOT_COPIED");
    if (!picturePath.empty()) {
        std::string picture = state.GetSystemString("SHARE_PICTURE");
        // The picture's sentence is a template from the string table; {PATH} gives way to the real
        // path before it goes on its own line.
        ReplaceString(picture, "{PATH}", picturePath);
        text += "\n" + picture;
    }
    return text;
}

}  // namespace

void ShowShareNotice(engine::Node* parent, bool textCopied, const std::string& picturePath) {
    if (!parent) return;
    if (engine::Node* old = parent->GetChildByName(kShareNoticeName)) old->RemoveFromParent();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float width = screen.width - 2 * kMargin;
    auto label = engine::Label::Create(NoticeText(textCopied, picturePath), kFontSize,
                                       {width - 2 * kPadding, 0}, engine::TextAlignment::Center);
    if (!label) return;
    // A label 52 high gives a band of 52 + 2 * 16 = 84.
    float height = label->GetContentSize().height + 2 * kPadding;
    // A plain layer carries the fade to both the dark band and the text.
    auto notice = engine::Layer::Create();
    notice->SetName(kShareNoticeName);
    notice->SetContentSize({width, height});
    // Heights count from the bottom: on a screen 960 high, a band of 84 sits at 960 - 20 - 84 =
    // 856.
    notice->SetPosition(kMargin, screen.height - kTop - height);
    notice->SetCascadeOpacityEnabled(true);
    notice->AddChild(engine::LayerColor::Create({0, 0, 0, 200}, width, height));
    label->SetColor(engine::Color3B::White());
    label->SetPosition(width / 2, height / 2);
    notice->AddChild(label);
    parent->AddChild(notice, kNoticeZOrder);
    notice->RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(kShownSeconds), engine::FadeOut::Create(kFadeSeconds),
         engine::CallFunc::Create([weak = std::weak_ptr<engine::Node>(notice)] {
             if (auto shown = weak.lock()) shown->RemoveFromParent();
         })}));
}
