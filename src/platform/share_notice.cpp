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
constexpr float kFontSize = 22.0f;
constexpr int kNoticeZOrder = 1001;

std::string NoticeText(bool textCopied, const std::string& picturePath) {
    GameState& state = GameState::getInstance();
    std::string text = state.GetSystemString(textCopied ? "SHARE_COPIED" : "SHARE_NOT_COPIED");
    if (!picturePath.empty()) {
        std::string picture = state.GetSystemString("SHARE_PICTURE");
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
                                       {width - 2 * kMargin, 0}, engine::TextAlignment::Center);
    float height = label->GetContentSize().height + 2 * kMargin;
    auto notice = engine::LayerColor::Create({0, 0, 0, 200}, width, height);
    notice->SetName(kShareNoticeName);
    notice->SetPosition(kMargin, screen.height * 0.25f);
    notice->SetCascadeOpacityEnabled(true);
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
