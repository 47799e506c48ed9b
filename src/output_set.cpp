// The generated files, replaced as one set.
#include "output_set.h"

#include <cerrno>
#include <cstring>

#include "process.h"
#include "shown.h"
#include "temporary_files.h"

namespace {

using output = output_set::output;

// Writes text to a file, counting its bytes.
class file_sink final : public byte_sink {
  public:
    explicit file_sink(os_file file) : file(file) {}
    bool write(const char *data, std::size_t size) override {
        error = write_file(file, data, size); // never called again once it fails
        written += size;
        return error == 0;
    }
    const os_file file;
    int error = 0;
    std::uint64_t written = 0;
};

// Compares the text with a file's from its start, reading a block at a time as the text comes,
// and refuses the text at the first difference, so that the printer stops.
class comparing_sink final : public byte_sink {
  public:
    comparing_sink(os_file file, const file_buffers &buffers, int &error)
        : file_(file), buffers_(buffers), error_(error) {}
    bool write(const char *data, std::size_t size) override {
        for (std::size_t n = 0; size > 0 && !differs_; data += n, size -= n) {
            if (at_ == got_ && !refill())
                break;
            n = std::min(size, got_ - at_);
            differs_ = std::memcmp(data, buffers_.block() + at_, n) != 0;
            at_ += n;
        }
        return !differs_;
    }
    // After the last of the text: whether the file holds exactly that text, and no more.
    bool equal() { return !differs_ && at_ == got_ && !refill() && error_ == 0; }

  private:
    // Reads the next block; false, the text then differing, where the file ends or fails.
    bool refill() {
        at_ = 0;
        error_ = read_file_at(file_, offset_, buffers_.block(), buffers_.size(), got_);
        offset_ += got_;
        differs_ = error_ != 0 || got_ == 0;
        return !differs_;
    }

    os_file file_;
    const file_buffers &buffers_;
    int &error_;
    std::size_t at_ = 0, got_ = 0;
    std::uint64_t offset_ = 0;
    bool differs_ = false;
};

// How an output takes its new text, decided before any file is made (doc/replacing-files.md
// has the table): renamed over, or written in place where a rename would lose something
// (devices, hard links, mount roots, owners that cannot be given) or is not allowed (a folder
// that takes no new files, an append-only one); a missing file in a folder that takes none is
// refused. A file to be written in place is opened for writing now, or refused.
std::string choose_way(opened_file &old, bool &in_place) {
    const bool exists = old.file != NO_FILE;
    if (!exists && old.folder_refuses != 0)
        return std::strerror(old.folder_refuses);
    in_place =
        old.folder_append_only ||
        (exists && (!old.regular || old.keeps_inode || old.foreign || old.folder_refuses != 0));
    const int error = in_place && exists ? open_for_writing(old) : 0;
    return error == 0 ? "" : std::strerror(error);
}

// Whether `file`'s old file holds exactly its text with `line_end`. A read error is kept in
// `error`, and the file then counts as different.
bool holds_text(const output &file, const map_table &table, const char *line_end,
                const file_buffers &buffers, int &error) {
    comparing_sink sink(file.old.file, buffers, error);
    text_out out(sink, line_end, buffers.text(), buffers.size());
    file.emit(table, out);
    out.flush();
    return sink.equal();
}

bool outcome(const output &file, int write_error, std::string &error) {
    if (write_error != 0)
        error = shown(file.target) + ": " +
                (file.temporary_failed
                     ? "cannot make its temporary file in '" + shown(temporary_directory()) + "': "
                     : std::string()) +
                std::strerror(write_error);
    else if (interrupted())
        error = "interrupted";
    return write_error == 0 && !interrupted();
}

// Whether `file` can be put in place, changing nothing: "" or why not. A file to be renamed
// over is closed first: Windows renames over no file that is open, the run's own handle's too.
std::string make_sure(output &file) {
    const int error = file.in_place && !file.unchanged ? make_room(file.old, file.size) : 0;
    if (error != 0)
        return shown(file.target) + ": " + std::strerror(error);
    if (file.in_place || file.unchanged || file.old.file == NO_FILE)
        return "";
    close_file(file.old.file);
    file.old.file = NO_FILE;
    if (await_release(file.old.destination) == 0)
        return "";
    return shown(file.target) +
           ": another program holds it open, so it cannot be replaced: close it, then run again";
}

int put_in_place(output &file) {
    if (!file.in_place) { // its old file closed by make_sure
        const int error = rename_file(file.temporary, file.old.destination);
        if (error == 0) { // no longer the run's to remove
            forget_temporary(file.temporary);
            file.temporary.clear();
        }
        return error;
    }
    // Copied from the temporary file through a static block: nothing is allocated from the
    // first rename on.
    static char block[64 * 1024];
    int error = file.old.file == NO_FILE ? open_for_writing(file.old) : 0;
    std::size_t got = 0;
    for (std::uint64_t at = 0; error == 0 && at < file.size; at += got) {
        error = read_file_at(file.text, at, block, sizeof block, got);
        if (error == 0) // EIO: the text is shorter than it was written
            error = got == 0 ? EIO : write_file(file.old.file, block, got);
    }
    return error != 0 ? error : end_in_place(file.old, file.size);
}

// Which file failed and, where others were replaced already, which are new and which old.
std::string commit_failure(const std::vector<output> &outputs, const output &failed, int error) {
    std::string message = shown(failed.target) + ": " + std::strerror(error);
    const bool incomplete = failed.in_place && failed.old.regular;
    if (incomplete)
        message += "; it may be incomplete";
    std::string new_files, old_files;
    for (const output &file : outputs)
        if (&file != &failed) {
            std::string &list = file.done ? new_files : old_files;
            list += (list.empty() ? "" : ", ") + shown(file.target);
        }
    if (!new_files.empty())
        message += "; new: " + new_files + (old_files.empty() ? "" : "; old: " + old_files);
    if (!new_files.empty() || incomplete)
        message += "; the next run writes the set whole";
    return message;
}

} // namespace

