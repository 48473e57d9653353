#pragma once

/// What is going on at a table. Table game messages carry these numbers.
enum class TableState : int { Idle = 0, Auction = 1, Play = 2 };
