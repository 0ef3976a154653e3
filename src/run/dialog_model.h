// A dialog as its state alone: the texts, ranges and positions its procedure sets (positions
// clamped to the range, as real scroll bars keep them), whether it has ended and with what
// result. Messages are delivered on the calling thread, or posted from any thread and delivered
// by runMessages on the dialog's own. The headless runner opens the panels on one; the page's
// dialogs keep their state in one and show it in the page.
#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/dialog.h"

namespace mv::run {

class DialogModel : public platform::DialogHost {
public:
    explicit DialogModel(platform::DialogProcedure procedure) : procedure_(procedure) {}

    // DialogHost
    void setItemText(int id, const char* text) override;
    void setScrollRange(int id, int minimum, int maximum, bool redraw) override;
    void setScrollPos(int id, int position, bool redraw) override;
    int scrollPos(int id) const override;
    void endDialog(int result) override;

    // Delivering messages on the calling thread.
    bool send(const platform::DialogMessage& message);
    bool init() { return send(platform::initMessage()); }
    bool command(std::uint32_t id) { return send(platform::commandMessage(id)); }
    // A scroll message from bar id; vertical selects the message kind.
    bool scroll(int id, bool vertical, int code, int position = 0);

    // Messages posted from any thread, delivered by runMessages on the dialog's thread.
    void post(const platform::DialogMessage& message);
    // Delivers posted messages until the dialog ends; returns its result.
    int runMessages();

    bool ended() const;
    int result() const;
    bool hasText(int id) const;      // the procedure has set the text of id
    std::string text(int id) const;  // "" when never set
    int rangeMin(int id) const;
    int rangeMax(int id) const;
    // How many times delivery of this command has begun: the runner tells from it whether a
    // thread that ended had been stopped.
    int commandsDelivered(std::uint32_t command) const;

private:
    struct Bar {
        int minimum = 0, maximum = 100, position = 0;
    };
    platform::DialogProcedure procedure_;
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<platform::DialogMessage> queue_;
    std::map<int, std::string> texts_;
    std::map<int, Bar> bars_;
    std::map<std::uint32_t, int> commands_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace mv::run
