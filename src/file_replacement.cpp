// Replacing generated files: how each target is replaced, and the set replaced as one.
#include "file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <new>
#include <random>
#include <system_error>
#include <utility>

#include "interrupt_cleanup.h"
#include "process.h"
#include "second_core.h"

namespace {

namespace fs = std::filesystem;

const int NAME_ATTEMPTS = 100;

// Bytes written between starts of write-back.
const std::size_t WRITE_BACK_STEP = std::size_t{8} << 20;

std::string failure(const std::string &target, int error_number) {
    return target + ": " + std::strerror(error_number);
}

// Bytes of a target's name kept in the names beside it, which add at most 59 (a backup's
// while it is written): every file system takes names of 255 bytes.
const std::size_t KEPT_NAME_SIZE = 190;

// Paths are joined and split as plain UTF-8 text: on Windows a std::filesystem::path made from
// a narrow string may read it in another code page (MinGW's reads each byte as a character), and
// string() then gives UTF-8, so each byte beyond ASCII comes back as two.
// The directory part of `path`, with its last separator ("" for a bare name).
std::string directory_part(const std::string &path) {
    const std::size_t at = path.find_last_of(WINDOWS_COMMAND_LINE ? "/\\:" : "/");
    return at == std::string::npos ? "" : path.substr(0, at + 1);
}

// `name` in `directory`, which may lack its last separator.
std::string joined(const std::string &directory, const std::string &name) {
    if (directory.empty() || directory_part(directory).size() == directory.size())
        return directory + name;
    return directory + "/" + name;
}

// A target's file name, cut short (at a character's start) to go into the names beside it.
std::string kept_name(const std::string &target) {
    std::string name = target.substr(directory_part(target).size());
    if (name.size() > KEPT_NAME_SIZE) {
        std::size_t size = KEPT_NAME_SIZE;
        while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
            --size;
        name.resize(size);
    }
    return name;
}

std::uint64_t seed() {
    std::uint64_t value =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        value ^= std::random_device{}();
    } catch (const std::exception &) {
        // No source of randomness: the time alone, as names are created exclusively anyway.
    }
    return value;
}

const std::size_t RANDOM_DIGITS = 12;

// A name for a new file beside `target` (or in `directory`, when not empty) that is unlikely
// to exist: ".<name>.<tag><random><ending>".
std::string sibling_name(const std::string &target, const char *ending,
                         const std::string &directory = "", const std::string &tag = "") {
    static std::mt19937_64 random(seed());
    static std::mutex random_in_use; // two files may be written at once
    std::uint64_t digits;
    {
        const std::lock_guard<std::mutex> lock(random_in_use);
        digits = random() & 0xffffffffffffULL;
    }
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, "%012llx%s", static_cast<unsigned long long>(digits),
                  ending);
    const std::string place = directory.empty() ? directory_part(target) : directory;
    return joined(place, "." + kept_name(target) + "." + tag + suffix);
}

const char *const BACKUP_ENDING = ".backup";
const char *const PARTIAL_BACKUP_ENDING = ".backup.tmp"; // while it is written
const char *const ASIDE_ENDING = ".old";

// What ties a backup to its file, whichever directory it is in: "<device>-<inode>-", in hex.
std::string backup_tag(const file_facts &old) {
    char tag[40];
    std::snprintf(tag, sizeof tag, "%llx-%llx-", static_cast<unsigned long long>(old.device),
                  static_cast<unsigned long long>(old.inode));
    return tag;
}

// Whether `name` is `prefix`, the random digits of sibling_name, and `ending`, exactly.
bool made_by_sibling_name(const std::string &name, const std::string &prefix, const char *ending) {
    const std::size_t ending_size = std::strlen(ending);
    if (name.size() != prefix.size() + RANDOM_DIGITS + ending_size ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - ending_size, ending_size, ending) != 0)
        return false;
    const std::string digits = name.substr(prefix.size(), RANDOM_DIGITS);
    return digits.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A path as shown on a terminal: each control byte as '?'.
