#pragma once
// The shop's and the day off's tests: the shipped content headless with every sheet, a new
// run and a RecordingHost (ScreenTest), plus the run's money and skills at hand and draws
// scripted strictly, so a test also sees how many draws a rule made.
#include <deque>

#include "support/screen_fixture.h"

class LifeTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        game_ = &Game();
    }
    void Boot(GameSetting::Language language) {
        ScreenTest::Boot(language);
        game_ = &Game();
    }

    // Every GameRand answers the next of these; one draw more fails the test.
    void ScriptDraws(std::deque<int> draws) {
        draws_ = std::move(draws);
        SetRandomSource([this](int n) {
            if (draws_.empty()) {
                ADD_FAILURE() << "one draw more than scripted (of " << n << ")";
                return 0;
            }
            int d = draws_.front();
            draws_.pop_front();
            EXPECT_LT(d, n);
            return d;
        });
    }

    void SetMoney(int money) { game_->SetPlayerAsset(GameData::ASSET_MONEY, money); }
    int Money() const { return game_->GetPlayerAsset(GameData::ASSET_MONEY); }
    void SetSkill(const char* id, int level) {
        Skill* skill = game_->FindSkill(id);
        ASSERT_NE(skill, nullptr) << id;
        skill->SetLevel(level);
    }
    void Shot(const std::string& name) { Screenshot(name); }

    GameData* game_ = nullptr;
    std::deque<int> draws_;
};
