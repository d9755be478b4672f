#pragma once
// A contact sheet: small pictures of screens side by side, one block of columns for each
// language, each picture named under it. The tests that walk every screen or every card
// add the frame they look at, and write the sheet where KALVEXA_KEEP_SCREENSHOTS says.
#include <SDL.h>

#include <string>
#include <vector>

#include "support/driver.h"

namespace kalvexa_test {

class ContactSheet {
  public:
    // `columns` pictures a row in each of `languages` blocks.
    explicit ContactSheet(int columns, int languages = 3);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // The driver's last frame as the next picture of block `language`, named `name`
    // (nothing under it when empty). False when the frame could not be read.
    bool Add(TestDriver& driver, int language, const std::string& name);
    int Count(int language) const;
    // Writes the sheet as a PNG; false on failure.
    bool Save(const std::string& path) const;

    // KALVEXA_KEEP_SCREENSHOTS/name when that is set, else `fallbackDirectory`/name.
    static std::string KeptPath(const std::string& fallbackDirectory, const std::string& name);

  private:
    struct Picture {
        SDL_Surface* thumb;
        std::string name;
    };
    int columns_;
    std::vector<std::vector<Picture>> blocks_;
};

}  // namespace kalvexa_test
