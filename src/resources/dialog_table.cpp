/*
 * Gathers the ten dialog templates in one table, which serves both the lookup by identifier and
 * the resources of the main window.
 */
#include "resources/dialogs.h"
#include "resources/templates.h"

namespace mv::resources {

namespace {
// A new template has to be entered here as well as declared in dialogs.h.
const platform::DialogTemplate* const allDialogs[] = {
    &aboutDialogTemplate,        &twoWavesDialogTemplate,    &fiveWavesDialogTemplate, &harmonicDialogTemplate,
    &sixteenWavesDialogTemplate, &morseDialogTemplate,       &morse2DialogTemplate,    &boxDialogTemplate,
    &doubleBoxDialogTemplate,    &thinWallBoxDialogTemplate,
};
}  // namespace

const platform::DialogTemplate* findDialogTemplate(int id) {
    for (const platform::DialogTemplate* t : allDialogs) {
        if (t->id == id) return t;
    }
    return nullptr;
}

platform::WindowResources programResources() {
    // The span needs programMenuCount because templates.h declares the menu array without its
    // length.
    return platform::WindowResources{
        std::span<const platform::MenuItem>(programMenu, static_cast<std::size_t>(programMenuCount)), allDialogs};
}

}  // namespace mv::resources
