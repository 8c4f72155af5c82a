#pragma once
// The page of bar and line charts: rooms, background and outline, the
// platform of vertical 3D charts and the running stack total; the scales
// and labels of the value axis are in values/value_axis.h.
#include <cstdint>
#include <string>

#include "quorva/render/draw_context.h"
#include "quorva/values/value_axis.h"

namespace quorva {

// Reads the rooms (with their limit messages), then prepares the page.
void SetUpPage(DrawContext& q);
// Clears the screen to the background colour and draws the outline.
void PreparePage(DrawContext& q);
// The viewport as it is now, into ViewLeft .. ViewHeight.
void TakeViewport(DrawContext& q);

// Vertical charts: the platform rules for the Platform Depth read into
// Platform (out of range gives 60, or 12 for stacked types; 2D gives 0;
// always even).
void ApplyPlatformRules(DrawContext& q);
// The platform left no plot height: the message, a platform of 12, a key.
void ShowPlatformMessage(DrawContext& q);

// Moves to value i of set s: CurrentValue, SetOffset, StackTotal, StackText.
void NextStackValue(DrawContext& q, int s, int i);

}  // namespace quorva
