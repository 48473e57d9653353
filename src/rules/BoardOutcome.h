#pragma once

/// How a board ended for the user, by the sign of the adjusted score. Unknown to one who only looked on.
enum BoardOutcome : int { OUTCOME_LOSE = -1, OUTCOME_DRAW = 0, OUTCOME_WIN = 1, OUTCOME_UNKNOWN = 2 };
