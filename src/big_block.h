// Big blocks of memory, mapped straight from the system in huge pages where it gives them.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Maps `size` bytes (a multiple of BIG_PAGE_SIZE), zero until written, asking for huge pages;
// null if the system has no room. Platform code (big_block_posix.cpp, big_block_windows.cpp).
char *map_big_pages(std::size_t size);
void unmap_big_pages(char *pages, std::size_t size);

// The unit in which blocks are mapped: a huge page. A fresh 4 KiB page costs several
// microseconds to fault in on virtual machines; a huge page costs as much once for 2 MiB.
constexpr std::size_t BIG_PAGE_SIZE = 2 * 1024 * 1024;

// A block of at least `size` bytes, none of them written by the program beforehand: unlike a
// std::string or std::vector of that size, nothing is filled, so only the pages that are
// used are ever touched. Move-only; throws std::bad_alloc where there is no room.
class big_block {
  public:
    big_block() = default;
    explicit big_block(std::size_t size)
        : size_((size + BIG_PAGE_SIZE - 1) / BIG_PAGE_SIZE * BIG_PAGE_SIZE) {
        if (size_ == 0)
            size_ = BIG_PAGE_SIZE;
        data_ = map_big_pages(size_);
        if (data_ == nullptr)
            throw std::bad_alloc();
    }
    ~big_block() {
        if (data_ != nullptr)
            unmap_big_pages(data_, size_);
    }
    big_block(big_block &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    big_block &operator=(big_block &&other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }

    char *data() const { return data_; }
    // At least the size asked for: whole huge pages.
    std::size_t size() const { return size_; }

  private:
    char *data_ = nullptr;
    std::size_t size_ = 0;
};
