// The desktop backend implements the platform interface and shows our own pixels: it names their
// types as its own.
#pragma once

namespace mv::platform {}
namespace mv::raster {}

namespace mv::desktop {

using namespace mv::platform;
using namespace mv::raster;

}  // namespace mv::desktop
