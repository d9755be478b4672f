#pragma once
// The base of the run: the save slot file work, with the run's own state read and written
// through the two virtual cores. The file operations are defined with the save file.
#include <json/json.h>

#include <string>

class GameDataBase {
  public:
    virtual ~GameDataBase() = default;
    // Called before a load, so the file's lists replace the run's.
    virtual void ClearData() {}
    virtual void LoadCore(Json::Value& root) = 0;
    // `root` receives the full state, `info` the summary the title reads.
    virtual void SaveCore(Json::Value& root, Json::Value& info) = 0;

    // The run's state as it stands, to be written later: what a save would hold.
    struct Snapshot {
        Json::Value data;
        Json::Value info;
    };
    Snapshot TakeSnapshot();

    // --- the save slot (defined with the save file) ---
    // True when the slot file was replaced; false leaves the previous save in place.
    bool Save();
    // Writes a snapshot taken earlier, dated now, as Save writes the run as it stands.
    bool Save(const Snapshot& snapshot);
    bool Save(int slot);
    bool Load();
    bool Load(int slot);
    static bool IsLoadAble();
    static bool IsLoadAble(int slot);
    static bool LoadInfo(Json::Value& info);
    static bool LoadZipInfo(const std::string& path, Json::Value& info);
    static bool LoadZip(const std::string& path, Json::Value& data);
};
