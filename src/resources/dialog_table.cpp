#include "resources/dialogs.h"
#include "resources/templates.h"

namespace mv {

const DialogTemplate* findDialogTemplate(int id) {
    static const DialogTemplate* const all[] = {
        &dialog105, &dialog106, &dialog107, &dialog108, &dialog109,
        &dialog110, &dialog111, &dialog112, &dialog113, &dialog114,
    };
    for (const DialogTemplate* t : all) {
        if (t->id == id) return t;
    }
    return nullptr;
}

WindowResources programResources() {
    return WindowResources{std::span<const MenuItem>(menu104, static_cast<std::size_t>(menu104Count)), findDialogTemplate};
}

}  // namespace mv
