// Tests and tools run without a display: a GUI application on Qt's offscreen platform, made once.
#pragma once

namespace mv::desktop {

// Creates the application object (offscreen unless QT_QPA_PLATFORM says otherwise) when none
// exists yet. widgets: a widget application, needed for real windows and dialogs.
void ensureHeadlessPlatform(bool widgets = false);

// The tools: always Qt's offscreen platform, whatever QT_QPA_PLATFORM says (a platform meant for
// a window, such as xcb without a display, would end the tool); a GUI application, no widgets.
void ensureOffscreenPlatform();

}  // namespace mv::desktop
