/*
 * Turns a recording into lines of JSON and back. The writing half builds one JSON object per line
 * and sends it through Compact; the reading half cuts the text at line feeds, parses each piece
 * under size limits and checks it entry by entry. Whatever is wrong with a line is thrown as a
 * LineError from deep inside the helpers and caught in ParseRecording, which adds the line number
 * and empties the result. The first line must be the header; the lines after it build up frame
 * runs and inputs in file order, with the running frame count tying the two together.
 */
#include "engine/app/recording_format.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "engine/app/base64.h"
#include "engine/base/files.h"
#include "engine/base/json_limits.h"
#include "engine/base/quoted.h"

namespace engine {
namespace {

constexpr const char* kMagic = "kalvexa";
// 24 * 3600 * 60 = 5184000 frames. The same bound serves a single run, the running total, an
// input's frame and the end line.
constexpr uint64_t kMaxFrames = kMaxRecordedFrames;
// The header holds a few dozen values besides its files; a body line a handful. Nothing
// the recorder writes nests deeper than three.
constexpr JsonLimits kHeaderLimits{64 + 4 * kMaxRecordedFiles, 8};
constexpr JsonLimits kBodyLimits{64, 8};
// Base64 makes four characters of three bytes, so 16 MiB of files take 16777216 / 3 * 4 = 22369620
// characters; the 64 KiB on top leave room for names, padding and the other entries.
constexpr size_t kMaxHeaderLineBytes = kMaxRecordedFilesBytes / 3 * 4 + (64u << 10);
// Bounds touch and scroll positions as well as scroll distances, in both directions.
constexpr double kMaxCoordinate = 1e6;
constexpr float kMaxFrameLength = 1.0f;
constexpr float kMaxFrameSide = 16384;
// The zones of the world lie within 14 hours of UTC.
constexpr int kMaxUtcOffset = 14 * 3600;

// ---- writing

std::string Compact(const Json::Value& value) {
    // Built on the first call and kept for the later ones, since its settings never change.
    static const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder builder;
        // An empty indentation keeps the whole object on one line. The reader splits at line
        // feeds, so a pretty-printed object would fall apart; line feeds inside strings are
        // written as escapes.
        builder["indentation"] = "";
        builder["commentStyle"] = "None";
        builder["emitUTF8"] = true;
        // Nine significant digits give every float back exactly.
        builder["precision"] = 9;
        // Counts digits from the first nonzero one: a float of 1/60 is written as 0.0166666675.
        // Counting after the decimal point would leave 0.016666668, a digit less, and smaller
        // values would lose more.
        builder["precisionType"] = "significant";
        return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
    }();
    std::ostringstream out;
    writer->write(value, &out);
    // The feed belongs to the line: ParseRecording takes a last line without one as cut short.
    out << '\n';
    return out.str();
}

// PhaseFromName compares against these same names, so writing and reading cannot drift apart. A
// new phase needs a case here and a place in that method's list.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the cases above.
    return "began";
}

// The counterpart of KeyFromName, which searches these names; a new key has to be added in both.
const char* KeyName(KeyCode key) {
    switch (key) {
        case KeyCode::Back:
            return "back";
        case KeyCode::Menu:
            return "menu";
        case KeyCode::Enter:
            return "enter";
        case KeyCode::Other:
            return "other";
    }
    return "other";
}

// Width first, then height, the order in which SizeMember takes them apart.
Json::Value SizeValue(Size size) {
    Json::Value value(Json::arrayValue);
    value.append(static_cast<double>(size.width));
    value.append(static_cast<double>(size.height));
    return value;
}

// ---- reading

struct LineError {
    // Holds the reason without its place in the file; ParseRecording puts the line number in front
    // when it catches this.
    std::string reason;
};

// Never returns, which lets the lookup methods below end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& reason) {
    throw LineError{reason};
}

// Refuses entries that are not allowed but does not notice absent ones; those come to light when
// Member asks for them. Optional entries can therefore be listed here and tested with isMember.
void ExpectMembers(const Json::Value& line, const std::set<std::string>& allowed) {
    for (const std::string& name : line.getMemberNames()) {
        if (!allowed.count(name)) Fail("unknown entry " + Quoted(name, 40));
    }
}

