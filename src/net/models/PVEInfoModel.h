#pragma once

#include "net/models/Model.h"

/// What is left of the stage game: the level that was last chosen. It has no configuration any more.
class PVEInfoModel : public Model<PVEInfoModel> {
public:
    static constexpr int kNoLevel = -1;

    int getLastChooseLevel() const { return m_lastChosenLevel; }
    void setLastChooseLevel(int level) { m_lastChosenLevel = level; }
    void clearPVEConfig() { m_lastChosenLevel = kNoLevel; }
    void resetPVEConfig() { clearPVEConfig(); }

    void GetPveConfig() const {}
    void GetPiecesConfig() const {}
    void GetAllPveConfig() const {}
    void GetAllPiecesConfig() const {}

private:
    int m_lastChosenLevel = kNoLevel;
};
