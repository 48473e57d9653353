#pragma once

#include "engine/widgets/Widget.h"

/// The tip that a level cannot be entered yet. It is a widget laid over whatever shows it, and goes away at
/// its close button, or when its time is up.
class PveMapTipsLayout : public engine::Widget {
public:
    static constexpr const char* kLayout =
        "chess_pvemap_tip_layout/chess_pvemap_cannot_enter_level_tip_1.ExportJson";

    /// Null when the layout, or its close button, is missing.
    static PveMapTipsLayout* create() { return engine::create<PveMapTipsLayout>(); }

    bool init() override;
    /// Removes the tip; in the form that the scheduler calls.
    void autoCloseTip(float);
};
