#pragma once

/// The z-orders of a table scene's children. The layout lies at 1, and the cards at 10.
enum TableLayer : int {
    LAYER_BACKGROUND = 0,
    LAYER_CLOTH = 1,
    LAYER_CLOCK = 2,
    LAYER_BIDDING = 12,
    /// The table's controls that stay in reach while the bidding box lies over the table.
    LAYER_OVER_BIDDING = 13,
    LAYER_DIALOG = 20,
    LAYER_TOAST = 210,
    LAYER_RESULT = 300,
    LAYER_MENU = 400,
};
