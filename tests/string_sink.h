// A printer's sink that collects everything in memory, for tests.
#pragma once

#include <string>

#include "text_out.h"

// Never fails.
class string_sink final : public byte_sink {
  public:
    bool write(const char *data, std::size_t size) override {
        text.append(data, size);
        return true;
    }
    std::string text;
};
