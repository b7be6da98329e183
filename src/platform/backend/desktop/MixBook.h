#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace nh {

// The saved mixes: named sets of mixer levels, kept in mixes.json beside the settings and
// written atomically after every change. A mix is named after its two loudest layers ("Rain +
// Birds"), so that nothing needs typing; six fit the mixer panel.
class MixBook {
public:
    static constexpr std::size_t capacity = 6;

    struct Mix {
        std::string name;
        std::map<std::string, float> levels; // slider node path → value
    };

    // An empty path keeps the mixes for this run only. A file that cannot be read is reported
    // once and left alone; the book starts empty, and the first change sets that file aside as
    // NAME.bad before writing the new one, so a mix saved afterwards lasts.
    MixBook(std::filesystem::path file, std::ostream& report);

    const std::vector<Mix>& mixes() const { return mixes_; }
    // The new mix's index; nothing when the book is full. `titles` names the layers.
    std::optional<std::size_t> save(const std::map<std::string, float>& levels,
                                    const std::map<std::string, std::string>& titles);
    void remove(std::size_t index);
    // Whether the last change reached the file, so the mixes come back at the next start.
    bool kept() const { return !file_.empty() && !writeFailed_; }

    static std::string nameFor(const std::map<std::string, float>& levels,
                               const std::map<std::string, std::string>& titles);

private:
    void write();

    std::filesystem::path file_;
    std::ostream& report_;
    std::vector<Mix> mixes_;
    bool writeFailed_ = false;
    bool unreadable_ = false; // the file holds something else; set aside before the first write
};

} // namespace nh
