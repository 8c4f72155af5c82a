#pragma once
// Whether what was typed into a number field is a number of the field's type.
#include <cstdint>
#include <string_view>

#include "platform/rtl/number_text.h"

namespace quorva {

// A sign, then digits, within 32 bits.
bool ReadTypedInteger(std::string_view text, int32_t& value);
// A sign, digits with at most one point, an optional exponent; within range.
bool ReadTypedReal(std::string_view text, rtl::Real& value);

}  // namespace quorva
