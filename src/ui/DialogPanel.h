#pragma once

#include "engine/scene/Node.h"

/// Makes the panel of a dialog layout as high as its visible texts need; those that would not fit on the
/// screen scroll. Call it whenever they have changed. A layout without the list "comm_texts" is left alone.
void fitPanelToText(engine::Node& layout);
