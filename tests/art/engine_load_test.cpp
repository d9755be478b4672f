// The built pictures through the engine's own readers: every sheet the content names loads, every
// frame the content names is found at its design size, and a frame draws its own pixels.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "support/render_fixture.h"

namespace {

using engine::SpriteFrameCache;

Json::Value ReadContentJson(const std::string& relative) {
    std::ifstream in(std::string(KALVEXA_CONTENT_DIR) + "/" + relative, std::ios::binary);
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(in && Json::parseFromStream(builder, in, &value, &errors)) << relative << ": " << errors;
    return value;
}

class ArtInEngine : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::FileSystem::Get().SetContentRoot(KALVEXA_CONTENT_DIR);
        for (const Json::Value& row : ReadContentJson("data/resource.json")) {
            const std::string path = row["PATH"].asString();
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) {
                sheets.push_back(path);
            } else if (path.size() >= 2 && path[0] == '#') {
                frames.push_back(path.substr(1));
            }
        }
    }

    std::vector<std::string> sheets;  // the sheet descriptions named by resources
    std::vector<std::string> frames;  // frame names named by resources (placeholders as written)
};

// The game swaps a number into a frame family's name; every member must exist.
std::vector<std::string> Expand(const std::string& frame) {
    std::vector<std::string> names;
    const auto num = frame.find("{NUM}");
    if (num != std::string::npos) {
        for (int n = 1; n <= 6; ++n) names.push_back(std::string(frame).replace(num, 5, std::to_string(n)));
    } else if (frame == "digital_0.png" || frame == "relative_0.png") {
        const int last = frame == "digital_0.png" ? 9 : 3;
        for (int n = 0; n <= last; ++n) {
            names.push_back(std::string(frame).replace(frame.find('0'), 1, std::to_string(n)));
        }
    } else {
        names.push_back(frame);
    }
    return names;
}

TEST_F(ArtInEngine, EveryNamedFrameLoadsAtHalfItsPixelSizeInEachLanguage) {
    ASSERT_EQ(sheets.size(), 4u);
    for (const std::string& sheet : sheets) EXPECT_TRUE(SpriteFrameCache::Get().LoadSheet(sheet)) << sheet;
    std::vector<std::string> wanted;
    for (const std::string& frame : frames) {
        for (const std::string& name : Expand(frame)) wanted.push_back(name);
    }
    for (const Json::Value& item : ReadContentJson("data/item.json"))
        wanted.push_back(item["IMAGE"].asString());

    for (const Json::Value& language : ReadContentJson("data/language.json")) {
        const std::string plist = language["UI_PLIST"].asString();
        ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet(plist)) << plist;
        const Json::Value description = ReadContentJson(plist);
        for (const std::string& name : wanted) {
            auto frame = SpriteFrameCache::Get().GetFrame(name);
            ASSERT_NE(frame, nullptr) << name << " with " << plist;
            EXPECT_FLOAT_EQ(frame->GetScale(), 2.0f) << name;
        }
        // The language's own frames keep the size the description gives them.
        for (const std::string& name : description["frames"].getMemberNames()) {
            auto frame = SpriteFrameCache::Get().GetFrame(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_FLOAT_EQ(frame->GetSize().width, description["frames"][name]["w"].asFloat() / 2) << name;
            EXPECT_FLOAT_EQ(frame->GetSize().height, description["frames"][name]["h"].asFloat() / 2) << name;
        }
        SpriteFrameCache::Get().UnloadSheet(plist);
    }
}

TEST_F(ArtInEngine, AButtonFrameDrawsItsOwnColours) {
    ASSERT_TRUE(SpriteFrameCache::Get().LoadSheet("images/ui.json"));
    auto scene = engine::Scene::Create();
    auto ok = engine::Sprite::CreateWithFrameName("ok_button.png");
    auto cancel = engine::Sprite::CreateWithFrameName("cancel_button.png");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    ok->SetPosition(200, 300);
    cancel->SetPosition(440, 300);
    scene->AddChild(ok);
    scene->AddChild(cancel);
    Show(scene);
    // The middle of each button is its flat fill: yellow for OK, light red for cancel; a point
    // between them is the scene's own background, untouched by either frame.
    EXPECT_TRUE(render_test::Near(Pixel(200, 300), {0xff, 0xcb, 0x3d, 255}, 12));
    EXPECT_TRUE(render_test::Near(Pixel(440, 300), {0xff, 0xb3, 0xa8, 255}, 12));
    EXPECT_TRUE(render_test::Near(Pixel(320, 300), Pixel(320, 500)));
}

}  // namespace