std::string printable(std::string path) {
    for (char &c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return path;
}

// A path as a shell reads it, in single quotes; a control byte is made by printf, so that the
// line shows none and still names the file.
std::string quoted(const std::string &path) {
    std::string result = "'";
    for (const char c : path) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char made[32];
            std::snprintf(made, sizeof made, "'\"$(printf '\\%03o')\"'", byte);
            result += made;
        } else {
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
    }
    return result + "'";
}

const std::size_t COPY_BLOCK_SIZE = 256 * 1024;

// Copies from `from`, at its position, to `to` until the end, or `limit` bytes, through
// `block` of COPY_BLOCK_SIZE bytes.
int copy(disk &files, os_file from, os_file to, char *block, std::uint64_t limit = UINT64_MAX) {
    while (limit > 0) {
        std::size_t got = 0;
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(limit, COPY_BLOCK_SIZE));
        int error = files.read(from, block, want, got);
        if (error == 0 && got == 0)
            return limit == UINT64_MAX ? 0 : EIO; // shorter than it was
        if (error == 0)
            error = files.write(to, block, got);
        if (error != 0)
            return error;
        limit = limit == UINT64_MAX ? limit : limit - got;
    }
    return 0;
}

// Writes the whole of the open file `from` into `to` from its start, cutting what was there.
// Both are handles kept from their creation: a name in a directory that others may write could
// lead elsewhere by now. No allocation: it runs while files are replaced, and one at a time.
int copy_file_into(disk &files, os_file from, os_file to) {
    static char block[COPY_BLOCK_SIZE];
    int error = files.rewind(from);
    if (error == 0)
        error = files.rewind(to);
    if (error == 0)
        error = files.cut(to);
    if (error == 0)
        error = copy(files, from, to, block);
    return error;
}

// Writes the text to a file that open() creates. With an old file to compare against, it
// only compares until the first byte that differs; then it creates the file, copies into it
// the bytes that matched, from the old file, and writes on. The first failure is kept, and
// later writes are refused.
class replacing_sink final : public byte_sink {
  public:
    // `open` creates the file, and says whether it becomes the target (is renamed into place)
    // rather than being copied from and removed.
    replacing_sink(disk &files, os_file old, std::function<int(os_file &, bool &)> open)
        : disk_(files), old_(old), open_(std::move(open)) {}
    ~replacing_sink() override {
        if (out_ != NO_FILE)
            disk_.close(out_);
    }

    bool write(const char *data, std::size_t size) override {
        while (size > 0 && error_ == 0 && comparing()) {
            if (at_ == got_) {
                at_ = 0;
                error_ = disk_.read(old_, block_.data(), block_.size(), got_);
                if (error_ == 0 && got_ == 0)
                    start_writing(); // the old file ends first
                continue;
            }
            const std::size_t n = std::min(size, got_ - at_);
            const std::size_t same = static_cast<std::size_t>(
                std::mismatch(data, data + n, block_.data() + at_).first - data);
            matched_ += same;
            at_ += same;
            data += same;
            size -= same;
            if (same < n)
                start_writing();
        }
        if (size > 0 && error_ == 0)
            error_ = disk_.write(out_, data, size);
        // The text goes to the disk while more is made. Left until the commit, it is written
        // then (ext4 writes a file out when it is renamed over another), and freeing the old
        // files' blocks waits behind it: at 1M names that wait made up a fifth of the run.
        written_ += size;
        if (written_ >= WRITE_BACK_STEP && error_ == 0 && renamed_) {
            disk_.start_write_back(out_);
            written_ = 0;
        }
        return error_ == 0;
    }
    // After the last byte: writes out what is still only compared, unless the old file holds
    // exactly the same. Returns 0 or an errno value.
    int finish(bool &unchanged) {
        if (error_ == 0 && comparing() && at_ == got_) {
            at_ = 0;
            error_ = disk_.read(old_, block_.data(), block_.size(), got_);
        }
        if (error_ == 0 && comparing() && got_ != 0)
            start_writing();
        unchanged = error_ == 0 && comparing();
        if (error_ == 0 && out_ != NO_FILE && renamed_)
            disk_.start_write_back(out_);
        return error_;
    }
    // Starts writing, with no comparison first.
    void start_writing() {
        const bool compared = comparing();
        error_ = open_(out_, renamed_);
        if (error_ == 0 && compared && matched_ > 0) {
            error_ = disk_.rewind(old_);
            if (error_ == 0)
                error_ = copy(disk_, old_, out_, block_.data(), matched_);
        }
        block_.clear();
    }
    // Hands over the written file.
    os_file release() { return std::exchange(out_, NO_FILE); }

