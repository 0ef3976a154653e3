// Unfinished output files are removed when the tool is interrupted (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM: every signal whose default ends the process and
// that a handler may catch), so the name of an unfinished file never survives the process. A
// write to a closed pipe fails with EPIPE instead of ending the process, and is reported. The signals are taken by one
// thread of their own (not by a handler that would interrupt a thread in the middle of its work): it waits for every
// file being created or renamed, removes what is still unfinished, and then ends the process by the same signal.
#pragma once
#include <mutex>
#include <string>

namespace mv {

// Call first in main, before any other thread exists: the signals are blocked in this thread and
// every thread it starts later. Later calls do nothing.
void installInterruptCleanup();

// Held while a file is created and registered, and while it is renamed and released: an
// interruption waits for either to complete.
std::unique_lock<std::mutex> holdOffInterruption();

// The caller holds holdOffInterruption(). Returns an id for releaseUnfinishedFile. A folder is
// removed with the files in it.
int registerUnfinishedFile(const std::string& path, bool folder = false);
void releaseUnfinishedFile(int id);

// Removes a folder's files (not its subfolders) and then the folder; false when anything stayed.
bool removeFolderOfFiles(const std::string& path);

}  // namespace mv
