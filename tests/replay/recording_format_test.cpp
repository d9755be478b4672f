/*
 * Checks the text form of a recording in both directions, along with the base64 coding and the
 * file name rule it relies on. A good recording is put together line by line with the engine's own
 * line writers, parsed back and compared value by value. The same text is then damaged in one
 * place at a time, and the parser must refuse it with the line and the fault. The expected line
 * numbers, frame counts and number texts all follow from that one recording, so a change to it has
 * to be carried through the tests. An input bears the number of frames that come before it, which
 * ties its line to the frame lines above.
 */
#include "engine/app/recording_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/base64.h"

namespace {

using engine::RecordedInput;
using Kind = engine::RecordedInput::Kind;

engine::RecordingHeader SomeHeader() {
    engine::RecordingHeader header;
    // Above 2147483647, the largest signed 32-bit value, so a seed that passed through a signed
    // int would not read back.
    header.seed = 4000000000u;
    header.shuffleSeed = 17;
    header.language = "JPN";
    header.contentDigest = "0123456789abcdef";
    header.clockStartMicros = 1700000000123456;
    // Two and a half hours west, or -150 minutes: negative and not a whole hour, yet whole minutes
    // as the format demands.
    header.utcOffsetSeconds = -9000;
    header.frameSize = {720, 1280};
    // The second file holds a zero byte and a byte that is not valid UTF-8. Its length, 11, is
    // given outright (eight letters and three bytes), because without it the string would stop at
    // the zero byte.
    header.startFiles = {{"setting.json", "{\"LANGUAGE\":2}"},
                         {"game0.sav", std::string("KALVEXA_\0\x01\xff", 11)}};
    return header;
}

RecordedInput Input(uint64_t frame, Kind kind) {
    RecordedInput input;
    input.frame = frame;
    input.kind = kind;
    return input;
}

// One of every kind of input, and frames of two lengths around them.
std::string SomeRecording() {
    // The text has 15 lines: the header is 1, the frame runs are 2, 5 and 14, the inputs are 3 to
    // 4 and 6 to 13, and the end is 15. The damage table names these numbers.
    std::string text = engine::HeaderLine(SomeHeader());
    text += engine::FramesLine({3, 1.0f / 60});
    RecordedInput touch = Input(3, Kind::Touch);
    touch.phase = engine::TouchPhase::Moved;
    // Neither value is exact in binary. The first is written as 123.456001, the text the damage
    // table searches for.
    touch.location = {123.456f, -0.1f};
    touch.touchId = 2;
    text += engine::InputLine(touch);
    RecordedInput key = Input(3, Kind::KeyReleased);
    key.key = engine::KeyCode::Menu;
    text += engine::InputLine(key);
    // After three frames and these two, the inputs that follow bear frame 5.
    text += engine::FramesLine({2, 0.0999999f});
    RecordedInput typed = Input(5, Kind::Text);
    typed.text = "김철수";
    text += engine::InputLine(typed);
    // The text stays empty on purpose: a composition with nothing in it is a valid input.
    RecordedInput composing = Input(5, Kind::Composition);
    text += engine::InputLine(composing);
    text += engine::InputLine(Input(5, Kind::Backspace));
    text += engine::InputLine(Input(5, Kind::Enter));
    text += engine::InputLine(Input(5, Kind::Background));
    text += engine::InputLine(Input(5, Kind::Foreground));
    RecordedInput size = Input(5, Kind::FrameSize);
    size.size = {800, 1200};
    text += engine::InputLine(size);
    text += engine::InputLine(Input(5, Kind::KeyPressed));
    // A frame of zero length is allowed, whereas a run of zero frames is refused.
    text += engine::FramesLine({1, 0});
    // The end line must give the sum of the runs, 3 + 2 + 1 = 6, or the parser refuses the file.
    text += engine::EndLine(6);
    return text;
}

TEST(RecordingFormat, EverythingWrittenReadsBackExactly) {
    engine::Recording recording;
    std::string error;
    ASSERT_TRUE(engine::ParseRecording(SomeRecording(), recording, error)) << error;
    const engine::RecordingHeader& header = recording.header;
    engine::RecordingHeader expected = SomeHeader();
    EXPECT_EQ(header.seed, expected.seed);
    EXPECT_EQ(header.shuffleSeed, expected.shuffleSeed);
    EXPECT_EQ(header.language, "JPN");
    EXPECT_EQ(header.contentDigest, expected.contentDigest);
    EXPECT_EQ(header.clockStartMicros, expected.clockStartMicros);
    EXPECT_EQ(header.utcOffsetSeconds, -9000);
    EXPECT_EQ(header.frameSize.width, 720);
    ASSERT_EQ(header.startFiles.size(), 2u);
    EXPECT_EQ(header.startFiles[1].name, "game0.sav");
    EXPECT_EQ(header.startFiles[1].bytes, expected.startFiles[1].bytes);

    EXPECT_TRUE(recording.complete);
    EXPECT_EQ(recording.frameCount, 6u);
    // An entry here is a run of frames of equal length and not a single frame: three entries stand
    // for the six frames.
    ASSERT_EQ(recording.frames.size(), 3u);
    // Floats come back bit for bit: the replay steps the very same frame lengths.
    EXPECT_EQ(recording.frames[0].dt, 1.0f / 60);
    // The float sits just below 0.1, so writing it with too few digits would round it up and fail
    // here.
    EXPECT_EQ(recording.frames[1].dt, 0.0999999f);
    ASSERT_EQ(recording.inputs.size(), 10u);
    const RecordedInput& touch = recording.inputs[0];
    EXPECT_EQ(touch.kind, Kind::Touch);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touch.location.x, 123.456f);
    EXPECT_EQ(touch.location.y, -0.1f);
    EXPECT_EQ(touch.touchId, 2);
    EXPECT_EQ(recording.inputs[1].key, engine::KeyCode::Menu);
    EXPECT_EQ(recording.inputs[2].text, "김철수");
    std::vector<Kind> kinds;
    for (const RecordedInput& input : recording.inputs) kinds.push_back(input.kind);
    // The order matters as much as the kinds, since eight of these inputs share frame 5 and only
    // their order in the file tells which came first.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Touch, Kind::KeyReleased, Kind::Text, Kind::Composition,
                                        Kind::Backspace, Kind::Enter, Kind::Background, Kind::Foreground,
                                        Kind::FrameSize, Kind::KeyPressed}));
    EXPECT_EQ(recording.inputs[8].size.height, 1200);
    EXPECT_EQ(recording.inputs[9].frame, 5u);
}

