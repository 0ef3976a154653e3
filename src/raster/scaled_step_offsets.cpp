#include "raster/scaled_step_offsets.h"

namespace mv::raster {

ScaledStepOffsets* createScaledStepOffsets(int stride) {
    auto* o = new ScaledStepOffsets;
    o->stride = stride;
    return o;
}

void deleteScaledStepOffsets(ScaledStepOffsets* offsets) { delete offsets; }

namespace [[gnu::visibility("hidden")]] detail {

void makeStepOffsets(OffsetStep& step, int stride, const StepShape& shape) {
    const int n = (shape.groups[0] + shape.groups[1] + shape.groups[2]) * storeGroup;
    step.stores = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(std::max(n, 1)));
    for (int k = 0; k < n; ++k) step.stores[k] = shape.stores[k].row * stride + shape.stores[k].column;
    std::copy(shape.groups, shape.groups + 3, step.groups);
}

}  // namespace detail
}  // namespace mv::raster
