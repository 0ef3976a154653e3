// Handing the page back to the browser: the module sleeps until the next display refresh, while
// the page draws, takes clicks and keys and calls the module's exported entry points.
#pragma once

namespace mv::web {

void waitForPage();
// The same without waiting for a refresh: the page handles its events and draws, then the module
// goes on at once.
void yieldToPage();
// When the module last woke up (milliseconds of the page's clock).
double pageResumedAt();

}  // namespace mv::web
