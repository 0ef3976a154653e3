// The program's command line: --help and --version print and end the program, --classic chooses
// the classic arrangement; the program takes no other arguments (the toolkit takes its own options, such as -platform,
// before they are read).
#pragma once
#include <cstdio>

namespace mv::app {

// Handles the options that end the program before any window exists. Returns the exit code
// when the program is to end (0 after --help or --version, 2 after an unknown option, whose
// usage goes to err), or -1 to go on.
int handleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

// Removes every --classic from the arguments; true when there was one.
bool takeClassicOption(int& argc, char** argv);

// What is left once the toolkit has taken its own options: any argument is an error, reported
// with the usage. Returns 2 when there is one, else -1.
int rejectRemainingArguments(int argc, char** argv, std::FILE* err);

}  // namespace mv::app
