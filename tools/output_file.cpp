/*
 * Replaces a file by filling a temporary one in the same folder and renaming it. A caller runs
 * open, then write as often as needed, then commit; discard, also run by the destructor and by
 * open, clears up what is left. An fd_ of 0 or more means an open descriptor and a non-empty
 * temporary_ means a file to remove; they are tracked apart because commit closes before it
 * renames. Errors end in fail, which reads errno, so cleaning up must not disturb it.
 */
#include "output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "interrupt_cleanup.h"

namespace mv {

namespace {

// ".tmp-" + pid (at most 7 digits on Linux) + "-" + a counter of at most 10 digits.
constexpr std::size_t temporarySuffixLength = 5 + 7 + 1 + 10;

// "out/a.png" gives "a.png", and "out/" gives an empty string, which checkOutputName takes as the
// sign of a folder.
std::string lastComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pid keeps processes apart and the counter keeps calls within one process apart: "a.png" in
// process 42 first becomes "a.png.tmp-42-0".
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

}  // namespace

// PATH_MAX counts the closing null byte and NAME_MAX does not, hence >= in one test and > in the
// other. With Linux's 4096 and 255, and 23 bytes of suffix, the longest accepted path is 4072
// bytes and the longest last part 232.
std::string checkOutputName(const std::string& path) {
    if (path.empty()) return "the file name is empty";
    if (path.size() + temporarySuffixLength >= PATH_MAX) {
        return "the file name is " + std::to_string(path.size()) + " characters long, more than the " +
               std::to_string(PATH_MAX - 1 - temporarySuffixLength) + " it may have";
    }
    const std::string name = lastComponent(path);
    if (name.empty()) return "'" + path + "' names a folder, not a file";
    if (name.size() + temporarySuffixLength > NAME_MAX) {
        return "the last part of the file name is " + std::to_string(name.size()) + " characters long, more than the " +
               std::to_string(NAME_MAX - temporarySuffixLength) + " it may have";
    }
    return {};
}

OutputFile::~OutputFile() { discard(); }

// errno has to be set by the caller, and is copied before the string building can change it.
bool OutputFile::fail(const char* what) {
    const int code = errno;
    error_ = std::string("cannot ") + what + " '" + target_ + "': " + std::strerror(code);
    return false;
}

bool OutputFile::open(const std::string& target) {
    discard();
    target_ = target;
    error_.clear();
    const std::string refusal = checkOutputName(target);
    if (!refusal.empty()) {
        error_ = "cannot write '" + target + "': " + refusal;
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return fail("write");
    }
    direct_ = exists && !S_ISREG(existing.st_mode);
    if (direct_) {
        fd_ = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        return fd_ >= 0 || fail("open");
    }
    // Held from before the file exists until it is registered, so that an interruption does not
    // fall between the two.
    auto held = holdOffInterruption();
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(target);
        // Created with the usual permissions (0666 less the umask), or the replaced file's.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name already in use, and only that error is worth a new attempt with
        // the next counter value.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // The last name tried may belong to someone else's file; left in place, it would be
        // unlinked by discard.
        temporary_.clear();
        return fail("create a file beside");
    }
    registration_ = registerUnfinishedFile(temporary_);
    held.unlock();
    // The mode given to open is cut by the umask, whereas fchmod sets the old file's bits exactly.
    if (exists) (void)::fchmod(fd_, existing.st_mode & 07777);
    return true;
}

bool OutputFile::write(const void* data, std::size_t size) {
    if (fd_ < 0) return false;
    const char* p = static_cast<const char*>(data);
    // The system may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (size > 0) {
        const ssize_t done = ::write(fd_, p, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            // A return of zero sets no errno, so fail is given one to report.
            if (done == 0) errno = EIO;
            return fail("write");
        }
        p += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool OutputFile::commit() {
    if (fd_ < 0) return false;
    if (direct_) {
        const int fd = fd_;
        // Cleared first, so that discard cannot close the same descriptor a second time.
        fd_ = -1;
        // A pipe or terminal cannot be synchronised; what matters is that close reports no error.
        if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
            const int code = errno;
            ::close(fd);
            errno = code;
            return fail("write");
        }
        return ::close(fd) == 0 || fail("write");
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd_) != 0) {
        const int code = errno;
        discard();
        errno = code;
        return fail("write");
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        const int code = errno;
        discard();
        errno = code;
        return fail("write");
    }
    auto held = holdOffInterruption();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int code = errno;
        (void)::unlink(temporary_.c_str());
        releaseUnfinishedFile(registration_);
        registration_ = -1;
        temporary_.clear();
        errno = code;
        return fail("replace");
    }
    releaseUnfinishedFile(registration_);
    registration_ = -1;
    temporary_.clear();
    return true;
}

// May be called repeatedly: once fd_ is -1 and temporary_ is empty, it closes and removes nothing.
void OutputFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        auto held = holdOffInterruption();
        (void)::unlink(temporary_.c_str());
        releaseUnfinishedFile(registration_);
        registration_ = -1;
        temporary_.clear();
    }
    direct_ = false;
}

}  // namespace mv
