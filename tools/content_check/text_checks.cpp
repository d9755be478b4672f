/*
 * Checks the texts of the system file language by language and reports missing entries,
 * placeholders that differ or cannot be filled, and doubled Korean particles. CheckTexts drives
 * the work: it joins the listed keys with those DerivedTextKeys gathers from the content, then
 * passes each distinct key that has an entry through CheckLanguages and CheckPlaceholders.
 * CheckParticles runs once at the end, because it follows its own list of rules instead of the
 * keys. Findings accumulate in the Report that is handed from one function to the next.
 */
#include <algorithm>
#include <set>

#include "tools/content_check/checks.h"

namespace content_check {
namespace {

const char* kSystemFile = "data/system.json";
const char* kKorean = "KOR";

// Every "{WORD}" in the text, in order, repeats included.
std::vector<std::string> PlaceholdersIn(const std::string& text) {
    std::vector<std::string> found;
    std::string::size_type open = text.find('{');
    while (open != std::string::npos) {
        const std::string::size_type close = text.find('}', open + 1);
        // With no closing brace left, no later opening brace can be completed either, so the
        // search ends here.
        if (close == std::string::npos) break;
        const std::string inner = text.substr(open + 1, close - open - 1);
        const bool word = !inner.empty() && std::all_of(inner.begin(), inner.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        });
        if (word) found.push_back("{" + inner + "}");
        // After a word the search resumes past its closing brace, otherwise just past the opening
        // one, so a stray brace hides nothing. In "{a{NAME}" the first inner text is "a{NAME",
        // which is rejected, and the next round finds {NAME}.
        open = text.find('{', word ? close + 1 : open + 1);
    }
    return found;
}

// compare shortens its range to what is left of the text, so a prefix that runs past the end gives
// false. The position may equal the text's size, but a larger one makes compare throw
// std::out_of_range.
bool StartsWith(const std::string& text, std::string::size_type at, const std::string& prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// An absent language and an empty string count alike. For a Korean-only key the test is reversed
// in the other languages, where a filled text is the finding, while Korean itself must still be
// filled.
void CheckLanguages(const Requirements& req, const std::string& key,
                    const std::map<std::string, std::string>& byLanguage, Report& report) {
    const bool koreanOnly = req.koreanOnlyTexts.count(key) != 0;
    for (const std::string& language : req.languages) {
        auto found = byLanguage.find(language);
        const bool empty = found == byLanguage.end() || found->second.empty();
        if (koreanOnly && language != kKorean) {
            if (!empty)
                report.AddInLanguage(kSystemFile, key, language,
                                     "should be empty: the particle is Korean only");
        } else if (empty) {
            report.AddInLanguage(kSystemFile, key, language, "missing");
        }
    }
}

// The names expected of each language are the key's required ones plus any found in any language,
// so the translations check each other. If KOR holds {NAME} and a filled ENG text does not, ENG is
// reported as lacking it even when the requirements list nothing for the key.
void CheckPlaceholders(const Requirements& req, const std::string& key, const std::set<std::string>& allowed,
                       const std::map<std::string, std::string>& byLanguage, Report& report) {
    std::map<std::string, std::vector<std::string>> found;
    std::set<std::string> expected;
    auto required = req.placeholders.find(key);
    if (required != req.placeholders.end()) expected = required->second;
    for (const auto& text : byLanguage) {
        // CheckLanguages deals with empty texts; kept here, they would also be reported as lacking
        // every expected name.
        if (text.second.empty()) continue;
        found[text.first] = PlaceholdersIn(text.second);
        expected.insert(found[text.first].begin(), found[text.first].end());
    }
    for (const auto& language : found) {
        const std::vector<std::string>& names = language.second;
        for (const std::string& name : expected) {
            const auto count = std::count(names.begin(), names.end(), name);
            if (count == 0) {
                report.AddInLanguage(kSystemFile, key, language.first, "lacks " + name);
            } else if (count > 1) {
                report.AddInLanguage(kSystemFile, key, language.first,
                                     "holds " + name + " twice; only the first is filled");
            }
            // Tested apart from the count above, so a name that is both repeated and not allowed
            // yields two findings.
            if (count > 0 && allowed.count(name) == 0) {
                report.AddInLanguage(kSystemFile, key, language.first,
                                     "holds " + name + ", which the game never fills");
            }
        }
    }
}

// Korean texts whose placeholder the code completes with a name and its particle must not add one.
void CheckParticles(const Requirements& req, const ContentSet& content, Report& report) {
    for (const auto& rule : req.noParticleAfter) {
        auto entry = content.texts.find(rule.first);
        if (entry == content.texts.end()) continue;
        auto korean = entry->second.find(kKorean);
        if (korean == entry->second.end()) continue;
        const std::string& text = korean->second;
        // Each occurrence of the placeholder is tested, not just the first. A particle counts only
        // when it follows directly; a space in between prevents the match.
        for (std::string::size_type at = text.find(rule.second); at != std::string::npos;
             at = text.find(rule.second, at + 1)) {
            const std::string::size_type after = at + rule.second.size();
            for (const std::string& particle : req.koreanParticles) {
                if (StartsWith(text, after, particle)) {
                    report.AddInLanguage(kSystemFile, rule.first, kKorean,
                                         "adds the particle " + particle + " after " + rule.second +
                                             ": the game appends the right one itself");
                }
            }
        }
    }
}

}  // namespace

// The result may repeat a key, for instance when two items share a content text; CheckTexts drops
// the repeats.
std::vector<std::string> DerivedTextKeys(const Requirements& req, const ContentSet& content) {
    std::vector<std::string> keys;
    for (const ItemRecord& item : content.items) {
        keys.push_back(item.id);
        if (!item.content.empty()) keys.push_back(item.content);
    }
    for (const SkillRecord& skill : content.skills) {
        if (skill.id == req.skillRoot) continue;
        keys.push_back(skill.id);
        // Each skill other than the root needs two texts: S_LUCK asks for S_LUCK and HELP_S_LUCK.
        keys.push_back("HELP_" + skill.id);
    }
    for (const MiniEventRecord& event : content.miniEvents) keys.push_back(event.id);
    for (const EndingPage& page : content.endings) {
        if (!page.text.empty()) keys.push_back(page.text);
    }
    return keys;
}

void CheckTexts(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.systemState == FileState::Missing) {
        report.Add(kSystemFile, "", "not found");
        return;
    }
    // Unlike a missing file, an invalid one ends the check without adding a finding here.
    if (content.systemState == FileState::Invalid) return;

