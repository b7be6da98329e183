/*
 * Hands the arguments to runCommandLine and returns its result as the exit status.
 */
#include "cli/Cli.h"

int main(int argc, char** argv) {
    return nh::runCommandLine(argc, argv);
}