  private:
    bool comparing() const { return out_ == NO_FILE && old_ != NO_FILE && !block_.empty(); }

    disk &disk_;
    os_file old_;
    std::function<int(os_file &, bool &)> open_;
    os_file out_ = NO_FILE;
    std::vector<char> block_ = std::vector<char>(COPY_BLOCK_SIZE);
    std::size_t at_ = 0, got_ = 0;
    std::uint64_t matched_ = 0;
    bool renamed_ = false;    // the file becomes the target: worth writing to the disk early
    std::size_t written_ = 0; // since write-back was last started
    int error_ = 0;
};

} // namespace

bool one_file(const std::string &destination, const file_facts &facts,
              const std::string &other_destination, const file_facts &other) {
    if (facts.exists || other.exists)
        return facts.regular && other.regular && facts.device == other.device &&
               facts.inode == other.inode;
    const bool directories_known = facts.directory_inode != 0 && other.directory_inode != 0;
    if (!directories_known)
        return destination == other_destination;
    return facts.directory_device == other.directory_device &&
           facts.directory_inode == other.directory_inode &&
           destination.substr(directory_part(destination).size()) ==
               other_destination.substr(directory_part(other_destination).size());
}

file_replacement::~file_replacement() {
    if (meanwhile_.valid())
        meanwhile_.wait();
    discard();
}

void file_replacement::discard(bool committed) {
    for (pending_file &file : pending_) {
        // Closed first: Windows removes no open file.
        for (const os_file handle : {file.file, file.text_file, file.backup_file})
            if (handle != NO_FILE)
                disk_.close(handle);
        if (!file.temporary.empty() && !file.moved_in)
            remove(file, file.temporary, committed);
        if (!file.backup.empty() && !file.keep_backup)
            remove(file, file.backup, committed);
    }
    pending_.clear();
    forget_leftovers();
}

void file_replacement::remove(const pending_file &file, const std::string &path, bool warn) {
    const int error = disk_.remove(path);
    // After a run that failed, its own message is what counts.
    if (warn && error != 0 && error != ENOENT)
        warnings_.push_back(printable(show_(file.target)) + ": warning: cannot remove " +
                            printable(show_(path)) + ": " + std::strerror(error));
}

void file_replacement::warn_about_leftovers(const pending_file &file) {
    if (!file.old.exists)
        return;
    const std::string prefix = "." + kept_name(file.destination) + ".";
    // As UTF-8, and with a last separator, so that "/tmp" and "/tmp/" are one directory.
    const auto normal = [](const std::string &directory) {
        return (fs::u8path(directory.empty() ? "." : directory) / "").lexically_normal();
    };
    const std::string parent = directory_part(file.destination);
    const std::string temporary = disk_.temporary_directory();
    for (const bool beside : {true, false}) {
        const std::string &directory = beside ? parent : temporary;
        if (!beside && normal(temporary) == normal(parent))
            continue; // looked at already
        std::error_code error;
        for (fs::directory_iterator entry(fs::u8path(directory.empty() ? "." : directory), error),
             end;
             !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename().u8string();
            const std::string path = joined(directory, name);
            // Each path is shown in full before it is quoted.
            const std::string shown_path = show_(path), shown_file = show_(file.destination);
            file_facts found;
            // A backup made for this very file, by this user (or, beside it, its owner): one
            // that another user planted, or that belongs to another file, is not offered. Nor
            // is one last written before the file was made: it was of a file since removed,
            // whose inode number this one took.
            if (made_by_sibling_name(name, prefix + backup_tag(file.old), BACKUP_ENDING) &&
                disk_.look_at(path, found) == 0 && found.regular &&
                (found.own || (beside && found.owner == file.old.owner)) &&
                (file.old.born == 0 || file.old.born <= found.modified))
                warnings_.push_back(
                    printable(shown_path) + ": warning: a backup of " + printable(shown_file) +
                    ", left by a run that was stopped while writing it; if " +
                    printable(shown_file) + " is not whole, restore it with: cat " +
                    quoted(shown_path) + " > " + quoted(shown_file) + "; mapemit never removes it");
            // A second name that a run stopped between its link and its rename left: while it
            // is there, the file counts as hard-linked and is written in place.
            if (beside && made_by_sibling_name(name, prefix, ASIDE_ENDING) &&
                disk_.look_at(path, found) == 0 && found.device == file.old.device &&
                found.inode == file.old.inode)
                warnings_.push_back(printable(shown_path) + ": warning: a second name of " +
                                    printable(shown_file) +
                                    ", left by a run that was stopped while replacing it; "
                                    "remove it, or the file is written in place from now on");
        }
    }
}

