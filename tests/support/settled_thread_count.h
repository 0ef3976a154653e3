// Counting this process's threads as the kernel lists them, in a way a thread that is just
// ending cannot fool. After join() returns, the kernel may still list the joined thread for a
// short while (it finishes the thread's exit after waking the joiner); a single count can catch
// it, once in many thousand joins, and far more often on a busy machine.
#pragma once

namespace mv::test {

// One look at /proc/self/task.
int listedThreadCount();

// Re-counts until the count has stayed the same over several looks in a row (bounded), so that
// a baseline taken this way is not raised by a thread on its way out.
int settledThreadCount();

// Re-counts until at most `expected` threads are listed or `mostLooks` looks a millisecond
// apart (some seconds by default) are spent, and returns the last count: a thread that has
// really been left behind stays listed and so still fails a check against `expected`.
int threadCountSettledTo(int expected, int mostLooks = 5000);

}  // namespace mv::test
