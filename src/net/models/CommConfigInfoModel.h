#pragma once

#include <string_view>

#include "engine/base/Numbers.h"
#include "net/models/Model.h"

/// The two heat levels that the update description carries.
class CommConfigInfoModel : public Model<CommConfigInfoModel> {
public:
    enum HeatLevel : int { HEAT_NORMAL = 0, HEAT_HIGH = 2 };

    /// A text that is no number counts as 0.
    void setHeatLevelArea(std::string_view minLevel, std::string_view maxLevel) {
        m_heatMinLevel = engine::leadingNumber<int>(minLevel);
        m_heatMaxLevel = engine::leadingNumber<int>(maxLevel);
    }
    HeatLevel checkHeatLevel(int heat) const { return heat > m_heatMinLevel ? HEAT_HIGH : HEAT_NORMAL; }

private:
    int m_heatMinLevel = 0;
    int m_heatMaxLevel = 0;
};
