// Replacing generated files: how each target is replaced, and the set replaced as one.
#include "file_replacement.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "interrupt_cleanup.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

const int NAME_ATTEMPTS = 100;

std::string failure(const std::string &target, int error_number) {
    return target + ": " + std::strerror(error_number);
}

// Bytes of a target's name kept in the names beside it, which add at most 18: every file
// system takes names of 255 bytes.
const std::size_t KEPT_NAME_SIZE = 200;

// A name for a new file beside `target` that is unlikely to exist: ".<name>.<random><ending>",
// with a long name cut short (at a character's start).
std::string sibling_name(const std::string &target, const char *ending) {
    static std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path path(target);
    std::string name = path.filename().string();
    if (name.size() > KEPT_NAME_SIZE) {
        std::size_t size = KEPT_NAME_SIZE;
        while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
            --size;
        name.resize(size);
    }
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%012llx%s",
                  static_cast<unsigned long long>(random() & 0xffffffffffffULL), ending);
    return (path.parent_path() / ("." + name + suffix)).string();
}

// Writes to an open file; the first failure is kept, and later writes are refused.
class file_sink final : public byte_sink {
  public:
    file_sink(disk &files, os_file file) : disk_(files), file_(file) {}
    bool write(const char *data, std::size_t size) override {
        if (error_ == 0)
            error_ = disk_.write(file_, data, size);
        return error_ == 0;
    }
    int error_number() const { return error_; }

  private:
    disk &disk_;
    os_file file_;
    int error_ = 0;
};

// The text `emit` writes, as it goes to disk.
std::string rendered(const emit_text &emit) {
    string_sink sink;
    text_out out(sink, FILE_LINE_END);
    emit(out);
    out.flush();
    return std::move(sink.text);
}

// Reads the whole file at `path`. Returns 0 or the errno value of the failure.
int read_file(disk &files, const std::string &path, std::string &bytes) {
    os_file file;
    int error = files.open_for_reading(path, file);
    char block[64 * 1024];
    for (std::size_t got = 1; error == 0 && got != 0;) {
        error = files.read(file, block, sizeof block, got);
        bytes.append(block, got);
    }
    if (file != NO_FILE)
        files.close(file);
    return error;
}

// Writes `bytes` into the existing file at `path`, cut to nothing first; `opened` tells whether
// it got that far. Returns 0 or the errno value of the failure.
int write_file(disk &files, const std::string &path, const std::string &bytes, bool &opened) {
    os_file file;
    int error = files.open_for_rewriting(path, file);
    opened = error == 0;
    if (error != 0)
        return error;
    error = files.write(file, bytes.data(), bytes.size());
    const int close_error = files.close(file);
    return error != 0 ? error : close_error;
}

} // namespace

file_replacement::~file_replacement() {
    discard();
}

void file_replacement::discard() {
    for (const pending_file &file : pending_)
        if (!file.temporary.empty())
            disk_.remove(file.temporary);
    pending_.clear();
    forget_leftovers();
}

bool file_replacement::write(const std::string &target, const emit_text &emit, std::string &error) {
    pending_file file;
    file.target = target;
    std::string wrong = disk_.resolve_links(target, file.destination);
    file_facts old;
    if (wrong.empty())
        wrong = disk_.inspect(file.destination, old);
    if (wrong.empty() && old.exists) {
        const int write_error = disk_.writable(file.destination);
        if (write_error == ENOENT)
            old = file_facts(); // gone since: a new file, then
        else if (write_error != 0)
            wrong = std::strerror(write_error);
    }
    if (!wrong.empty()) {
        error = target + ": " + wrong;
        return false;
    }
    if (!old.in_place) {
        bool not_carried = false;
        const int create_error = write_temporary(file, old, emit, not_carried);
        if (create_error == 0) {
            pending_.push_back(std::move(file));
            if (!interrupted())
                return true;
            error = "interrupted";
            return false;
        }
        file.temporary.clear();
        // Where the user may not add files to the directory, or the new file cannot be given
        // what the old one has, the old file itself is written instead.
        if (!old.exists || !(not_carried || create_error == EACCES || create_error == EPERM)) {
            error = failure(target, create_error);
            return false;
        }
    }
    // Written in place at commit: the text waits in memory until then. The old text is to be
    // written back if a later step fails, so a size limit that either passes stops the run
    // now, before anything changes.
    file.text = rendered(emit);
    file.keep_old_text = old.regular;
    const std::uint64_t limit = file_size_limit();
    if (file.text.size() > limit || (old.regular && old.size > limit)) {
        error = failure(target, EFBIG);
        return false;
    }
    pending_.push_back(std::move(file));
    return true;
}

