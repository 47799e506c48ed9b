// Big blocks of memory, mapped straight from the system: nothing is filled first.
#pragma once

#include <cstddef>
#include <utility>

// A block of at least `size` bytes, zero until written, none of them touched by the program
// beforehand: only the pages that are used are ever faulted in. From HUGE_BLOCK_MIN bytes on it
// is asked for in huge pages where the system gives them (a fresh 4 KiB page costs microseconds
// to fault in on virtual machines; a huge page costs about as much for 2 MiB); smaller blocks,
// those of a list of a few hundred names, stay in plain pages that the process touches alone.
// Move-only; throws std::bad_alloc where there is no room. big_block_posix.cpp and
// big_block_windows.cpp implement it.
class big_block {
  public:
    static constexpr std::size_t HUGE_BLOCK_MIN = 256 * 1024;

    big_block() = default;
    explicit big_block(std::size_t size);
    ~big_block();
    big_block(big_block &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    big_block &operator=(big_block &&other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }

    char *data() const { return data_; }
    // At least the size asked for: whole pages.
    std::size_t size() const { return size_; }

  private:
    char *data_ = nullptr;
    std::size_t size_ = 0;
};
