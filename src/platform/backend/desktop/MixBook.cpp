/*
 * Loads the saved mixes from a JSON file at construction and rewrites the whole file after each
 * save or removal. The list in memory leads: a failed write leaves it changed, and only the flag
 * behind kept() tells that the file lags. Loading never writes, so a file that could not be parsed
 * stays untouched until the first change reaches write().
 */
#include "platform/backend/desktop/MixBook.h"

#include "platform/backend/desktop/AtomicFile.h"
#include "platform/backend/desktop/DesktopSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace nh {
namespace {

using nlohmann::json;

constexpr std::size_t layersInAName = 2; // what fits on a slot button

} // namespace

MixBook::MixBook(std::filesystem::path file, std::ostream& report)
    : file_(std::move(file)), report_(report) {
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error)) {
        return;
    }
    std::ifstream in(file_);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const json stored = json::parse(text.str());
        for (const json& m : stored.at("mixes")) {
            Mix mix{m.at("name").get<std::string>(), {}};
            for (const auto& [path, value] : m.at("levels").items()) {
                const float v = value.get<float>();
                // A level that is not finite is dropped alone; the rest of its mix is kept.
                if (std::isfinite(v)) {
                    mix.levels[path] = v;
                }
            }
            if (mixes_.size() < capacity) {
                mixes_.push_back(std::move(mix));
            }
        }
    } catch (const std::exception&) {
        // All or nothing: a fault in the third mix also discards the two already read, so the book
        // never shows part of a damaged file.
        mixes_.clear();
        report_ << "nighthush: " << file_.string()
                << ": the saved mixes cannot be read; they are left as they are\n";
        unreadable_ = true; // never overwrite what the user may still want back
    }
}

std::string MixBook::nameFor(const std::map<std::string, float>& levels,
                             const std::map<std::string, std::string>& titles) {
    std::vector<std::pair<float, std::string>> loud;
    for (const auto& [path, value] : levels) {
        if (value > 0.01f) {
            auto it = titles.find(path);
            loud.emplace_back(value, it == titles.end() ? path : it->second);
        }
    }
    // Loudest first; the stable sort leaves equal levels in the map's path order, so the same
    // levels always give the same name. Rain at 0.8, Wind at 0.2 and Birds at 0.5 become "Rain +
    // Birds".
    std::stable_sort(loud.begin(), loud.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (loud.empty()) {
        return "Silence";
    }
    std::string name;
    for (std::size_t i = 0; i < std::min(loud.size(), layersInAName); ++i) {
        name += (i ? " + " : "") + loud[i].second;
    }
    return name;
}

std::optional<std::size_t> MixBook::save(const std::map<std::string, float>& levels,
                                         const std::map<std::string, std::string>& titles) {
    if (mixes_.size() >= capacity) {
        return std::nullopt;
    }
    const std::string base = nameFor(levels, titles);
    std::string name = base;
    // Names stay unique by counting up from 2: a second "Rain + Birds" becomes "Rain + Birds 2", a
    // third "Rain + Birds 3".
    for (int n = 2;
         std::any_of(mixes_.begin(), mixes_.end(), [&](const Mix& m) { return m.name == name; });
         ++n) {
        name = base + " " + std::to_string(n);
    }
    mixes_.push_back({name, levels});
    write();
    return mixes_.size() - 1;
}

void MixBook::remove(std::size_t index) {
    if (index < mixes_.size()) {
        mixes_.erase(mixes_.begin() + static_cast<std::ptrdiff_t>(index));
        write();
    }
}

void MixBook::write() {
    if (file_.empty()) {
        return;
    }
    json list = json::array();
    for (const Mix& m : mixes_) {
        json levels = json::object();
        for (const auto& [path, value] : m.levels) {
            // Only the file's copy is rounded; the mix in memory keeps its exact levels for this
            // run.
            levels[path] = DesktopSettings::rounded(value);
        }
        list.push_back({{"name", m.name}, {"levels", levels}});
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    std::string fault;
    // The old file must be moved away before the write below replaces it. If the move fails, the
    // write is skipped and the flag stays set, so the next change tries again.
    if (unreadable_) {
        std::filesystem::path aside = file_;
        aside += ".bad";
        std::filesystem::rename(file_, aside, error);
        if (error) {
            fault = "the unreadable " + file_.string() + " cannot be set aside: " + error.message();
        } else {
            unreadable_ = false;
            report_ << "nighthush: the unreadable saved mixes are kept as " << aside.string()
                    << '\n';
        }
    }
    if (fault.empty()) {
        fault = AtomicFile::write(file_, json{{"mixes", list}}.dump(2) + "\n");
    }
    // Reported only for the first failure in a row; a write that succeeds clears the flag, and a
    // later failure is reported anew.
    if (!fault.empty() && !writeFailed_) {
        report_ << "nighthush: the saved mixes are not kept: " << fault << '\n';
    }
    writeFailed_ = !fault.empty();
}

} // namespace nh
