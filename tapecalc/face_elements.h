#pragma once
// The calculator's face as elements (platform/machine/text_face.h): the
// display, the register list, the command keys, the key pad, the tape, and
// every box open over the face, each with its whole text.
#include "platform/machine/text_face.h"
#include "tapecalc/tapecalc.h"

namespace tapecalc {

pc::TextFace FaceElements(const Tapecalc& t);

}  // namespace tapecalc