// The result refers into the line, so it is valid only as long as the line is.
const Json::Value& Member(const Json::Value& line, const char* name) {
    if (!line.isMember(name)) Fail(std::string("\"") + name + "\" is missing");
    return line[name];
}

// The type is tested before the value is taken: asUInt64 throws a JsonCpp exception on a string or
// a negative number, and ParseRecording catches only LineError. The largest value itself is
// allowed, so a touch id of 255 passes and 256 does not.
uint64_t UnsignedMember(const Json::Value& line, const char* name, uint64_t largest) {
    const Json::Value& value = Member(line, name);
    if (!value.isUInt64() || value.asUInt64() > largest)
        Fail(std::string("\"") + name + "\" is out of range");
    return value.asUInt64();
}

// The longest size is in bytes, not characters, and is itself still allowed.
std::string StringMember(const Json::Value& line, const char* name, size_t longest) {
    const Json::Value& value = Member(line, name);
    if (!value.isString()) Fail(std::string("\"") + name + "\" is not a text");
    std::string text = value.asString();
    if (text.size() > longest) Fail(std::string("\"") + name + "\" is too long");
    return text;
}

float NumberMember(const Json::Value& line, const char* name, double lowest, double highest) {
    const Json::Value& value = Member(line, name);
    if (!value.isNumeric()) Fail(std::string("\"") + name + "\" is not a number");
    double number = value.asDouble();
    // NaN compares false with both bounds and would slip past them, so finiteness is tested on its
    // own. The range is checked on the double, before it is narrowed to a float.
    if (!std::isfinite(number) || number < lowest || number > highest)
        Fail(std::string("\"") + name + "\" is out of range");
    return static_cast<float>(number);
}

