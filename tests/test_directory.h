// A temporary directory of each test process's own, so that tests may run in parallel.
#pragma once

#include <filesystem>

// The directory, made on first use under the system's temporary directory with a name no
// other process has, readable by this user alone, and removed with all it holds when the
// process ends.
const std::filesystem::path &test_directory();
