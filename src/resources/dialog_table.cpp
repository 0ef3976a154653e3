#include "resources/dialogs.h"
#include "resources/templates.h"

namespace mv {

namespace {
const DialogTemplate* const allDialogs[] = {
    &dialog105, &dialog106, &dialog107, &dialog108, &dialog109,
    &dialog110, &dialog111, &dialog112, &dialog113, &dialog114,
};
}  // namespace

const DialogTemplate* findDialogTemplate(int id) {
    for (const DialogTemplate* t : allDialogs) {
        if (t->id == id) return t;
    }
    return nullptr;
}

WindowResources programResources() {
    return WindowResources{std::span<const MenuItem>(menu104, static_cast<std::size_t>(menu104Count)), allDialogs};
}

}  // namespace mv