Size SizeMember(const Json::Value& line, const char* name) {
    const Json::Value& value = Member(line, name);
    if (!value.isArray() || value.size() != 2 || !value[0].isNumeric() || !value[1].isNumeric())
        Fail(std::string("\"") + name + "\" is not a width and a height");
    double w = value[0].asDouble(), h = value[1].asDouble();
    // Stated as what must hold and then negated, so that a NaN fails too. A size of [640, 1136]
    // passes, [0, 1136] does not.
    if (!(w >= 1 && w <= kMaxFrameSide && h >= 1 && h <= kMaxFrameSide))
        Fail(std::string("\"") + name + "\" is out of range");
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The limit of 4096 counts bytes: text in characters of three bytes each, such as Hangul
// syllables, may hold 1365 of them.
std::string TextMember(const Json::Value& line, const char* name) {
    std::string text = StringMember(line, name, kMaxRecordedTextBytes);
    if (!IsValidUtf8(text)) Fail(std::string("\"") + name + "\" is not UTF-8 text");
    return text;
}

// Appends to the header's list as it goes; when a later file fails, ParseRecording throws the
// whole recording away, so no half-filled list gets out.
void ParseFiles(const Json::Value& files, RecordingHeader& header) {
    if (!files.isArray() || files.size() > kMaxRecordedFiles) Fail("\"files\" is not a short list");
    size_t total = 0;
    std::set<std::string> seen;
    for (const Json::Value& file : files) {
        if (!file.isObject()) Fail("a file is not an object");
        ExpectMembers(file, {"name", "data"});
        RecordedFile recorded;
        recorded.name = StringMember(file, "name", 64);
        // RestoreWritableFiles creates a file of this name, so a separator or a leading dot must
        // not get through.
        if (!IsPlainFileName(recorded.name))
            Fail("a file name is not a plain name: " + Quoted(recorded.name, 64));
        // Two files of one name would overwrite each other when they are restored.
        if (!seen.insert(recorded.name).second) Fail("the file \"" + recorded.name + "\" comes twice");
        // The longest encoding of a file within the limit: 4194304 / 3 * 4 + 4 = 5592408
        // characters, the last four for the remaining byte and its padding. Anything longer is
        // refused before it is decoded.
        std::string encoded = StringMember(file, "data", kMaxRecordedFileBytes / 3 * 4 + 4);
        if (!Base64Decode(encoded, recorded.bytes)) Fail("the file \"" + recorded.name + "\" is not base64");
        // Counts decoded bytes over all files so far, so many files that are each small enough can
        // still be too large together.
        total += recorded.bytes.size();
        if (recorded.bytes.size() > kMaxRecordedFileBytes || total > kMaxRecordedFilesBytes)
            Fail("the files are too large");
        header.startFiles.push_back(std::move(recorded));
    }
}

void ParseHeader(const Json::Value& line, RecordingHeader& header) {
    // The mark and the version are checked before the entry names, so that a foreign file or
    // another version is reported as such and not as an unknown entry.
    if (!line.isMember("recording") || line["recording"] != kMagic) Fail("this is not a Kalvexa recording");
    if (!line.isMember("version") || line["version"] != kRecordingVersion)
        Fail("the recording's version is not " + std::to_string(kRecordingVersion));
    ExpectMembers(line, {"recording", "version", "start", "seed", "shuffleSeed", "language", "content",
                         "clock", "utcOffset", "frameSize", "files"});
    std::string start = StringMember(line, "start", 16);
    if (start != "game" && start != "gallery") Fail("\"start\" is not game or gallery");
    header.engineGallery = start == "gallery";
    header.seed = static_cast<uint32_t>(UnsignedMember(line, "seed", UINT32_MAX));
    header.shuffleSeed = static_cast<uint32_t>(UnsignedMember(line, "shuffleSeed", UINT32_MAX));
    header.language = StringMember(line, "language", 3);
    if (header.language != "KOR" && header.language != "ENG" && header.language != "JPN")
        Fail("the language is not KOR, ENG or JPN");
    header.contentDigest = StringMember(line, "content", 64);
    // Emptiness needs its own test, because searching an empty text finds no wrong character.
    // Capital A to F are refused.
    if (header.contentDigest.empty() ||
        header.contentDigest.find_first_not_of("0123456789abcdef") != std::string::npos)
        Fail("the content digest is not a hexadecimal number");
    // Bounded by the largest signed value, so the cast cannot turn the clock negative.
    header.clockStartMicros = static_cast<int64_t>(UnsignedMember(line, "clock", INT64_MAX));
    // Read without UnsignedMember because places west of UTC have a negative offset, such as
    // -18000 for five hours.
    const Json::Value& offset = Member(line, "utcOffset");
    if (!offset.isInt() || std::abs(offset.asInt()) > kMaxUtcOffset) Fail("\"utcOffset\" is out of range");
    header.utcOffsetSeconds = offset.asInt();
    // 19800, five and a half hours, is 330 whole minutes and passes; 19830 does not.
    if (header.utcOffsetSeconds % 60 != 0) Fail("\"utcOffset\" is not whole minutes");
    header.frameSize = SizeMember(line, "frameSize");
    ParseFiles(Member(line, "files"), header);
}

TouchPhase PhaseFromName(const std::string& name) {
    for (TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled}) {
        if (name == PhaseName(phase)) return phase;
    }
    Fail("\"touch\" is not began, moved, ended or cancelled");
}

KeyCode KeyFromName(const std::string& name) {
    for (KeyCode key : {KeyCode::Back, KeyCode::Menu, KeyCode::Enter, KeyCode::Other}) {
        if (name == KeyName(key)) return key;
    }
    Fail("the key is not back, menu, enter or other");
}

