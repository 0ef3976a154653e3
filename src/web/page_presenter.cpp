/*
 * Keeps showing a frame apart from waiting, so that presenters with another pacing can share
 * showFrame.
 */
#include "web/page_presenter.h"

#include "web/page_frame_times.h"
#include "web/page_picture.h"
#include "web/page_wait.h"

namespace mv::web {

namespace {
class PagePresenter final : public raster::FramePresenter {
public:
    void present(raster::Canvas& canvas) override {
        showFrame(canvas);
        waitForPage();
    }
};
PagePresenter presenter;
}  // namespace

raster::FramePresenter& pagePresenter() { return presenter; }

void showFrame(raster::Canvas& canvas) {
    // The copy comes first so that the time noted for the frame includes it.
    showPicture(canvas);
    noteFrameShown();
}

}  // namespace mv::web
