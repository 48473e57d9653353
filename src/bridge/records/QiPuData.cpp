/*
 * Saves a deal record as text and loads it back, keeping the names and pictures already held when
 * a load succeeds.
 */
#include "bridge/records/QiPuData.h"

#include <utility>

#include "engine/io/Files.h"
#include "rules/DealRecordText.h"

using namespace engine;

bool QiPuData::saveDataFile(const std::string& path, const tagBRIDGERECORDER& record) {
    const auto text = encodeDealRecord(record);
    // If the record cannot be encoded, the write is skipped and an existing file stays as it was.
    return text && files::write(path, *text);
}

bool QiPuData::loadDataFile(const std::string& path) {
    // A record holds no moves, so none of an earlier game stays beside it.
    qiPuVec.clear();
    qipuChessman = 0;
    const auto loaded = decodeDealRecord(files::read(path).value_or(""));
    // Swaps in the loaded record, or a default one on failure, and keeps the old one for the
    // fields copied back below.
    const tagBRIDGERECORDER before = std::exchange(m_record, loaded.value_or(tagBRIDGERECORDER{}));
    if (!loaded) return false;

    m_record.playerNames = before.playerNames;
    for (const int view : kSeats) {
        m_record.users[view].nickname = before.users[view].nickname;
        m_record.users[view].headUrl = before.users[view].headUrl;
    }
    return true;
}
