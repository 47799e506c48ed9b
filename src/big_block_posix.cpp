// Big blocks on POSIX: anonymous mappings, with transparent huge pages asked for by madvise.
#include "big_block.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace {
const std::size_t PAGE = 4096, HUGE_PAGE = 2 * 1024 * 1024;
}

big_block::big_block(std::size_t size) {
    const bool huge = size >= HUGE_BLOCK_MIN;
    const std::size_t unit = huge ? HUGE_PAGE : PAGE;
    size_ = size == 0 ? unit : (size + unit - 1) / unit * unit;
    // A huge block gets one huge page more, so that it can start on a huge page's boundary,
    // where the kernel can back it with huge pages; the rest is given back.
    const std::size_t whole = size_ + (huge ? HUGE_PAGE : 0);
    void *const pages =
        mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    char *const start = static_cast<char *>(pages);
    const std::size_t lead =
        huge ? (HUGE_PAGE - reinterpret_cast<std::uintptr_t>(start) % HUGE_PAGE) % HUGE_PAGE : 0;
    if (lead != 0)
        munmap(start, lead);
    if (whole - lead != size_)
        munmap(start + lead + size_, whole - lead - size_);
    data_ = start + lead;
#if defined(MADV_HUGEPAGE)
    if (huge)
        madvise(data_, size_, MADV_HUGEPAGE); // a hint: without huge pages it works all the same
#endif
}

big_block::~big_block() {
    if (data_ != nullptr)
        munmap(data_, size_);
}
