#pragma once

/// A square of the chessboard.
struct opoint {
    int x = 0;  ///< the column
    int y = 0;  ///< the row

    bool operator==(const opoint&) const = default;
};
