// The files the tool writes, and how it finds out where each one goes.
//
// A target is resolved once, before anything is drawn (resolveOutput): symbolic links are followed
// to the file they name, so that the link stays a link and points at the new content; two
// spellings of one file are told apart by identity (device and inode where the file exists, the
// resolved folder and name where it does not). A regular file is written to a temporary file
// beside the resolved file, which takes the file's name only when everything has been written and
// flushed to the disk: a failed or interrupted export leaves the target as it was (absent or the
// previous file), never a truncated one under its name. Anything else (the standard output,
// whatever it is redirected to, a pipe, a FIFO, a character device) is a stream: written
// directly, never replaced, opened without blocking (a FIFO that nobody reads is refused at once).
// A temporary's name says what it is (NAME.marovelin-render-unfinished-PID-N); one left by a
// killed run, whose process is gone, is removed by the next export to the same target.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace mv {

struct OutputTarget {
    std::string given;            // as written on the command line
    std::string path;             // a file: its resolved name (links followed, the folder made canonical)
    std::string folder;           // a file: the canonical folder it lies in
    std::string name;             // a file: its last component
    bool stream = false;          // written directly
    bool standardOutput = false;  // the stream is the tool's standard output
    bool standardError = false;   // the stream is the tool's standard error
    bool exists = false;          // the file or stream exists (device and inode are its identity)
    dev_t device = 0;
    ino_t inode = 0;
    std::shared_ptr<const int> descriptor;  // a stream's, opened by resolveOutput
};

// Resolves a target (an empty string) or says why it cannot be written: a missing or unwritable
// folder, a folder named as the file, a FIFO with no reader, a block device, a name too long.
std::string resolveOutput(const std::string& given, OutputTarget* target);
// Whether two resolved targets are the same file or stream.
bool sameOutput(const OutputTarget& a, const OutputTarget& b);
// What the suffix of a temporary name starts with, after the target's name.
extern const char* const unfinishedMarker;
// Removes what runs that were killed (their process is gone) left beside `name` in `folder`: its
// temporary files, or a PNG sequence's temporary folder. Never touches anything of a live process.
void removeStaleTemporaries(const std::string& folder, const std::string& name);

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // discards what has not been committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open(const OutputTarget& target);
    bool open(const std::string& target);  // resolves it first
    bool write(const void* data, std::size_t size);
    // Flushes, closes and renames the temporary file to the target.
    bool commit();
    // Removes the temporary file; the target is left alone.
    void discard();

    const std::string& error() const { return error_; }

private:
    bool fail(const char* what);
    std::string target_, temporary_, renameTo_;
    int fd_ = -1;
    int registration_ = -1;
    bool direct_ = false;
    std::string error_;
};

// A PNG sequence, complete or absent: its frames are written into a temporary folder inside the
// pattern's folder (PATTERN.marovelin-render-unfinished-PID-N) and moved to their names together
// once the last one is written; on failure or interruption the temporary folder goes.
class FrameSequence {
public:
    FrameSequence() = default;
    ~FrameSequence();  // discards what has not been committed
    FrameSequence(const FrameSequence&) = delete;
    FrameSequence& operator=(const FrameSequence&) = delete;

    // pattern: a valid frame pattern (animation_export.h) whose conversion is in its last part.
    bool open(const std::string& pattern);
    bool writeFrame(int index, const void* data, std::size_t size);
    // Moves frames 0 .. count-1 to their names (an interruption waits until all are moved).
    bool commit(int count);
    void discard();

    const std::string& error() const { return error_; }

private:
    std::string pattern_, folder_, namePattern_, temporary_;
    int registration_ = -1;
    std::string error_;
};

// Whether a file named `path` can be written through OutputFile: its name, and the temporary
// name made from it, must fit the system's limits. Returns an empty string or the reason.
std::string checkOutputName(const std::string& path);

}  // namespace mv
