#pragma once

#include <cstdlib>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

/// How far two pictures differ over a box of pixels: the mean difference of the channels, from 0 to 255.
inline double meanDifference(const engine::Bitmap& one, const engine::Bitmap& other,
                             const engine::Rect& box) {
    double sum = 0;
    long count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.maxX()); ++x) {
            const engine::Color3B a = one.at(x, y).rgb(), b = other.at(x, y).rgb();
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            count += 3;
        }
    }
    return count ? sum / count : 255;
}
