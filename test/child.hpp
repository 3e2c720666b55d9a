// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

// What a forked child did: how it ended, what it wrote, and whether the body
// returned (in which case `report` holds the string the body gave back).
struct Outcome {
	bool exited = false;
	int status = -1;
	int signal = 0;
	bool returned = false;
	std::string report;
	std::string out;
	std::string err;
};

// Runs `body` in a forked child with stdout and stderr captured byte for byte.
// If the body returns, the child sends its result back and exits with status 0.
Outcome run_in_child(const std::function<std::string()> &body);

// The program's short name, as the test's main found it in argv[0].
extern std::string program_short_name;

// Set by --skip-out-of-memory, which the valgrind run passes: valgrind's own
// address-space manager runs out before the program does.
extern bool skip_out_of_memory;

// The exact line on stderr for a variable that could not be set.
std::string failure_line(const std::string &shown_name);
