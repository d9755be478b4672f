#pragma once
// The frames of every loaded sprite sheet, found by name whichever sheet they came from.
// The description format is documented in ATLAS.md next to this file.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& Get();

    // Loads the sheet described by `descriptionPath` (content-relative). Loading a sheet
    // already loaded does nothing and succeeds. A bad description or picture is logged
    // and nothing of it is loaded.
    bool LoadSheet(const std::string& descriptionPath);
    // Forgets the sheet's frames; sprites showing them keep their picture.
    void UnloadSheet(const std::string& descriptionPath);
    bool IsSheetLoaded(const std::string& descriptionPath) const;
    // The content path of the picture the description names; empty when the description
    // cannot be read or is refused (LoadSheet says why).
    static std::string PicturePath(const std::string& descriptionPath);
    // Why the description at `descriptionPath` would be refused before its picture is
    // decoded (unreadable, not a sheet description, no picture file beside it), or "".
    static std::string DescriptionFault(const std::string& descriptionPath);
    // Null for an unknown name.
    std::shared_ptr<const SpriteFrame> GetFrame(const std::string& name) const;
    // Forgets every sheet (tests, language change).
    void Clear();

  private:
    std::unordered_map<std::string, std::shared_ptr<const SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
