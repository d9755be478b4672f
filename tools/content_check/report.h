#pragma once

#include <string>
#include <vector>

namespace content_check {

// One thing wrong with the content, named so that a writer can find it: the file, the key or ID
// inside it, and the language when only one language is at fault.
struct Problem {
    std::string file;
    std::string key;
    std::string language;
    std::string message;

    // "data/system.json: BOSS_DLG2: JPN missing"
    std::string Format() const;
};

class Report {
  public:
    void Add(const std::string& file, const std::string& key, const std::string& message) {
        problems.push_back({file, key, "", message});
    }
    void AddInLanguage(const std::string& file, const std::string& key, const std::string& language,
                       const std::string& message) {
        problems.push_back({file, key, language, message});
    }
    // A group of checks that could not run because a file another part of the build makes is absent.
    void Skip(const std::string& note) { skipped.push_back(note); }

    const std::vector<Problem>& Problems() const { return problems; }
    const std::vector<std::string>& Skipped() const { return skipped; }
    bool Clean() const { return problems.empty(); }
    // True when some problem's formatted line contains every one of the given pieces.
    bool Mentions(const std::vector<std::string>& pieces) const;

  private:
    std::vector<Problem> problems;
    std::vector<std::string> skipped;
};

}  // namespace content_check
