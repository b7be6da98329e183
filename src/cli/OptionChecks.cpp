/*
 * Builds the validators that the command-line parser runs on an option's raw text. Each returned
 * lambda owns copies of its name and bounds, since it runs after the factory method has returned.
 * An empty string from it means the value passes; other text is the message to show. The messages
 * share quote, which shortens the rejected value, and sentence later strips what the parser put in
 * front of them.
 */
#include "cli/OptionChecks.h"

#include "platform/device/DeviceClock.h"
#include "platform/scene/SceneLibrary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace nh {
namespace {

// "0.000001", "3600": plain decimals, as people write a range.
std::string shortNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", value);
    std::string out = text;
    // "%.9f" pads with zeros up to a decimal point, so the erase stops at that point at the
    // latest: 3600 goes from "3600.000000000" to "3600." and then "3600", while 0.000001 keeps its
    // leading zeros.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.ends_with('.')) {
        out.pop_back();
    }
    return out;
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Why a path cannot be read as a file ("is a folder"), or nothing.
std::string fileProblem(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? "does not exist"
                               : std::string("cannot be read: ") + std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return "is a folder, not a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return "is not a regular file";
    }
    // stat succeeds without read permission on the file itself, so that permission needs its own
    // test.
    if (::access(path.c_str(), R_OK) != 0) {
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    return {};
}

CLI::Validator fileCheck(std::string what) {
    return CLI::Validator(
        [what = std::move(what)](std::string& value) -> std::string {
            // With what as "the scene file", a missing a.json gives: the scene file "a.json" does
            // not exist.
            std::string problem = fileProblem(value);
            return problem.empty() ? problem
                                   : what + " " + OptionChecks::quote(value) + " " + problem;
        },
        "");
}

} // namespace

std::string OptionChecks::quote(const std::string& value) {
    constexpr std::size_t longest = 40;
    if (value.size() <= longest) {
        return "\"" + value + "\"";
    }
    // The limit counts the text between the quotes: 41 characters become the first 37 plus three
    // dots, again 40.
    return "\"" + value.substr(0, longest - 3) + "...\"";
}

std::string OptionChecks::sentence(const CLI::ParseError& error) {
    std::string text = error.what();
    // Other kinds of parse error may hold ": " in their own wording, so only validation errors are
    // trimmed. The first ": " is the one cut at, which leaves a later one, as in "cannot be read:
    // ...", in place.
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        if (auto colon = text.find(": "); colon != std::string::npos) {
            text.erase(0, colon + 2);
        }
    }
    return text;
}

CLI::Validator OptionChecks::number(std::string option, double min, double max, std::string unit) {
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            double parsed = 0;
            const char* end = value.data() + value.size();
            auto [ptr, status] = std::from_chars(value.data(), end, parsed);
            // from_chars accepts "nan" and "inf", so isfinite must reject them. It also stops
            // quietly at the first character it can't use, so ptr == end is what refuses "1.5x".
            // Both bounds are allowed values.
            if (status == std::errc() && ptr == end && std::isfinite(parsed) && parsed >= min &&
                parsed <= max) {
                return {};
            }
            return option + " must be a number of " + unit + " from " + shortNumber(min) + " to " +
                   shortNumber(max) + ", not " + quote(value);
        },
        "");
}

CLI::Validator OptionChecks::wholeNumber(std::string option, std::uint64_t max) {
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            std::uint64_t parsed = 0;
            const char* end = value.data() + value.size();
            auto [ptr, status] = std::from_chars(value.data(), end, parsed);
            // The status test catches overflow: 18446744073709551616 is all digits and is read to
            // its end, but leaves parsed at 0, which would otherwise pass as within the maximum.
            if (allDigits(value) && status == std::errc() && ptr == end && parsed <= max) {
                return {};
            }
            return option + " must be a whole number from 0 to " + std::to_string(max) + ", not " +
                   quote(value);
        },
        "");
}

CLI::Validator OptionChecks::dateTime(std::string option) {
    return CLI::Validator(
        [=](std::string& value) -> std::string {
            // The parsed time is only tested and then dropped; the option's text stays as it was
            // given.
            if (LocalDateTime::parse(value)) {
                return {};
            }
            return option + " must be a local date and time such as 2026-12-23T21:45:30, not " +
                   quote(value);
        },
        "");
}

CLI::Validator OptionChecks::file(std::string what) {
    return fileCheck(std::move(what));
}

CLI::Validator OptionChecks::scenesFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // checkDirectory returns a problem or nothing, and nothing becomes the empty string
            // that means a pass.
            return SceneLibrary::checkDirectory(value).value_or(std::string());
        },
        "");
}

} // namespace nh
