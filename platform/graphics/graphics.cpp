#include "platform/graphics/graphics.h"

namespace pc {

Graphics::Graphics() : pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

}  // namespace pc