    std::vector<std::string> needed = req.texts;
    const std::vector<std::string> derived = DerivedTextKeys(req, content);
    needed.insert(needed.end(), derived.begin(), derived.end());
    std::set<std::string> itemTexts;
    for (const ItemRecord& item : content.items) itemTexts.insert(item.content);

    std::set<std::string> seen;
    for (const std::string& key : needed) {
        // A key can be both listed and derived, so only its first appearance is checked and its
        // findings are not doubled.
        if (!seen.insert(key).second) continue;
        auto entry = content.texts.find(key);
        if (entry == content.texts.end()) {
            report.Add(kSystemFile, key, "missing");
            continue;
        }
        CheckLanguages(req, key, entry->second, report);
        std::set<std::string> allowed;
        auto listed = req.placeholders.find(key);
        if (listed != req.placeholders.end()) allowed = listed->second;
        // The shared item placeholders are permitted, not demanded: they enter allowed but not the
        // expected set in CheckPlaceholders. An item text may therefore leave them out, as long as
        // no other language of the same key uses them.
        if (itemTexts.count(key) != 0)
            allowed.insert(req.itemTextPlaceholders.begin(), req.itemTextPlaceholders.end());
        CheckPlaceholders(req, key, allowed, entry->second, report);
    }
    CheckParticles(req, content, report);
}

}  // namespace content_check