int file_replacement::create_beside(pending_file &file, const char *ending, bool elsewhere,
                                    bool give_owner, std::string &path, os_file &stream) {
    const std::string directory = elsewhere ? disk_.temporary_directory() : "";
    // A backup carries its file's identity in its name: a later run finds the backups of this
    // file, wherever they are, and only those.
    const std::string tag =
        std::strcmp(ending, PARTIAL_BACKUP_ENDING) == 0 ? backup_tag(file.old) : "";
    // The file is remembered for removal before an interruption could come.
    const interrupts_held held;
    int error = EEXIST;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && error == EEXIST; ++attempt) {
        std::string name = sibling_name(file.destination, ending, directory, tag);
        error = disk_.create(name, file.old, give_owner, stream);
        if (error == 0) {
            path = std::move(name);
            remember_leftover(path);
        }
    }
    return error;
}

int file_replacement::write_text(pending_file &file, const emit_text &emit, bool &unchanged,
                                 std::string &refused) {
    const auto open = [&](os_file &stream, bool &renamed) {
        int error = create_beside(file, ".tmp", false, !file.in_place, file.temporary, stream);
        // Where the user may not add files to the directory, the old file itself is written,
        // and its new text waits in the temporary directory.
        if ((error == EACCES || error == EPERM) && file.old.exists) {
            file.in_place = true;
            refused = disk_.check_in_place(file.old);
            error = refused.empty()
                        ? create_beside(file, ".tmp", true, false, file.temporary, stream)
                        : EPERM;
        }
        // An in-place file's text is copied at commit and then removed: it need not reach
        // the disk.
        renamed = !file.in_place;
        return error;
    };
    const bool compare = keep_unchanged_ && file.old.regular && file.old.readable;
    replacing_sink sink(disk_, compare ? file.file : NO_FILE, open);
    if (!compare)
        sink.start_writing();
    text_out out(sink, FILE_LINE_END);
    emit(out);
    out.flush();
    int error = sink.finish(unchanged);
    const os_file stream = sink.release();
    if (error == 0 && !unchanged && !file.in_place) {
        error = disk_.give_facts(stream, file.file, file.old);
        // A file that cannot be given what the old one has: the old file is written instead.
        if (error != 0 && file.old.exists) {
            file.in_place = true;
            refused = disk_.check_in_place(file.old);
            error = refused.empty() ? 0 : EPERM;
        }
    }
    // An in-place file's text is copied from this handle at commit. Others are closed, so that
    // they can be renamed (Windows renames no open file).
    if (error == 0 && file.in_place && stream != NO_FILE) {
        file.text_file = stream;
        return 0;
    }
    const int close_error = stream == NO_FILE ? 0 : disk_.close(stream);
    return error != 0 ? error : close_error;
}

