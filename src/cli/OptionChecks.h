#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace nh {

// The checks of the command line's values, each failing with one whole sentence that names the
// option and says what it takes, in words ("--dt must be a number of seconds from 0.000001 to
// 3600, not "nan""). A value that passes converts without surprise: no signs where none are
// wanted, no NaN or infinity, nothing beyond the type's range. A value quoted back is cut
// short, so a 309-digit number is not printed whole.
class OptionChecks {
public:
    static CLI::Validator number(std::string option, double min, double max, std::string unit);
    static CLI::Validator wholeNumber(std::string option, std::uint64_t max);
    static CLI::Validator dateTime(std::string option);
    // A regular file that can be read; `what` names it ("the scene file").
    static CLI::Validator file(std::string what);
    static CLI::Validator scenesFolder();

    // The value as a message quotes it: at most 40 characters.
    static std::string quote(const std::string& value);
    // The sentence of a parse error, without the "NAME: " that the parser puts before ours.
    static std::string sentence(const CLI::ParseError& error);
};

} // namespace nh
