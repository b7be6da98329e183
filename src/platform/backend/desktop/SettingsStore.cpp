/*
 * Loads the settings text and writes it back once it has stopped changing. update() is meant to be
 * called repeatedly with the current settings: it compares their text with the pending text to
 * time the quiet period, and with the written text to see whether a write is due. flush() skips
 * the wait, for instance before quitting.
 */
#include "platform/backend/desktop/SettingsStore.h"

#include "platform/backend/desktop/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace nh {

DesktopSettings SettingsStore::load(std::ostream& report) {
    if (file_.empty()) {
        return {};
    }
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return {}; // the first run
    }
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    // Opening a directory as a stream can succeed, so the file type is tested as well.
    if (!in || !std::filesystem::is_regular_file(file_, error)) {
        why = "cannot be read";
    } else {
        written_ = text.str();
        auto parsed = DesktopSettings::fromJson(written_);
        if (auto* settings = std::get_if<DesktopSettings>(&parsed)) {
            return *settings;
        }
        why = std::get<std::string>(parsed);
    }
    // Forgetting the rejected text makes the next settled update count as a change and write a new
    // file.
    written_.clear();
    std::filesystem::path aside = file_;
    aside += ".bad";
    std::filesystem::rename(file_, aside, error);
    report << "nighthush: " << file_.string() << ": " << why << "; starting from the defaults"
           << (error ? "" : " (the file is kept as " + aside.string() + ")") << '\n';
    return {};
}

void SettingsStore::update(const DesktopSettings& now, double seconds, std::ostream& report) {
    if (file_.empty()) {
        return;
    }
    std::string text = now.toJson();
    // Each change restarts the wait: changes at 10.0, 10.4 and 10.8 seconds lead to one write, at
    // 11.8 or later. A value put back in time causes none.
    if (text != pending_) {
        pending_ = std::move(text);
        changedAt_ = seconds;
    }
    if (pending_ != written_ && seconds - changedAt_ >= settleSeconds) {
        write(report);
    }
}

void SettingsStore::flush(std::ostream& report) {
    // pending_ is empty until update() has run, and an empty file must not replace the stored one.
    if (!file_.empty() && !pending_.empty() && pending_ != written_) {
        write(report);
    }
}

void SettingsStore::write(std::ostream& report) {
    std::error_code error;
    // The error is left unread because a missing folder also makes the write below fail, which is
    // reported.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::string fault = AtomicFile::write(file_, pending_);
    if (fault.empty()) {
        written_ = pending_;
        writeFailed_ = false;
        return;
    }
    if (!writeFailed_) {
        report << "nighthush: the settings are not saved: " << fault << '\n';
        writeFailed_ = true;
    }
    written_ = pending_; // tried; the next change tries again
}

} // namespace nh
