/*
 * Stores the new area list before it posts the change.
 */
#include "net/models/AreaInfoModel.h"

#include "core/ManageMsg.h"

void AreaInfoModel::setAreaInfoData(const TarenZoneProto::TResponseAreaList& answer) {
    m_areas = answer;
    postMsg(MSG_AREA_LIST_UPDATED);
}