output_set::~output_set() {
    if (meanwhile_.valid())
        meanwhile_.wait(); // its file is closed and removed only once it is done with it
    for (output &file : outputs_) {
        if (file.old.file != NO_FILE)
            close_file(file.old.file);
        if (file.text != NO_FILE) // closed first: Windows removes no open file
            close_file(file.text);
        if (!file.temporary.empty()) {
            remove_file(file.temporary.c_str());
            forget_temporary(file.temporary);
        }
    }
}

bool output_set::open(std::string &error) {
    const open_purpose purpose = checking_ ? open_purpose::compare : open_purpose::replace;
    for (const output_file &each : OUTPUT_FILES) {
        output &file = outputs_.emplace_back();
        file.target = each.path;
        file.emit = each.emit;
        std::string wrong = open_failure(open_file(file.target, purpose, file.old), file.old);
        for (std::size_t i = 0; wrong.empty() && i + 1 < outputs_.size(); ++i)
            if (same_file(file.old, outputs_[i].old))
                wrong = "is the same file as " + shown(outputs_[i].target);
        if (wrong.empty() && !checking_)
            wrong = choose_way(file.old, file.in_place);
        if (!wrong.empty()) {
            error = shown(file.target) + ": " + wrong;
            return false;
        }
    }
    return true;
}

bool output_set::compare(std::size_t index, const char *&stale, std::string &error) {
    const output &file = outputs_.at(index);
    int read_error = 0;
    stale = nullptr;
    if (file.old.file == NO_FILE) {
        stale = "missing";
    } else if (!holds_text(file, table_, line_end_, buffers_, read_error) && read_error == 0 &&
               !interrupted()) {
        const bool lf = std::strcmp(line_end_, "\n") == 0;
        stale = "out of date";
        if (holds_text(file, table_, lf ? "\r\n" : "\n", buffers_, read_error))
            stale = lf ? "out of date (only line ends differ: CR LF on disk, LF expected)"
                       : "out of date (only line ends differ: LF on disk, CR LF expected)";
    }
    if (read_error == 0 && !interrupted())
        return true;
    error = shown(file.target) + ": " + (interrupted() ? "interrupted" : std::strerror(read_error));
    return false;
}