// The one entry besides "frame" names the kind of input.
RecordedInput ParseInput(const Json::Value& line) {
    RecordedInput input;
    // Taken unchecked because ParseBodyLine has already put it through UnsignedMember.
    input.frame = line["frame"].asUInt64();
    using Kind = RecordedInput::Kind;
    // The first kind found decides, and its ExpectMembers then refuses entries of another kind: a
    // line with both "touch" and "keyDown" fails as having an unknown entry.
    if (line.isMember("touch")) {
        ExpectMembers(line, {"frame", "touch", "x", "y", "id"});
        input.kind = Kind::Touch;
        input.phase = PhaseFromName(StringMember(line, "touch", 16));
        input.location = {NumberMember(line, "x", -kMaxCoordinate, kMaxCoordinate),
                          NumberMember(line, "y", -kMaxCoordinate, kMaxCoordinate)};
        // InputLine leaves the id out when it is 0, which is also the default of touchId.
        if (line.isMember("id")) input.touchId = static_cast<int>(UnsignedMember(line, "id", 255));
    } else if (line.isMember("scrollX")) {
        ExpectMembers(line, {"frame", "scrollX", "scrollY", "x", "y"});
        input.kind = Kind::Scroll;
        input.location = {NumberMember(line, "x", -kMaxCoordinate, kMaxCoordinate),
                          NumberMember(line, "y", -kMaxCoordinate, kMaxCoordinate)};
        input.delta = {NumberMember(line, "scrollX", -kMaxCoordinate, kMaxCoordinate),
                       NumberMember(line, "scrollY", -kMaxCoordinate, kMaxCoordinate)};
    } else if (line.isMember("keyDown") || line.isMember("keyUp")) {
        bool down = line.isMember("keyDown");
        ExpectMembers(line, {"frame", down ? "keyDown" : "keyUp"});
        input.kind = down ? Kind::KeyPressed : Kind::KeyReleased;
        input.key = KeyFromName(StringMember(line, down ? "keyDown" : "keyUp", 16));
    } else if (line.isMember("text") || line.isMember("composing")) {
        bool typed = line.isMember("text");
        ExpectMembers(line, {"frame", typed ? "text" : "composing"});
        input.kind = typed ? Kind::Text : Kind::Composition;
        input.text = TextMember(line, typed ? "text" : "composing");
        // Only typed text must hold something; an empty composition is a legitimate input.
        if (typed && input.text.empty()) Fail("\"text\" is empty");
    } else if (line.isMember("edit")) {
        ExpectMembers(line, {"frame", "edit"});
        std::string edit = StringMember(line, "edit", 16);
        if (edit != "backspace" && edit != "enter") Fail("\"edit\" is not backspace or enter");
        // This is the text field's enter, a kind of its own, unlike the enter key, which comes as
        // "keyDown" or "keyUp".
        input.kind = edit == "backspace" ? Kind::Backspace : Kind::Enter;
    } else if (line.isMember("app")) {
        ExpectMembers(line, {"frame", "app"});
        std::string app = StringMember(line, "app", 16);
        if (app != "background" && app != "foreground") Fail("\"app\" is not background or foreground");
        input.kind = app == "background" ? Kind::Background : Kind::Foreground;
    } else if (line.isMember("frameSize")) {
        ExpectMembers(line, {"frame", "frameSize"});
        input.kind = Kind::FrameSize;
        input.size = SizeMember(line, "frameSize");
    } else {
        Fail("the input is of no known kind");
    }
    return input;
}

// Every line after the header: a run of frames, an input at the frame reached so far,
// or the end, which must be last and count every frame.
void ParseBodyLine(const Json::Value& line, Recording& out) {
    if (line.isMember("frames")) {
        ExpectMembers(line, {"frames", "dt"});
        FrameRun run;
        run.count = UnsignedMember(line, "frames", kMaxFrames);
        run.dt = NumberMember(line, "dt", 0, kMaxFrameLength);
        if (run.count == 0) Fail("a run of no frames");
        // Both numbers are at most kMaxFrames, so the sum cannot overflow.
        if (out.frameCount + run.count > kMaxFrames)
            Fail("more than " + std::to_string(kMaxFrames) + " frames (24 hours of play)");
        out.frameCount += run.count;
        // A run as long as the one before it only lengthens it: the recorder cuts its runs
        // every second, and a day of them would otherwise take a line of memory each.
        if (!out.frames.empty() && out.frames.back().dt == run.dt) {
            // Two lines of 60 frames with the same dt become one run of 120.
            out.frames.back().count += run.count;
        } else {
            out.frames.push_back(run);
        }
    } else if (line.isMember("frame")) {
        uint64_t frame = UnsignedMember(line, "frame", kMaxFrames);
        // Inputs carry no order of their own: after runs of 60 and 30 frames, only frame 90 is
        // accepted. This keeps the inputs sorted by frame, with those of one frame in file order.
        if (frame != out.frameCount)
            Fail("an input at frame " + std::to_string(frame) + " where the frames so far number " +
                 std::to_string(out.frameCount));
        if (out.inputs.size() >= kMaxRecordedInputs)
            Fail("more than " + std::to_string(kMaxRecordedInputs) + " inputs");
        out.inputs.push_back(ParseInput(line));
    } else if (line.isMember("end")) {
        ExpectMembers(line, {"end"});
        if (UnsignedMember(line, "end", kMaxFrames) != out.frameCount)
            Fail("the end counts other frames than the file holds");
        // Set nowhere else; ParseRecording refuses any line that follows.
        out.complete = true;
    } else {
        Fail("a line of no known kind");
    }
}

