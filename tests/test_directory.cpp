// A temporary directory of each test process's own.
#include "test_directory.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class own_directory {
  public:
    own_directory() {
        std::mt19937_64 random(std::random_device{}() ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
        // create_directory() is false where the name exists already: then another name.
        do
            path_ = fs::temp_directory_path() / ("mapemit_test_" + std::to_string(random()));
        while (!fs::create_directory(path_));
        fs::permissions(path_, fs::perms::owner_all);
    }
    ~own_directory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

  private:
    fs::path path_;
};

} // namespace

const fs::path &test_directory() {
    static const own_directory directory;
    return directory.path();
}