int output_set::write_text(output &file, const file_buffers &buffers) {
    // A file whose text would not change is only read, and keeps its times. One that cannot be
    // read counts as changed.
    int read_error = 0;
    file.unchanged = keep_unchanged_ && file.old.regular && file.old.readable &&
                     holds_text(file, table_, line_end_, buffers, read_error);
    if (file.unchanged)
        return 0;
    const opened_file &old = file.old;
    const bool beside =
        !file.in_place || (old.regular && old.folder_refuses == 0 && !old.folder_append_only);
    int error =
        create_temporary(beside ? directory_part(old.destination) : temporary_directory() + "/",
                         last_component(old.destination), old, file.temporary, file.text);
    file.temporary_failed = error != 0 && !beside;
    if (error != 0) {
        file.temporary.clear(); // the name tried is not the run's, and may be another's file
        return error;
    }
    file_sink sink(file.text);
    text_out out(sink, line_end_, buffers.text(), buffers.size());
    file.emit(table_, out);
    out.flush();
    file.size = sink.written;
    if (sink.error != 0 || file.in_place)
        return sink.error;
    error = give_facts(file.text, file.old);
    const int close_error = close_file(file.text); // closed to be renamed, as Windows needs
    file.text = NO_FILE;
    return error != 0 ? error : close_error;
}

bool output_set::write_temporary(std::size_t index, std::string &error) {
    if (index == meanwhile_index_)
        return true;
    output &file = outputs_.at(index);
    const int write_error = write_text(file, buffers_);
    // The files' failures are told in their order, whichever thread failed first.
    if (write_error != 0 && meanwhile_index_ < index && !wait(error))
        return false;
    return outcome(file, write_error, error);
}

void output_set::write_meanwhile(std::size_t index) {
    hold_interrupts(); // started while interrupts are held, the thread never takes them
    try {
        second_buffers_ = file_buffers(buffers_.size());
        meanwhile_ = std::async(std::launch::async, [this, index] {
            return write_text(outputs_[index], second_buffers_);
        });
        meanwhile_index_ = index;
    } catch (...) { // no thread to be had, or no memory for one
    }
    release_interrupts();
}

// The outcome of the write on the second thread, where there is one.
bool output_set::wait(std::string &error) {
    return !meanwhile_.valid() || outcome(outputs_[meanwhile_index_], meanwhile_.get(), error);
}

bool output_set::commit(int (*tell)(const std::string &message)) {
    std::string error = interrupted() ? "interrupted" : "";
    wait(error); // a failure on the second thread comes first
    for (std::size_t i = 0; error.empty() && i < outputs_.size(); ++i)
        error = make_sure(outputs_[i]);
    if (!error.empty()) {
        tell(error);
        return false;
    }
    // Renamed first, then written in place, then devices. Nothing is allocated from here to the
    // end of the last write, and an interrupt waits but for the writes to devices, which may
    // wait for their reader.
    hold_interrupts();
    for (int stage = 0; stage < 3; ++stage) {
        if (stage == 2)
            release_interrupts();
        for (output &file : outputs_) {
            const bool device = file.old.file != NO_FILE && !file.old.regular; // written in place
            if ((device ? 2 : file.in_place ? 1 : 0) != stage)
                continue;
            if (const int failure = file.unchanged ? 0 : put_in_place(file); failure != 0) {
                // Told before a held interrupt ends the run.
                tell(commit_failure(outputs_, file, failure));
                if (stage < 2)
                    release_interrupts();
                return false;
            }
            file.done = true;
        }
    }
    // On Windows an interrupt that came meanwhile ends the run now, as a signal does elsewhere.
    if (interrupted())
        tell("interrupted");
    return !interrupted();
}