TEST(RecordingFormat, ARecordingCutAfterAWholeLineIsKeptAsIncomplete) {
    std::string text = SomeRecording();
    // The cut falls right after the newline of the line before, so what remains is whole lines. A
    // cut inside a line is damage and is refused.
    text.erase(text.rfind("{\"end\""));
    engine::Recording recording;
    std::string error;
    ASSERT_TRUE(engine::ParseRecording(text, recording, error)) << error;
    EXPECT_FALSE(recording.complete);
    EXPECT_EQ(recording.frameCount, 6u);
}

// The desktop's own input: the mouse wheel (a drag at a point) and the Enter key.
TEST(RecordingFormat, TheWheelAndEnterReadBackExactly) {
    std::string text = engine::HeaderLine(SomeHeader()) + engine::FramesLine({1, 1.0f / 60});
    RecordedInput wheel = Input(1, Kind::Scroll);
    wheel.location = {320.5f, 700};
    // A wheel turn has a place and a distance, and both must come back for the replay to scroll
    // the same thing by the same amount.
    wheel.delta = {0, -100};
    text += engine::InputLine(wheel);
    RecordedInput enter = Input(1, Kind::KeyPressed);
    enter.key = engine::KeyCode::Enter;
    text += engine::InputLine(enter) + engine::EndLine(1);
    engine::Recording recording;
    std::string error;
    ASSERT_TRUE(engine::ParseRecording(text, recording, error)) << error;
    ASSERT_EQ(recording.inputs.size(), 2u);
    EXPECT_EQ(recording.inputs[0].kind, Kind::Scroll);
    EXPECT_EQ(recording.inputs[0].location.x, 320.5f);
    EXPECT_EQ(recording.inputs[0].delta.y, -100);
    EXPECT_EQ(recording.inputs[1].key, engine::KeyCode::Enter);
    // The nine characters are the key with its quotes. The replacement has the same length and
    // leaves the rest of the line as it was, so only the name is wrong.
    EXPECT_FALSE(
        engine::ParseRecording(text.replace(text.find("\"scrollY\""), 9, "\"scrollZ\""), recording, error))
        << "a wheel without its vertical drag";
}

