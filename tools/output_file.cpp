/*
 * Turns an output name given by the user into a place to write, and makes finished results appear
 * there only as a whole. resolveOutput settles whether the name means a stream, which is written
 * directly through a duplicated descriptor, or a file, which is written under a temporary name in
 * the same folder and renamed by commit. OutputFile does this for one file, FrameSequence for
 * numbered frames collected in a temporary folder. Both go through open, writes and commit;
 * discard, also run by the destructors, drops what was not committed. Temporaries are registered
 * while interruptions are held off, so that an interrupted run can remove them.
 */
#include "output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "animation_export.h"
#include "app/strict_number.h"
#include "interrupt_cleanup.h"

namespace mv {

// Part of every temporary's name and also what removeStaleTemporaries searches for: after a
// change, leftovers carrying the old text are no longer recognised.
const char* const unfinishedMarker = ".marovelin-render-unfinished-";

namespace {

// The marker, a pid (at most 7 digits on Linux), "-" and a counter of at most 10 digits.
const std::size_t temporarySuffixLength = std::strlen(unfinishedMarker) + 7 + 1 + 10;

// A path ending in '/' gives an empty name, which checkOutputName uses to recognise a folder.
std::string lastComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Examples: "a/b.png" gives "a", "/b.png" gives "/", and "b.png" gives ".", so the result can
// always be passed to a system call as a folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The pid keeps processes apart and the atomic counter keeps threads and repeated attempts within
// one process apart. The name extends the target's own path, so the later rename stays inside one
// folder.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + unfinishedMarker + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

// For messages only: a path of more than 60 bytes is cut to its first 60 and "...", so the result
// must not be used to open anything.
std::string quoted(const std::string& path) {
    return "'" + (path.size() > 60 ? path.substr(0, 60) + "..." : path) + "'";
}

std::string reason(int code) { return std::strerror(code); }

// Follows symbolic links from path to the name they end at (which may not exist).
bool followLinks(std::string path, std::string* resolved, std::string* refusal) {
    // The limit on hops is what ends a circle of links; no visited names are remembered.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat s {};
        // A name that does not exist ends the search successfully too, so a link to a file still
        // to be created resolves to that file's name.
        if (::lstat(path.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) {
            *resolved = path;
            return true;
        }
        char buffer[PATH_MAX];
        // readlink adds no terminating null, hence the string is built from the returned length.
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (length < 0) {
            *refusal = "cannot read the link " + quoted(path) + ": " + reason(errno);
            return false;
        }
        const std::string to(buffer, static_cast<std::size_t>(length));
        // A relative link counts from the folder holding the link, not from the working directory:
        // /a/link pointing to ../b/x becomes /a/../b/x, and realpath later reduces the folder to
        // /b.
        path = to.empty() || to[0] == '/' ? to : joined(folderOf(path), to);
    }
    *refusal = "the links from it lead round in a circle";
    return false;
}

// Whether the process of that id is gone (a process of another user still counts as there).
bool processGone(long pid) {
    // Signal 0 delivers nothing and only tests for the process. A refusal for lack of permission
    // sets EPERM, not ESRCH, and so counts as still running.
    return pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The pid in "PID-N" (the rest of a temporary's name after its marker), or -1.
long pidOfSuffix(const std::string& suffix) {
    // "1234-5" gives 1234. Both halves must be whole numbers in range, so that a user's file such
    // as NAME.tmp-old is not mistaken for a temporary.
    const auto dash = suffix.find('-');
    if (dash == std::string::npos) return -1;
    long long pid = 0, counter = 0;
    if (!app::readWholeNumber(suffix.substr(0, dash), 1, 99999999, &pid).empty() ||
        !app::readWholeNumber(suffix.substr(dash + 1), 0, 9999999999LL, &counter).empty()) {
        return -1;
    }
    return static_cast<long>(pid);
}

}  // namespace

// Returns an empty string for a usable name, otherwise the reason. Room is kept for the
// temporary's suffix of 29 + 7 + 1 + 10 = 47 characters: with Linux's NAME_MAX of 255 the last
// part may have 208.
std::string checkOutputName(const std::string& path) {
    if (path.empty()) return "the file name is empty";
    // PATH_MAX includes the terminating null, hence >= here but > for NAME_MAX below; with 4096
    // the longest path accepted is 4048.
    if (path.size() + temporarySuffixLength >= PATH_MAX) {
        return "the file name is " + std::to_string(path.size()) + " characters long, more than the " +
               std::to_string(PATH_MAX - 1 - temporarySuffixLength) + " it may have";
    }
    const std::string name = lastComponent(path);
    if (name.empty() || name == "." || name == "..") return quoted(path) + " names a folder, not a file";
    if (name.size() + temporarySuffixLength > NAME_MAX) {
        return "the last part of the file name is " + std::to_string(name.size()) + " characters long, more than the " +
               std::to_string(NAME_MAX - temporarySuffixLength) + " it may have";
    }
    return {};
}

// Returns an empty string on success, otherwise the refusal; after a refusal the target may be
// partly filled and must not be used. Regular files are only examined here, not opened or created.
std::string resolveOutput(const std::string& given, OutputTarget* target) {
    *target = OutputTarget{};
    target->given = given;
    struct stat outputs[3]{};
    bool open[3] = {};
    // Remembers which file or device each standard stream is, so that another name for it can be
    // recognised below; a closed stream is marked as not open.
    for (int fd = 1; fd <= 2; ++fd) open[fd] = ::fstat(fd, &outputs[fd]) == 0;
    // Takes over fd: the last copy of the target to go closes it. Device and inode are kept so
    // that sameOutput can compare streams as well.
    const auto useStream = [&](int fd, const struct stat& s) {
        target->stream = true;
        target->exists = true;
        target->device = s.st_dev;
        target->inode = s.st_ino;
        target->descriptor = std::shared_ptr<const int>(new int(fd), [](const int* d) {
            if (*d >= 0) ::close(*d);
            delete d;
        });
    };
    if (given == "-") {
        if (!open[1]) return "the standard output is closed";
        // Duplicates to a number of 3 or more, so the copy never lands on a closed standard
        // stream's number, and closing it leaves the original open.
        const int fd = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
        if (fd < 0) return "cannot use the standard output: " + reason(errno);
        target->standardOutput = true;
        useStream(fd, outputs[1]);
        return {};
    }
    std::string refusal = checkOutputName(given);
    if (!refusal.empty()) return refusal;
    struct stat s {};
    if (::stat(given.c_str(), &s) == 0) {
        if (S_ISDIR(s.st_mode)) return quoted(given) + " is a folder, not a file";
        // The standard output or error under any name (/dev/stdout, the file it is redirected
        // to): written through the descriptor the tool already has, never replaced.
        for (int fd = 1; fd <= 2; ++fd) {
            // Device and inode together identify the file whatever it is called. Replacing it by a
            // rename would leave the redirected stream writing to the old, now nameless file.
            if (!open[fd] || outputs[fd].st_dev != s.st_dev || outputs[fd].st_ino != s.st_ino) continue;
            const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
            if (copy < 0) return "cannot use " + quoted(given) + ": " + reason(errno);
            (fd == 1 ? target->standardOutput : target->standardError) = true;
            useStream(copy, s);
            return {};
        }
        if (S_ISBLK(s.st_mode)) return quoted(given) + " is a disk (a block device); the tool writes no disk";
        if (!S_ISREG(s.st_mode)) {
            // Without blocking: a FIFO that nobody reads would hold the open for ever.
            const int fd = ::open(given.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                if (errno == ENXIO) {
                    return quoted(given) + " is a FIFO that no program reads; start its reader first";
                }
                return "cannot open " + quoted(given) + ": " + reason(errno);
            }
            const int flags = ::fcntl(fd, F_GETFL);
            // Non-blocking mode was wanted for the open alone; left on, a slow reader would make
            // later writes fail with EAGAIN instead of waiting.
            if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            struct stat opened {};
            (void)::fstat(fd, &opened);
            useStream(fd, opened);
            return {};
        }
        target->exists = true;
        target->device = s.st_dev;
        target->inode = s.st_ino;
    } else if (errno == ENOTDIR) {
        return "a part of " + quoted(given) + " before its last '/' is not a folder";
    } else if (errno != ENOENT) {
        return "cannot write " + quoted(given) + ": " + reason(errno);
    }
    // A file: links followed to the name they end at, in its canonical folder.
    std::string end;
    // A rename onto a symbolic link would replace the link itself, so the target has to be the
    // name at its end.
    if (!followLinks(given, &end, &refusal)) return "cannot write " + quoted(given) + ": " + refusal;
    const std::string folder = folderOf(end);
    char canonical[PATH_MAX];
    // Only the folder is made canonical, since realpath fails for a file that does not exist yet.
    // Two spellings of one folder then give equal paths in sameOutput.
    if (!::realpath(folder.c_str(), canonical)) {
        const int code = errno;
        if (code == ENOENT) return "the folder " + quoted(folder) + " of " + quoted(given) + " does not exist";
        if (code == ENOTDIR) return quoted(folder) + " in " + quoted(given) + " is not a folder";
        return "cannot write " + quoted(given) + ": " + reason(code);
    }
    target->folder = canonical;
    target->name = lastComponent(end);
    target->path = joined(target->folder, target->name);
    // Checked again because links and the canonical folder can make the path longer than the one
    // given.
    refusal = checkOutputName(target->path);
    if (!refusal.empty()) return "cannot write " + quoted(given) + " (" + quoted(target->path) + "): " + refusal;
    // Creating the temporary and renaming it need write and search permission on the folder,
    // whatever the old file's own permissions are.
    if (::access(target->folder.c_str(), W_OK | X_OK) != 0) {
        return "cannot write into the folder " + quoted(target->folder) + " of " + quoted(given) + ": " + reason(errno);
    }
    return {};
}

// Two existing outputs are compared by identity, so two hard links to one file count as the same.
// Otherwise the resolved paths decide, and a stream never matches by path.
bool sameOutput(const OutputTarget& a, const OutputTarget& b) {
    if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
    return !a.stream && !b.stream && a.path == b.path;
}

// Clears what dead processes left for this one target; temporaries of a running process, including
// this one, are kept. Failures are ignored, as this is only tidying.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    // The names of an earlier version's temporaries too (NAME.tmp-PID-N).
    const std::string markers[] = {name + unfinishedMarker, name + ".tmp-"};
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        for (const std::string& marker : markers) {
            if (entryName.compare(0, marker.size(), marker) != 0) continue;
            const long pid = pidOfSuffix(entryName.substr(marker.size()));
            // An unreadable suffix gives -1, which processGone answers with false, so such an
            // entry is left alone.
            if (!processGone(pid)) continue;
            const std::string path = joined(folder, entryName);
            struct stat s {};
            // lstat does not follow links, so a symbolic link with a matching name is neither a
            // file nor a folder here and stays.
            if (::lstat(path.c_str(), &s) != 0) continue;
            if (S_ISREG(s.st_mode)) {
                (void)::unlink(path.c_str());
            } else if (S_ISDIR(s.st_mode) && marker == markers[0]) {
                (void)removeFolderOfFiles(path);
            }
        }
    }
    ::closedir(dir);
}

OutputFile::~OutputFile() { discard(); }

// Reads errno first, so callers that clean up beforehand must save and restore it. Always returns
// false, which lets them return its result directly.
bool OutputFile::fail(const char* what) {
    const int code = errno;
    error_ = std::string("cannot ") + what + " '" + target_ + "': " + std::strerror(code);
    return false;
}

// A refused name also drops any output still in progress, just as a successful open would.
bool OutputFile::open(const std::string& target) {
    OutputTarget resolved;
    const std::string refusal = resolveOutput(target, &resolved);
    if (!refusal.empty()) {
        discard();
        target_ = target;
        error_ = refusal;
        return false;
    }
    return open(resolved);
}

bool OutputFile::open(const OutputTarget& target) {
    discard();
    target_ = target.given;
    error_.clear();
    if (target.stream) {
        direct_ = true;
        // The object gets its own duplicate, so closing it in commit or discard does not affect
        // the descriptor held by the target.
        fd_ = ::fcntl(*target.descriptor, F_DUPFD_CLOEXEC, 3);
        return fd_ >= 0 || fail("write");
    }
    removeStaleTemporaries(target.folder, target.name);
    struct stat existing {};
    const bool exists = ::stat(target.path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    // Held from creation to registration: an interruption in between would leave a file that the
    // cleanup does not know of.
    auto held = holdOffInterruption();
    // O_EXCL never opens an existing entry; only that collision is retried, each time with the
    // next counter value, and any other error ends the loop.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(target.path);
        // Created with the usual permissions (0666 less the umask), or the replaced file's.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // Without this, discard would try to unlink a name that this object did not create.
        temporary_.clear();
        return fail("create a file beside");
    }
    registration_ = registerUnfinishedFile(temporary_);
    held.unlock();
    // Unlike the mode given to open, fchmod is not reduced by the umask, so a replaced file of
    // mode 0640 yields a new one of mode 0640.
    if (exists) (void)::fchmod(fd_, existing.st_mode & 07777);
    renameTo_ = target.path;
    return true;
}

// A single system call may take only part of the data, so the loop advances by what was accepted
// and repeats after a signal. A size of zero succeeds without a call.
bool OutputFile::write(const void* data, std::size_t size) {
    if (fd_ < 0) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = ::write(fd_, p, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            // A return of 0 sets no errno, so one is supplied for the message.
            if (done == 0) errno = EIO;
            return fail("write");
        }
        p += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

// The order matters for a file: fsync puts the contents on the disk, close reports late errors,
// and only then does rename replace the old file in one step. Until that step a failure leaves the
// old file as it was.
bool OutputFile::commit() {
    if (fd_ < 0) return false;
    if (direct_) {
        const int fd = fd_;
        // Forgotten before the close, so that a later discard cannot close the same number again.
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
    if (::fsync(fd_) != 0) {
        // Cleaning up makes system calls that may overwrite errno, so the cause is kept for fail.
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
    if (::rename(temporary_.c_str(), renameTo_.c_str()) != 0) {
        const int code = errno;
        (void)::unlink(temporary_.c_str());
        releaseUnfinishedFile(registration_);
        registration_ = -1;
        temporary_.clear();
        errno = code;
        return fail("replace");
    }
    // Released while interruptions are still held off, so the registration does not outlast the
    // temporary name.
    releaseUnfinishedFile(registration_);
    registration_ = -1;
    temporary_.clear();
    return true;
}

// May be called repeatedly, and after commit, since each part acts only on what is still held.
// error_ is kept for the caller, and bytes already sent to a stream stay sent.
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

FrameSequence::~FrameSequence() { discard(); }

bool FrameSequence::open(const std::string& pattern) {
    discard();
    pattern_ = pattern;
    error_.clear();
    // The conversion is in the last part, so every frame lies in the folder of frame 0.
    const std::string first = frameFileName(pattern, 0);
    char canonical[PATH_MAX];
    if (!::realpath(folderOf(first).c_str(), canonical)) {
        error_ = "cannot write the PNG sequence into " + quoted(folderOf(first)) + ": " + reason(errno);
        return false;
    }
    folder_ = canonical;
    namePattern_ = lastComponent(pattern);
    // The temporary folder is named after the pattern, not after a frame, so leftovers are looked
    // for under the pattern too.
    removeStaleTemporaries(folder_, namePattern_);
    auto held = holdOffInterruption();
    for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
        const std::string name = temporaryName(joined(folder_, namePattern_));
        // mkdir fails if the name exists in any form, which makes success proof that the folder is
        // this object's own.
        if (::mkdir(name.c_str(), 0777) == 0) {
            temporary_ = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (temporary_.empty()) {
        error_ = "cannot make a folder for the PNG sequence in " + quoted(folder_) + ": " + reason(errno);
        return false;
    }
    registration_ = registerUnfinishedFile(temporary_, true);
    return true;
}

// Each frame gets its final name inside the temporary folder, so commit only has to move it.
// O_EXCL makes a second write of the same index fail.
bool FrameSequence::writeFrame(int index, const void* data, std::size_t size) {
    const std::string name = frameFileName(namePattern_, index);
    const std::string path = joined(temporary_, name);
    // Takes the code as an argument because closing the descriptor may change errno; the message
    // shows the final name, not the temporary one.
    const auto failed = [&](int code) {
        error_ = "cannot write '" + frameFileName(pattern_, index) + "': " + reason(code);
        return false;
    };
    // Created while an interruption waits, so that its removal of the folder sees every file.
    auto held = holdOffInterruption();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only the creation is covered; a long write or fsync does not delay an interruption.
    held.unlock();
    if (fd < 0) return failed(errno);
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = ::write(fd, p, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            const int code = done == 0 ? EIO : errno;
            ::close(fd);
            return failed(code);
        }
        p += done;
        size -= static_cast<std::size_t>(done);
    }
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(code);
    }
    return ::close(fd) == 0 || failed(errno);
}

// Expects frames 0 to count - 1 to have been written, as each is looked up by its name. Existing
// plain files of those names are replaced, and a failure discards the temporary folder.
bool FrameSequence::commit(int count) {
    if (temporary_.empty()) return false;
    // Nothing is moved unless every frame can be: a name held by a folder, a link or anything
    // but a plain file would stop the move half way.
    for (int k = 0; k < count; ++k) {
        const std::string name = frameFileName(namePattern_, k);
        struct stat s {};
        if (::lstat(joined(folder_, name).c_str(), &s) == 0 && !S_ISREG(s.st_mode)) {
            error_ = "cannot write '" + frameFileName(pattern_, k) + "': the name is taken by " +
                     (S_ISDIR(s.st_mode)   ? "a folder"
                      : S_ISLNK(s.st_mode) ? "a symbolic link"
                                           : "something not a file");
            discard();
            return false;
        }
    }
    {
        // An interruption waits until the whole sequence is in place.
        auto held = holdOffInterruption();
        for (int k = 0; k < count; ++k) {
            const std::string name = frameFileName(namePattern_, k);
            // If frame 5 fails, frames 0 to 4 are already in place and stay there; discard removes
            // only what is still in the temporary folder.
            if (::rename(joined(temporary_, name).c_str(), joined(folder_, name).c_str()) != 0) {
                error_ = "cannot move '" + frameFileName(pattern_, k) + "' into place: " + reason(errno);
                // Let go first because discard holds off interruptions itself.
                held.unlock();
                discard();
                return false;
            }
        }
        (void)::rmdir(temporary_.c_str());
        releaseUnfinishedFile(registration_);
        registration_ = -1;
        temporary_.clear();
    }
    // The moves themselves on the disk.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is a best effort: the frames are already in place, so a failure here does
    // not change the result.
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

// An empty temporary_ means nothing is pending, which makes the destructor's call harmless after a
// commit.
void FrameSequence::discard() {
    if (temporary_.empty()) return;
    auto held = holdOffInterruption();
    (void)removeFolderOfFiles(temporary_);
    releaseUnfinishedFile(registration_);
    registration_ = -1;
    temporary_.clear();
}

}  // namespace mv