int file_replacement::write_temporary(pending_file &file, const file_facts &old,
                                      const emit_text &emit, bool &not_carried) {
    os_file stream = NO_FILE;
    {
        // The file is remembered for removal before an interruption could come.
        const interrupts_held held;
        int create_error = EEXIST;
        for (int attempt = 0; attempt < NAME_ATTEMPTS && create_error == EEXIST; ++attempt) {
            file.temporary = sibling_name(file.destination, ".tmp");
            create_error = disk_.create(file.temporary, old, stream);
        }
        if (create_error != 0)
            return create_error;
        remember_leftover(file.temporary);
    }
    file_sink sink(disk_, stream);
    text_out out(sink, FILE_LINE_END);
    emit(out);
    out.flush();
    int result = sink.error_number();
    if (result == 0) {
        result = disk_.give_facts(stream, file.destination, old);
        not_carried = result != 0;
    }
    // Closed on every way out, so that the file can be removed (Windows removes no open file).
    const int close_error = disk_.close(stream);
    if (result == 0)
        result = close_error;
    if (result != 0)
        disk_.remove(file.temporary);
    return result;
}

bool file_replacement::replace(pending_file &file, std::string &error) {
    const std::string &destination = file.destination;
    if (file.temporary.empty()) {
        // In place: the old contents are kept to be written back if a later step fails.
        if (file.keep_old_text) {
            const int read_error = read_file(disk_, destination, file.old_text);
            if (read_error != 0) {
                error = failure(file.target, read_error);
                return false;
            }
        }
        const int write_error = write_file(disk_, destination, file.text, file.written);
        if (write_error != 0)
            error = failure(file.target, write_error);
        return write_error == 0;
    }
    // The old file steps aside, under a name of its own, until the set is complete; a
    // directory that took its place since write() does not.
    if (disk_.is_directory(destination)) {
        error = failure(file.target, EISDIR);
        return false;
    }
    const std::string aside = sibling_name(destination, ".old");
    const int aside_error = disk_.rename(destination, aside);
    if (aside_error == 0)
        file.aside = aside;
    else if (aside_error != ENOENT) {
        error = failure(file.target, aside_error);
        return false;
    }
    const int rename_error = disk_.rename(file.temporary, destination);
    if (rename_error != 0) {
        error = failure(file.target, rename_error);
        return false;
    }
    file.moved_in = true;
    return true;
}

std::string file_replacement::put_back(pending_file &file) {
    if (file.moved_in)
        disk_.rename(file.destination, file.temporary);
    if (!file.aside.empty() && disk_.rename(file.aside, file.destination) != 0)
        return "; its old text is left in " + file.aside + " for " + file.destination;
    bool opened;
    if (file.written && write_file(disk_, file.destination, file.old_text, opened) != 0)
        return "; " + file.target + " could not be given back its old text";
    return "";
}

bool file_replacement::commit(std::string &error) {
    if (pending_.empty())
        return true;
    if (interrupted()) {
        discard();
        error = "interrupted";
        return false;
    }
    // An interruption waits until the targets are all replaced or all put back.
    const interrupts_held held;
    // Renamed files first; in-place writes last, as they are the hardest to undo.
    std::vector<pending_file *> order;
    for (const bool in_place : {false, true})
        for (pending_file &file : pending_)
            if (file.temporary.empty() == in_place)
                order.push_back(&file);
    std::size_t done = 0;
    while (done < order.size() && replace(*order[done], error))
        ++done;
    const bool all_replaced = done == order.size();
    if (!all_replaced) // the one that failed may be half done, too
        for (std::size_t i = done + 1; i-- > 0;)
            error += put_back(*order[i]);
    if (all_replaced)
        for (const pending_file &file : pending_)
            if (!file.aside.empty())
                disk_.remove(file.aside);
    discard();
    return all_replaced;
}