// Replaces the first occurrence of `from` in the good recording.
std::string Damaged(const std::string& from, const std::string& to) {
    std::string text = SomeRecording();
    size_t at = text.find(from);
    // The function returns a string, so it cannot use ASSERT. When the passage is missing it
    // reports that and returns the good text, which the parser then accepts, and the case fails as
    // well.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(RecordingFormat, DamagedFilesAreRefusedNamingTheLineAndTheFault) {
    const std::string good = SomeRecording();
    struct Case {
        std::string text;
        std::string message;
    };
    // Most cases change one value to just what a rule forbids: 5000000000 is over the unsigned
    // 32-bit limit of 4294967295, -9001 seconds is not a multiple of 60, and 90000 seconds is 25
    // hours. In "\xc3\x28" the first byte announces a two-byte letter and the second does not
    // continue it. Since only the first match is replaced, a search text must be specific:
    // {"frame":3,"id" finds the touch and not the key on the same frame.
    const std::vector<Case> cases = {
        {"", "empty"},
        {good.substr(0, good.size() - 1), "line 15: the line is cut short"},
        {Damaged("\"kalvexa\"", "\"other\""), "line 1: this is not a Kalvexa recording"},
        {Damaged("\"version\":1", "\"version\":2"), "line 1: the recording's version is not 1"},
        {Damaged("\"language\":\"JPN\"", "\"language\":\"DEU\""), "line 1: the language"},
        {Damaged("\"seed\":4000000000", "\"seed\":5000000000"), "line 1: \"seed\" is out of range"},
        {Damaged("\"seed\":4000000000", "\"seed\":-1"), "line 1: \"seed\" is out of range"},
        {Damaged("\"utcOffset\":-9000", "\"utcOffset\":-9001"), "line 1: \"utcOffset\" is not whole minutes"},
        {Damaged("\"utcOffset\":-9000", "\"utcOffset\":90000"), "line 1: \"utcOffset\" is out of range"},
        {Damaged("\"name\":\"game0.sav\"", "\"name\":\"../game0.sav\""),
         "line 1: a file name is not a plain name"},
        {Damaged("\"name\":\"game0.sav\"", "\"name\":\".profile\""),
         "line 1: a file name is not a plain name"},
        {Damaged("\"name\":\"game0.sav\"", "\"name\":\"setting.json\""), "comes twice"},
        {Damaged("\"data\":\"", "\"data\":\"!"), "is not base64"},
        {Damaged("\"shuffleSeed\"", "\"extra\":1,\"shuffleSeed\""), "line 1: unknown entry \"extra\""},
        {Damaged("\"frames\":3}", "\"frames\":0}"), "line 2: a run of no frames"},
        {Damaged("\"dt\":0.0166666675", "\"dt\":-0.5"), "line 2: \"dt\" is out of range"},
        {Damaged("\"dt\":0.0166666675", "\"dt\":1e999"), "line 2"},
        {Damaged("{\"frame\":3,\"id\"", "{\"frame\":4,\"id\""),
         "line 3: an input at frame 4 where the frames"},
        {Damaged("\"touch\":\"moved\"", "\"touch\":\"pinched\""), "line 3: \"touch\" is not"},
        {Damaged("\"x\":123.456001", "\"x\":1e300"), "line 3: \"x\" is out of range"},
        {Damaged("\"x\":123.456001", "\"x\":\"left\""), "line 3: \"x\" is not a number"},
        {Damaged("\"keyUp\":\"menu\"", "\"keyUp\":\"home\""), "line 4: the key is not"},
        {Damaged("\"text\":\"김철수\"", "\"text\":\"\xc3\x28\""), "line 6: \"text\" is not UTF-8 text"},
        {Damaged("\"text\":\"김철수\"", "\"text\":\"" + std::string(5000, 'a') + "\""),
         "\"text\" is too long"},
        {Damaged("\"edit\":\"enter\"", "\"edit\":\"delete\""), "line 9: \"edit\" is not"},
        {Damaged("\"app\":\"background\"", "\"app\":\"sleep\""), "line 10: \"app\" is not"},
        {Damaged("\"frameSize\":[800.0,1200.0]", "\"frameSize\":[0,1200]"),
         "line 12: \"frameSize\" is out of range"},
        {Damaged("{\"end\":6}", "{\"end\":7}"), "the end counts other frames"},
        {good + engine::FramesLine({1, 0.5f}), "line 16: a line after the end"},
        {Damaged("{\"end\":6}", "[6]"), "line 15: not a JSON object"},
        {Damaged("{\"end\":6}", "{\"end\":6,}"), "line 15: not JSON"},
        {Damaged("{\"end\":6}", "{\"later\":6}"), "line 15: a line of no known kind"},
        {Damaged("\"app\":\"background\"", "\"mood\":\"good\""), "line 10: the input is of no known kind"},
    };
    for (const Case& c : cases) {
        engine::Recording recording;
        std::string error;
        EXPECT_FALSE(engine::ParseRecording(c.text, recording, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "expected \"" << c.message << "\" in: " << error;
        EXPECT_TRUE(recording.inputs.empty() && recording.frames.empty()) << c.message;
    }
}

TEST(RecordingFormat, OnlyPlainNamesMayNameAFile) {
    for (const char* name : {"setting.json", "game0.sav", "tomb.json", "a-b_c.1"})
        EXPECT_TRUE(engine::IsPlainFileName(name)) << name;
    // The list covers ways out of a directory (separators of both kinds, dots, an absolute path),
    // hidden files, and characters outside the plain set, such as a space or a letter beyond
    // ASCII.
    for (const char* name : {"", ".", "..", "../x", "a/b", "/etc/passwd", ".hidden", "a b", "a\\b", "ü.json"})
        EXPECT_FALSE(engine::IsPlainFileName(name)) << name;
    // Each letter is allowed, so only the length of 65 can be the reason for refusing this one.
    EXPECT_FALSE(engine::IsPlainFileName(std::string(65, 'a')));
}

TEST(Base64, RoundTripsEveryLengthAndRefusesWhatIsNotBase64) {
    std::string bytes;
    // Lengths 0 to 299 pass through all three remainders of a division by 3, and so through groups
    // with no padding, one sign and two signs.
    for (int i = 0; i < 300; ++i) {
        std::string decoded;
        ASSERT_TRUE(engine::Base64Decode(engine::Base64Encode(bytes), decoded)) << i;
        EXPECT_EQ(decoded, bytes);
        // 37 is odd, so keeping the low byte of its multiples gives each of the 256 byte values
        // once in the first 256 rounds.
        bytes += static_cast<char>(i * 37);
    }
    // Fixed answers are needed beside the round trip, which would also succeed with a wrong
    // alphabet used in both directions.
    EXPECT_EQ(engine::Base64Encode("Man"), "TWFu");
    EXPECT_EQ(engine::Base64Encode("Ma"), "TWE=");
    std::string out;
    // In turn: a group of three characters, padding inside a group, one character that is too few
    // bits for a byte, data after padding, a line break, and a sign outside the alphabet.
    for (const char* bad : {"TWF", "TW=u", "T===", "TWE=TWFu", "TW\nu", "TWF*"})
        EXPECT_FALSE(engine::Base64Decode(bad, out)) << bad;
}

}  // namespace