// What a line may cost is settled before it is parsed: its length, its number of values and
// its depth. The parser's own depth limit throws; to the reader that is one more bad line.
Json::Value ParseLine(const char* text, size_t size, bool header) {
    static const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        Json::CharReaderBuilder::strictMode(&builder.settings_);
        // Must come after strictMode, which puts its own, far higher stack limit into the
        // settings.
        builder["stackLimit"] = 8;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    // The cheapest test comes first, so that an overlong line is not even scanned.
    if (size > (header ? kMaxHeaderLineBytes : kMaxBodyLineBytes))
        Fail("the line is " + std::to_string(size) + " bytes long, longer than any the recorder writes");
    std::string fault = JsonLimitFault(text, size, header ? kHeaderLimits : kBodyLimits);
    if (!fault.empty()) Fail("the line is refused: " + fault);
    Json::Value value;
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text, text + size, &value, &errors);
    } catch (const Json::Exception&) {
        parsed = false;
    }
    if (!parsed) Fail("not JSON");
    // An array is valid JSON too, but asking it for its member names would throw something other
    // than a LineError.
    if (!value.isObject()) Fail("not a JSON object");
    return value;
}

}  // namespace

// ---- the lines

std::string HeaderLine(const RecordingHeader& header) {
    // JsonCpp keeps members sorted by name, so the order of these assignments does not show in the
    // file. Every entry set here must be in ParseHeader's allowed list.
    Json::Value line(Json::objectValue);
    line["recording"] = kMagic;
    line["version"] = kRecordingVersion;
    line["start"] = header.engineGallery ? "gallery" : "game";
    line["seed"] = header.seed;
    line["shuffleSeed"] = header.shuffleSeed;
    line["language"] = header.language;
    line["content"] = header.contentDigest;
    line["clock"] = static_cast<Json::Int64>(header.clockStartMicros);
    line["utcOffset"] = header.utcOffsetSeconds;
    line["frameSize"] = SizeValue(header.frameSize);
    // Made an array from the start, so that a run without files writes [] and not null, which
    // ParseFiles would refuse.
    Json::Value files(Json::arrayValue);
    for (const RecordedFile& file : header.startFiles) {
        Json::Value entry(Json::objectValue);
        entry["name"] = file.name;
        entry["data"] = Base64Encode(file.bytes);
        files.append(entry);
    }
    line["files"] = files;
    return Compact(line);
}

// Sixty frames of 1/60 become {"dt":0.0166666675,"frames":60}.
std::string FramesLine(const FrameRun& run) {
    Json::Value line(Json::objectValue);
    line["frames"] = static_cast<Json::UInt64>(run.count);
    line["dt"] = static_cast<double>(run.dt);
    return Compact(line);
}

