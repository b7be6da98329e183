#pragma once

namespace nh {

// The program's command line: the desktop program by default, or one of the commands
// simulate, validate and export. Returns the exit code.
int runCommandLine(int argc, char** argv);

} // namespace nh