std::string file_replacement::back_up(pending_file &file) {
    // Beside the file where the directory allows, else in the temporary directory. It is
    // written under a temporary name, and named a backup only once it is whole on the disk.
    os_file stream = NO_FILE;
    int error = create_beside(file, PARTIAL_BACKUP_ENDING, false, false, file.backup, stream);
    if (error == EACCES || error == EPERM)
        error = create_beside(file, PARTIAL_BACKUP_ENDING, true, false, file.backup, stream);
    if (error != 0)
        return std::strerror(error);
    error = disk_.rewind(file.file);
    if (error == 0)
        error = copy(disk_, file.file, stream, std::vector<char>(COPY_BLOCK_SIZE).data());
    if (error == 0)
        error = disk_.sync(stream);
    file_facts made;
    if (error == 0)
        error = disk_.identify(stream, made);
    // Closed to be renamed: Windows renames no open file.
    const int close_error = disk_.close(stream);
    if (error != 0 || close_error != 0)
        return std::strerror(error != 0 ? error : close_error);
    const std::string whole =
        file.backup.substr(0, file.backup.size() - std::strlen(PARTIAL_BACKUP_ENDING)) +
        BACKUP_ENDING;
    {
        const interrupts_held held;
        error = disk_.rename(file.backup, whole);
        if (error != 0)
            return "cannot name its backup " + file.backup + ": " + std::strerror(error);
        file.backup = whole;
        remember_leftover(whole);
    }
    // Opened again to be copied back from, as a file to compare is opened (no link that the
    // rules refuse, nothing that could block), and only if it is the file that was written.
    std::string destination;
    file_facts found;
    const std::string wrong =
        disk_.open_output(whole, open_purpose::compare, destination, file.backup_file, found);
    if (!wrong.empty())
        return "its backup " + whole + " " + wrong;
    if (found.device != made.device || found.inode != made.inode)
        return "its backup " + whole + " was replaced while it was written";
    return "";
}

bool file_replacement::open(const std::string &target, std::string &error) {
    // Recorded before any file is made, so that the destructor removes whatever is.
    pending_.emplace_back();
    pending_file &file = pending_.back();
    file.target = target;
    std::string wrong =
        disk_.open_output(target, open_purpose::replace, file.destination, file.file, file.old);
    for (std::size_t i = 0; wrong.empty() && i + 1 < pending_.size(); ++i) {
        const pending_file &other = pending_[i];
        if (one_file(file.destination, file.old, other.destination, other.old))
            wrong = "is the same file as " + other.target;
    }
    file.in_place = file.old.in_place;
    if (wrong.empty() && file.in_place)
        wrong = disk_.check_in_place(file.old);
    if (!wrong.empty()) {
        error = target + ": " + wrong;
        return false;
    }
    warn_about_leftovers(file);
    file.opened = true;
    return true;
}

std::size_t file_replacement::opened_at(const std::string &target) const {
    std::size_t at = 0;
    while (at < pending_.size() && !(pending_[at].opened && pending_[at].target == target))
        ++at;
    return at;
}

bool file_replacement::write(const std::string &target, const emit_text &emit, std::string &error) {
    const std::size_t at = opened_at(target);
    if (at == pending_.size() && !open(target, error))
        return false;
    pending_[at].opened = false;
    if (write_file(pending_[at], emit, error))
        return true;
    // Failures are told in the targets' order.
    if (meanwhile_.valid() && meanwhile_at_ < at)
        wait_for_meanwhile(error);
    return false;
}

void file_replacement::write_meanwhile(const std::string &target, emit_text emit,
                                       bool worth_a_thread) {
    const std::size_t at = opened_at(target);
    pending_file &file = pending_.at(at);
    file.opened = false;
    meanwhile_at_ = at;
    meanwhile_ = on_second_core(
        [this, &file, emit = std::move(emit)] {
            std::string error;
            return write_file(file, emit, error) ? std::string() : error;
        },
        worth_a_thread);
}

bool file_replacement::wait_for_meanwhile(std::string &error) {
    if (!meanwhile_.valid())
        return true;
    const std::string failed = meanwhile_.get();
    if (failed.empty())
        return true;
    error = failed;
    return false;
}

bool file_replacement::write_file(pending_file &file, const emit_text &emit, std::string &error) {
    bool unchanged = false;
    std::string refused;
    int write_error = write_text(file, emit, unchanged, refused);
    if (write_error == 0 && file.in_place && !unchanged && file.old.regular)
        refused = back_up(file);
    if (write_error != 0 || !refused.empty()) {
        error = refused.empty() ? failure(file.target, write_error) : file.target + ": " + refused;
        return false;
    }
    if (interrupted()) {
        error = "interrupted";
        return false;
    }
    return true;
}

