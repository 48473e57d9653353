#pragma once

#include "net/models/Model.h"
#include "net/proto/LoginProto.h"

/// The areas that the game server lists after a login.
class AreaInfoModel : public Model<AreaInfoModel> {
public:
    void setAreaInfoData(const TarenZoneProto::TResponseAreaList& answer);
    /// The count is the server's word, and need not be the length of the list.
    const TarenZoneProto::TResponseAreaList& getAreaInfoData() const { return m_areas; }

    void clearAreaInfoData() { m_areas.resetDefautlt(); }
    void resetAreaInfoData() { clearAreaInfoData(); }

private:
    TarenZoneProto::TResponseAreaList m_areas;
};
