// Checked C library calls: reading a stream to its end.
#include "checked_io.h"

int read_rest(std::FILE *stream, std::string &bytes) {
    char block[64 * 1024];
    return errno_of([&] {
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, stream)) != 0;)
            bytes.append(block, got);
        return !std::ferror(stream);
    });
}
