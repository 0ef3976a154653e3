// The dialog model with a record of what its procedure asked for: how often each text was set
// (a label rewritten with the same text counts) and the last position asked of each bar before
// the model clamped it. Panel tests open their panels on it.
#pragma once
#include <map>
#include <mutex>

#include "run/dialog_model.h"

namespace mv::test {

class RecordingDialog : public run::DialogModel {
public:
    using run::DialogModel::DialogModel;

    void setItemText(int id, const char* text) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++textChanges_[id];
        }
        run::DialogModel::setItemText(id, text);
    }
    void setScrollPos(int id, int position, bool redraw) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requested_[id] = position;
        }
        run::DialogModel::setScrollPos(id, position, redraw);
    }

    int textChanges(int id) const { return find(textChanges_, id); }  // 0 when never set
    int requestedPos(int id) const { return find(requested_, id); }   // 0 when never asked

private:
    int find(const std::map<int, int>& record, int id) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = record.find(id);
        return it == record.end() ? 0 : it->second;
    }
    mutable std::mutex mutex_;
    std::map<int, int> textChanges_;
    std::map<int, int> requested_;
};

}  // namespace mv::test
