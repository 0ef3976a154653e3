/*
 * Collects every dialog template in one table, which serves both the lookup by identifier and the
 * resources handed to the main window.
 */
#include "resources/dialogs.h"
#include "resources/templates.h"

namespace mv::resources {

namespace {
// A new template must be entered here, or neither findDialogTemplate nor the window will find it.
const platform::DialogTemplate* const allDialogs[] = {
    &dialog105, &dialog106, &dialog107, &dialog108, &dialog109,
    &dialog110, &dialog111, &dialog112, &dialog113, &dialog114,
};
}  // namespace

const platform::DialogTemplate* findDialogTemplate(int id) {
    for (const platform::DialogTemplate* t : allDialogs) {
        if (t->id == id) return t;
    }
    // An identifier that isn't in the table gives nullptr, so callers must check.
    return nullptr;
}

// The spans only view the static tables; nothing is copied.
platform::WindowResources programResources() {
    return platform::WindowResources{std::span<const platform::MenuItem>(menu104, static_cast<std::size_t>(menu104Count)), allDialogs};
}

}  // namespace mv::resources
