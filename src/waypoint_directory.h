// The waypoint directory that the include lines of the loader source point into.
#pragma once

#include <string>
#include <vector>

// What the waypoint directory holds, listed once per run.
struct waypoint_files {
    std::string directory;          // as the warnings name it: "../maps"
    bool exists = false;            // false when it is missing or not a directory
    std::string error;              // why it could not be listed, when it exists
    std::vector<std::string> files; // names of the entries in it that are not directories
};

// Lists `directory`.
waypoint_files list_waypoint_files(const std::string &directory);
