// A file the tool writes: the bytes go to a temporary file beside the target, which takes the
// target's name only when everything has been written and flushed to the disk. A failed or
// interrupted export therefore leaves the target as it was (absent or the previous file), never
// a truncated one under its name. Every write is checked; error() names the file and the reason.
// A target that exists and is not a regular file (/dev/stdout, a pipe) is written directly.
#pragma once
#include <cstddef>
#include <string>

namespace mv {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // discards what has not been committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open(const std::string& target);
    bool write(const void* data, std::size_t size);
    // Flushes, closes and renames the temporary file to the target.
    bool commit();
    // Removes the temporary file; the target is left alone.
    void discard();

    const std::string& error() const { return error_; }

private:
    bool fail(const char* what);
    std::string target_, temporary_;
    int fd_ = -1;
    int registration_ = -1;
    bool direct_ = false;
    std::string error_;
};

// Whether a file named `path` can be written through OutputFile: its name, and the temporary
// name made from it, must fit the system's limits. Returns an empty string or the reason.
std::string checkOutputName(const std::string& path);

}  // namespace mv