bool file_replacement::replace(pending_file &file, std::string &error) {
    const std::string &destination = file.destination;
    if (file.temporary.empty())
        return true; // unchanged
    if (file.in_place) {
        file.written = true;
        int write_error = copy_file_into(disk_, file.text_file, file.file);
        if (write_error == 0)
            write_error = disk_.restore_facts(file.file, file.old);
        if (write_error != 0)
            error = failure(file.target, write_error);
        return write_error == 0;
    }
    if (file.old.exists) {
        // Windows renames no file that is open.
        disk_.close(file.file);
        file.file = NO_FILE;
        // The old file keeps a second name, for a rollback, while the new one takes its name
        // in one step. Where the file system has no hard links, it steps aside instead.
        file.aside = sibling_name(destination, ASIDE_ENDING);
        int aside_error = disk_.link(destination, file.aside);
        if (aside_error == 0) {
            aside_error = disk_.confirm(file.aside, file.old);
            if (aside_error != 0)
                disk_.remove(file.aside);
        } else {
            // No hard link: the file system has none (FAT), or the name no longer leads to
            // the file (a directory has no hard links either). Only the file that was checked
            // steps aside; another one that slipped in meanwhile is given its name back.
            aside_error = disk_.confirm(destination, file.old);
            if (aside_error == 0)
                aside_error = disk_.rename(destination, file.aside);
            if (aside_error == 0) {
                aside_error = disk_.confirm(file.aside, file.old);
                if (aside_error != 0 && disk_.rename(file.aside, destination) != 0) {
                    error = file.target +
                            ": changed since it was checked; the file that took "
                            "its place is left in " +
                            file.aside;
                    file.aside.clear();
                    return false;
                }
            }
            file.moved_aside = aside_error == 0;
        }
        if (aside_error != 0) {
            file.aside.clear();
            error = aside_error == OTHER_FILE ? file.target + ": changed since it was checked"
                                              : failure(file.target, aside_error);
            return false;
        }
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
    if (file.in_place) {
        if (!file.written)
            return "";
        if (!file.old.regular)
            return ""; // a device: nothing to give back
        if (copy_file_into(disk_, file.backup_file, file.file) == 0 &&
            disk_.restore_facts(file.file, file.old) == 0)
            return "";
        file.keep_backup = true;
        return "; " + file.target + " could not be given back its old text, which is kept in " +
               file.backup;
    }
    if (file.aside.empty())
        return "";
    if (!file.moved_in && !file.moved_aside) {
        disk_.remove(file.aside);
        return "";
    }
    if (file.moved_in && file.moved_aside && disk_.rename(file.destination, file.temporary) == 0)
        file.moved_in = false;
    if (disk_.rename(file.aside, file.destination) != 0)
        return "; its old text is left in " + file.aside + " for " + file.destination;
    file.aside.clear();
    return "";
}

bool file_replacement::commit(std::string &error) {
    if (!wait_for_meanwhile(error)) {
        discard();
        return false;
    }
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
            if (file.in_place == in_place)
                order.push_back(&file);
    // Nothing changes unless every name still names the file that was checked.
    for (const pending_file *file : order) {
        const int changed = file->in_place || file->temporary.empty()
                                ? 0
                                : disk_.confirm(file->destination, file->old);
        if (changed != 0) {
            error = changed == OTHER_FILE ? file->target + ": changed since it was checked"
                                          : failure(file->target, changed);
            discard();
            return false;
        }
    }
    std::size_t done = 0;
    bool all_replaced = false;
    try {
        while (done < order.size() && replace(*order[done], error))
            ++done;
        all_replaced = done == order.size();
    } catch (const std::bad_alloc &) {
        error = "out of memory";
    }
    if (!all_replaced) // the one that failed may be half done, too
        for (std::size_t i = std::min(done + 1, order.size()); i-- > 0;)
            error += put_back(*order[i]);
    if (all_replaced)
        for (const pending_file &file : pending_)
            if (!file.aside.empty())
                remove(file, file.aside, true);
    discard(all_replaced);
    return all_replaced;
}
