#include "state/save_slots.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/game_state.h"
#include "content/json_io.h"
#include "engine/app/clock.h"
#include "engine/app/files.h"
#include "state/game_data_base.h"
#include "state/save_container.h"

namespace save_file {

int InheritancePoints(int skillPoints, int unspentPoints, int rebirthLevel) {
    // The sums are taken in 64 bits: a run near the asset bounds must not wrap around.
    float base = static_cast<float>(static_cast<int64_t>(skillPoints) + unspentPoints);
    float points = base / 100.0f * static_cast<float>(2 * static_cast<int64_t>(rebirthLevel) + 100);
    if (!(points > static_cast<float>(INT_MIN))) return points != points ? 0 : INT_MIN;
    if (points >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(points);
}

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

}  // namespace save_file

namespace {

std::string SlotPath() {
    return GetWritablePath() + GameState::getInstance().GetSaveFilename();
}

}  // namespace

void GameState::SetSaveSlot(int slot) {
    saveFilename = save_file::SlotFileName(slot);
}

bool GameDataBase::Save() {
    Json::Value info(Json::objectValue);
    Json::Value data(Json::objectValue);
    std::time_t now = engine::WallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    info["DATE"] = save_file::SaveDateText(local);
    info["TIME"] = save_file::SaveTimeText(local);
    SaveCore(data, info);
    // A failed write leaves the previous slot file in place.
    return save_file::WriteContainerFile(SlotPath(), info, data);
}

bool GameDataBase::Save(int slot) {
    GameState::getInstance().SetSaveSlot(slot);
    return Save();
}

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
    return engine::FileSystem::Get().ReadBytes(SlotPath(), bytes);
}

bool GameDataBase::IsLoadAble(int slot) {
    GameState::getInstance().SetSaveSlot(slot);
    return IsLoadAble();
}

bool GameDataBase::LoadInfo(Json::Value& info) {
    return LoadZipInfo(SlotPath(), info);
}

bool GameDataBase::LoadZipInfo(const std::string& path, Json::Value& info) {
    return save_file::ReadContainerFile(path, save_file::SavePart::Info, info);
}

bool GameDataBase::LoadZip(const std::string& path, Json::Value& data) {
    return save_file::ReadContainerFile(path, save_file::SavePart::Data, data);
}
