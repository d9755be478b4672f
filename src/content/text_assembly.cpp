#include "content/text_assembly.h"

#include <cstring>

#include "content/game_setting.h"
#include "content/game_state.h"

std::string Number2String(int n) {
    return std::to_string(n);
}

std::string Text(const char* key) {
    return key ? GameState::getInstance().GetSystemString(key) : "";
}

void ReplaceString(std::string& text, const std::string& placeholder, const std::string& replacement) {
    if (placeholder.empty()) {
        if (!text.empty()) text.insert(0, replacement);
        return;
    }
    size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), replacement);
}

void ReplaceString(std::string& text, const std::string& placeholder, int n) {
    ReplaceString(text, placeholder, Number2String(n));
}

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) return {text};
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> SplitString(const std::string& text) {
    return SplitString(text, " ");
}

int Max(int a, int b) {
    return a > b ? a : b;
}

int Min(int a, int b) {
    return a < b ? a : b;
}

int utf8_ord(const char* s) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s);
    size_t length = std::strlen(s);
    if (length == 0) return 0;
    if (b[0] < 0x80) return b[0];
    if (b[0] < 0xC2) return 0;
    if (length >= 2 && b[0] <= 0xDF) return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
    if (length >= 3 && b[0] <= 0xEF) return ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
    if (length >= 4 && b[0] <= 0xF4) {
        return ((b[0] & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
    }
    return 0;
}

int GetJongIdx(const std::string& s) {
    std::string last = s.size() > 2 ? s.substr(s.size() - 3) : std::string();
    // C++'s remainder keeps the sign of the dividend, which is what gives -16 for short texts.
    return (utf8_ord(last.c_str()) - 0xAC00) % 28;
}

namespace {

bool IsKorean() {
    return GameSetting::getInstance().GetLanguage() == GameSetting::LANGUAGE_KOR;
}

// The name with the particle chosen by its last syllable: `plain` after a syllable without
// a final consonant, `withFinal` after anything else.
std::string WithParticle(GameState& state, const std::string& name, const char* plain,
                         const char* withFinal) {
    if (!IsKorean()) return name;
    return name + state.GetSystemString(GetJongIdx(name) == 0 ? plain : withFinal);
}

// "1,234,567": a comma after every three digits from the right.
std::string GroupThousands(unsigned magnitude) {
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The body in units of `base` with a large unit every `large` and a middle one every
// `middle`: Korean counts in thousands (10 and 100000), Japanese in hundreds (100 and
// 1000000) of the base unit.
std::string UnitBody(GameState& state, unsigned m, unsigned middle, unsigned large, const char* zeros) {
    std::string body;
    if (m >= large) body += std::to_string(m / large) + state.GetSystemString("MONEY_UNIT-1");
    unsigned rest = m % large;
    if (rest >= middle) body += std::to_string(rest / middle) + state.GetSystemString("MONEY_UNIT");
    if (m % middle != 0) {
        body += std::to_string(m % middle) + zeros + state.GetSystemString("MONEY_UNIT2");
    } else if (body.empty()) {
        body += std::string("0") + state.GetSystemString("MONEY_UNIT2");
    } else {
        body += state.GetSystemString("MONEY_UNIT2");
    }
    return body;
}

}  // namespace

std::string GameState::GetNameGa(const std::string& name) {
    return WithParticle(*this, name, "WORD_GA", "WORD_I");
}

std::string GameState::GetNameUn(const std::string& name) {
    return WithParticle(*this, name, "WORD_NUN", "WORD_UN");
}

std::string GameState::GetNameWa(const std::string& name) {
    return WithParticle(*this, name, "WORD_WA", "WORD_GWA");
}

std::string GameState::GetNameUr(const std::string& name) {
    return WithParticle(*this, name, "WORD_RUR", "WORD_UR");
}

// 로 follows a vowel and also a final ㄹ ("월요일로", never "월요일으로"); 으로 follows every
// other final consonant.
std::string GameState::GetNameRo(const std::string& name) {
    constexpr int kFinalRieul = 8;
    std::string last = name.size() > 2 ? name.substr(name.size() - 3) : std::string();
    int code = utf8_ord(last.c_str());
    bool endsInRieul = code >= 0xAC00 && code <= 0xD7A3 && GetJongIdx(name) == kFinalRieul;
    if (endsInRieul && IsKorean()) return name + GetSystemString("WORD_RO");
    return WithParticle(*this, name, "WORD_RO", "WORD_URO");
}

// Returned by value rather than in one shared buffer: the text is the same, and two money
// texts can be held at once.
std::string GameState::MoneyUnit(int amount, MONEY_FORMAT format) {
    GameState& state = getInstance();
    unsigned m = amount < 0 ? 0u - static_cast<unsigned>(amount) : static_cast<unsigned>(amount);
    std::string body;
    switch (GameSetting::getInstance().GetLanguage()) {
        case GameSetting::LANGUAGE_KOR:
            body = UnitBody(state, m, 10, 100000, "000");
            break;
        case GameSetting::LANGUAGE_JPN:
            body = UnitBody(state, m, 100, 1000000, "00");
            break;
        default:
            body = GroupThousands(m) + state.GetSystemString("MONEY_UNIT2");
            break;
    }
    if (format == SIGN_ALWAYS) return (amount < 0 ? "-" : "+") + body;
    if (format == SIGN_MINUS && amount < 0) return "-" + body;
    return body;
}

std::string GameState::CreateDeadText(bool tomb, int day, int money, int cause) {
    static const char* const kCauseKeys[] = {"DEAD_WORK",   "DEAD_DRINK",   "DEAD_HEART_ATTACK", "DEAD_ANGRY",
                                             "DEAD_HUNGRY", "DEAD_SUICIDE", "DEAD_PUNISHMENT",   "DEAD_FOOD"};
    std::string text = GetSystemString(tomb ? "TOMB_DETAIL" : "YOU_DIE_DETAIL");
    ReplaceString(text, "{DAY}", day);
    ReplaceString(text, "{MONEY}", MoneyUnit(money, SIGN_NONE));
    if (cause >= 0 && cause < 8) ReplaceString(text, "{CAUSE}", GetSystemString(kCauseKeys[cause]));
    return text;
}
