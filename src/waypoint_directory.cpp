// The waypoint directory: listed once per run, for the warnings.
#include "waypoint_directory.h"

#include <filesystem>
#include <system_error>

// Gathers the names of a directory's entries, telling a missing directory (`exists` false) from
// one whose listing failed (`error` set, with the names found until then).
waypoint_files list_waypoint_files(const std::string &directory) {
    namespace fs = std::filesystem;
    waypoint_files result;
    result.directory = directory;
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return result;
    result.exists = true;
    fs::directory_iterator entry(directory, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code type_error;
        // An entry whose type cannot be read is listed, as is_directory() then returns false.
        if (!entry->is_directory(type_error))
            result.files.push_back(entry->path().filename().u8string());
    }
    if (error)
        result.error = error.message();
    return result;
}
