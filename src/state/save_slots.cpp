/*
 * Keeps a run in numbered slot files, each with a previous generation beside it. The file name
 * held by GameState selects the slot, so saving, loading and inspecting follow the last
 * SetSaveSlot. Saving takes a snapshot, stamps it with the time, keeps the old file as the
 * previous generation and then replaces it. Loading clears the run before it reads the data part.
 * InspectSlot reports which generation is whole, and LoadFound loads the one it is told.
 */
#include "state/save_slots.h"

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "content/game_state.h"
#include "content/json_io.h"
#include "content/kept_files.h"
#include "engine/app/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/game_data_base.h"
#include "state/save_container.h"

namespace save_file {

// Adds 2 percent of the sum per rebirth level: 150 skill points and 50 unspent at level 10 give
// 200 / 100 * 120 = 240. The fraction is cut off.
int InheritancePoints(int skillPoints, int unspentPoints, int rebirthLevel) {
    // The sums are taken in 64 bits: a run near the asset bounds must not wrap around.
    float base = static_cast<float>(static_cast<int64_t>(skillPoints) + unspentPoints);
    float points = base / 100.0f * static_cast<float>(2 * static_cast<int64_t>(rebirthLevel) + 100);
    // Converting a float outside the int range is undefined, so both ends are clamped first. The
    // negated test also catches NaN, which becomes 0.
    if (!(points > static_cast<float>(INT_MIN))) return points != points ? 0 : INT_MIN;
    // INT_MAX rounds up to 2147483648 as a float, so the test needs >=; the next smaller float
    // fits an int.
    if (points >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(points);
}

// tm_year counts from 1900 and tm_mon from 0, hence the additions. Month and day are not padded,
// unlike the fields of SaveTimeText.
std::string SaveDateText(const std::tm& local) {
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string SaveTimeText(const std::tm& local) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string SlotFileName(int slot) {
    return "game" + std::to_string(slot) + ".sav";
}

namespace {

// Missing when nothing is there; Refused for anything there that is not a whole save (a
// damaged file, or what the file rule refuses: a link, a FIFO, a directory).
engine::FileRead ReadWholeSave(const std::string& path, Json::Value& info) {
    // `info` may already be filled when the data part turns out damaged, so callers use it only
    // when the answer is Read.
    std::vector<char> bytes;
    engine::FileRead read = engine::FileSystem::Get().ReadFile(path, engine::FileKind::Save, bytes);
    if (read != engine::FileRead::Read) return read;
    Json::Value data;
    // Both parts are decoded from the same bytes, since reading the info alone would not notice a
    // damaged data block.
    bool whole = DecodeContainer(bytes.data(), bytes.size(), path, SavePart::Info, info) &&
                 DecodeContainer(bytes.data(), bytes.size(), path, SavePart::Data, data);
    return whole ? engine::FileRead::Read : engine::FileRead::Refused;
}

// Before a save replaces the slot file, a whole one becomes the previous generation and a
// damaged one is moved aside: either way the player's last file survives the save.
void KeepPreviousGeneration(const std::string& slotPath, const std::string& slotFile) {
    std::vector<char> bytes;
    engine::FileRead read = engine::FileSystem::Get().ReadFile(slotPath, engine::FileKind::Save, bytes);
    if (read == engine::FileRead::Missing) return;
    Json::Value info, data;
    if (read == engine::FileRead::Refused ||
        !DecodeContainer(bytes.data(), bytes.size(), slotPath, SavePart::Info, info) ||
        !DecodeContainer(bytes.data(), bytes.size(), slotPath, SavePart::Data, data)) {
        kept_file::MoveAside(slotPath, slotFile);
        return;
    }
    // The bytes go on exactly as read; the parsed trees served only to prove the file whole.
    kept_file::KeepAsPrevious(slotFile, bytes);
}

}  // namespace

std::string PreviousFileName(const std::string& slotFile) {
    return kept_file::PreviousName(slotFile);
}

std::string DamagedFileName(const std::string& slotFile, int n) {
    return kept_file::DamagedName(slotFile, n);
}

bool IsWholeSave(const std::string& path) {
    Json::Value info;
    return ReadWholeSave(path, info) == engine::FileRead::Read;
}

// Looks without changing anything, whereas InspectSlot moves damaged files aside.
bool HasKeptSave() {
    const std::string slotFile = GameState::getInstance().GetSaveFilename();
    return IsWholeSave(GetWritablePath() + slotFile) ||
           IsWholeSave(GetWritablePath() + PreviousFileName(slotFile));
}

// Tries the current file, then the previous generation, and stops at the first whole one,
// returning its info. Files that are present but not whole are moved aside on the way, so a second
// call may report Empty where the first said Damaged.
SlotReport InspectSlot() {
    SlotReport report;
    const std::string slotFile = GameState::getInstance().GetSaveFilename();
    bool sawFile = false;
    const std::pair<std::string, SlotFind> generations[] = {
        {GetWritablePath() + slotFile, SlotFind::Current},
        {GetWritablePath() + PreviousFileName(slotFile), SlotFind::Previous},
    };
    for (const auto& [path, found] : generations) {
        Json::Value info;
        engine::FileRead read = ReadWholeSave(path, info);
        // A missing current file does not end the search; the previous generation may still be
        // whole.
        if (read == engine::FileRead::Missing) continue;
        sawFile = true;
        if (read == engine::FileRead::Read) {
            report.found = found;
            report.info = info;
            return report;
        }
        // Both generations are moved aside under the slot's own file name, not the previous
        // generation's.
        std::string moved = kept_file::MoveAside(path, slotFile);
        if (!moved.empty()) report.movedAside.push_back(moved);
    }
    report.found = sawFile ? SlotFind::Damaged : SlotFind::Empty;
    return report;
}

std::string CurrentSlotPath() {
    return GetWritablePath() + GameState::getInstance().GetSaveFilename();
}

// Both parts must decode before the slot is touched, so a bad import leaves the present save
// alone. The bytes are then stored as given, with their own date and time.
bool ImportSave(const std::vector<char>& bytes) {
    Json::Value info, data;
    const std::string name = "the imported file";
    if (!DecodeContainer(bytes.data(), bytes.size(), name, SavePart::Info, info) ||
        !DecodeContainer(bytes.data(), bytes.size(), name, SavePart::Data, data))
        return false;
    const std::string slotFile = GameState::getInstance().GetSaveFilename();
    KeepPreviousGeneration(CurrentSlotPath(), slotFile);
    return engine::AtomicReplace(CurrentSlotPath(), kTempName, bytes.data(), bytes.size());
}

// For Empty or Damaged the run is left untouched. For the other two it is cleared first, so a
// failed read leaves it empty, not as it was.
bool LoadFound(GameDataBase& run, SlotFind found) {
    if (found == SlotFind::Current) return run.Load();
    if (found != SlotFind::Previous) return false;
    run.ClearData();
    Json::Value data;
    const std::string slotFile = GameState::getInstance().GetSaveFilename();
    if (!GameDataBase::LoadZip(GetWritablePath() + PreviousFileName(slotFile), data)) return false;
    run.LoadCore(data);
    return true;
}

}  // namespace save_file

namespace {

std::string SlotPath() {
    return save_file::CurrentSlotPath();
}

}  // namespace

// The choice lasts: the overloads taking a slot call this, and later calls without one use the
// same slot.
void GameState::SetSaveSlot(int slot) {
    saveFilename = save_file::SlotFileName(slot);
}

GameDataBase::Snapshot GameDataBase::TakeSnapshot() {
    Snapshot snapshot{Json::Value(Json::objectValue), Json::Value(Json::objectValue)};
    SaveCore(snapshot.data, snapshot.info);
    return snapshot;
}

bool GameDataBase::Save() {
    return Save(TakeSnapshot());
}

// Date and time are those of this write, not of the moment the snapshot was taken. They go into a
// copy because the snapshot is const.
bool GameDataBase::Save(const Snapshot& snapshot) {
    Json::Value info = snapshot.info;
    std::time_t now = engine::WallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    info["DATE"] = save_file::SaveDateText(local);
    info["TIME"] = save_file::SaveTimeText(local);
    // This must come before the write, which replaces the file it reads.
    save_file::KeepPreviousGeneration(SlotPath(), GameState::getInstance().GetSaveFilename());
    // A failed write leaves the previous slot file in place.
    return save_file::WriteContainerFile(SlotPath(), info, snapshot.data);
}

bool GameDataBase::Save(int slot) {
    GameState::getInstance().SetSaveSlot(slot);
    return Save();
}

// The run is cleared before the file is read, so after false the old run is gone.
bool GameDataBase::Load() {
    ClearData();
    Json::Value data;
    if (!LoadZip(SlotPath(), data)) return false;
    LoadCore(data);
    return true;
}

bool GameDataBase::Load(int slot) {
    GameState::getInstance().SetSaveSlot(slot);
    return Load();
}

// Only whether the file can be read: a damaged one still answers true, and LoadInfo and
// Load then fail with their log lines.
bool GameDataBase::IsLoadAble() {
    std::vector<char> bytes;
    return engine::FileSystem::Get().ReadBytes(SlotPath(), bytes, engine::FileKind::Save);
}

bool GameDataBase::IsLoadAble(int slot) {
    GameState::getInstance().SetSaveSlot(slot);
    return IsLoadAble();
}

// Decodes the info part alone, so success says nothing about the data part; ReadWholeSave checks
// both.
bool GameDataBase::LoadInfo(Json::Value& info) {
    return LoadZipInfo(SlotPath(), info);
}

bool GameDataBase::LoadZipInfo(const std::string& path, Json::Value& info) {
    return save_file::ReadContainerFile(path, save_file::SavePart::Info, info);
}

bool GameDataBase::LoadZip(const std::string& path, Json::Value& data) {
    return save_file::ReadContainerFile(path, save_file::SavePart::Data, data);
}