// The mirror image of ParseInput: a new kind needs a case here and a branch there. Without a case
// the line would carry nothing but "frame", which the reader refuses as of no known kind.
std::string InputLine(const RecordedInput& input) {
    Json::Value line(Json::objectValue);
    line["frame"] = static_cast<Json::UInt64>(input.frame);
    using Kind = RecordedInput::Kind;
    switch (input.kind) {
        case Kind::Touch:
            line["touch"] = PhaseName(input.phase);
            line["x"] = static_cast<double>(input.location.x);
            line["y"] = static_cast<double>(input.location.y);
            if (input.touchId != 0) line["id"] = input.touchId;
            break;
        case Kind::Scroll:
            line["scrollX"] = static_cast<double>(input.delta.x);
            line["scrollY"] = static_cast<double>(input.delta.y);
            line["x"] = static_cast<double>(input.location.x);
            line["y"] = static_cast<double>(input.location.y);
            break;
        case Kind::KeyPressed:
            line["keyDown"] = KeyName(input.key);
            break;
        case Kind::KeyReleased:
            line["keyUp"] = KeyName(input.key);
            break;
        case Kind::Text:
            line["text"] = input.text;
            break;
        case Kind::Composition:
            line["composing"] = input.text;
            break;
        case Kind::Backspace:
            line["edit"] = "backspace";
            break;
        case Kind::Enter:
            line["edit"] = "enter";
            break;
        case Kind::Background:
            line["app"] = "background";
            break;
        case Kind::Foreground:
            line["app"] = "foreground";
            break;
        case Kind::FrameSize:
            line["frameSize"] = SizeValue(input.size);
            break;
    }
    return Compact(line);
}

// The count lets the reader confirm that the runs before it add up to the same number.
std::string EndLine(uint64_t frameCount) {
    Json::Value line(Json::objectValue);
    line["end"] = static_cast<Json::UInt64>(frameCount);
    return Compact(line);
}

// ---- reading

bool IsPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." along with hidden files.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name) {
        // Compares with ASCII ranges, so the result does not depend on the locale, and slashes,
        // spaces and the bytes of non-ASCII characters are refused.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

bool ParseRecording(const std::string& text, Recording& out, std::string& error) {
    return ParseRecording(text.data(), text.size(), out, error);
}

// Success does not mean that the recording is whole: without an end line this still returns true
// and leaves complete false, for the caller to look at. After a failure the recording is empty.
bool ParseRecording(const char* text, size_t size, Recording& out, std::string& error) {
    out = Recording();
    if (size > kMaxRecordingBytes) {
        error = "the recording is larger than any this program writes";
        return false;
    }
    if (size == 0) {
        error = "the recording is empty";
        return false;
    }
    size_t start = 0;
    size_t number = 0;
    try {
        while (start < size) {
            // Raised before anything on the line can fail, so messages count lines from 1.
            ++number;
            const void* feed = std::memchr(text + start, '\n', size - start);
            // Every line the recorder writes ends with a line feed: one without was cut.
            if (feed == nullptr) Fail("the line is cut short");
            size_t end = static_cast<size_t>(static_cast<const char*>(feed) - text);
            if (out.complete) Fail("a line after the end");
            Json::Value line = ParseLine(text + start, end - start, number == 1);
            if (number == 1) {
                ParseHeader(line, out.header);
            } else {
                ParseBodyLine(line, out);
            }
            // Steps over the feed. With feeds at 19 and 29 in a text of 30 bytes, start goes from
            // 0 to 20 to 30 and the loop ends.
            start = end + 1;
        }
    } catch (const LineError& failure) {
        error = "the recording is damaged at line " + std::to_string(number) + ": " + failure.reason;
        // Drops what the lines before the bad one had already filled in.
        out = Recording();
        return false;
    }
    return true;
}

bool ReadRecording(const std::string& path, Recording& out, std::string& error) {
    // Named on the command line, so it may be anywhere; still only a regular file of a
    // recording's size is read (a FIFO or /dev/zero is refused at once).
    std::vector<char> bytes;
    std::string refusal;
    switch (FileSystem::Get().ReadFile(path, FileKind::Recording, bytes, &refusal)) {
        case FileRead::Missing:
            error = "cannot open the recording " + path;
            return false;
        case FileRead::Refused:
            error = refusal;
            return false;
        case FileRead::Read:
            break;
    }
    if (!ParseRecording(bytes.data(), bytes.size(), out, error)) {
        // ParseRecording knows the line but not the file, so the path is added here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
