#pragma once

#include <string>

#include "rules/DealRecord.h"

/// Writes and reads one record file, and holds the record that was loaded last.
class QiPuData {
public:
    /// False, with the path left as it was, for a record that is not sound or cannot be written.
    static bool saveDataFile(const std::string& path, const tagBRIDGERECORDER& record);
    /// The players' names and pictures, which no file holds, stay as they were. A file that is missing, short
    /// or out of range gives false, and leaves an empty record.
    static bool loadDataFile(const std::string& path);

    static tagBRIDGERECORDER& getFupanRecord() { return m_record; }

private:
    static inline tagBRIDGERECORDER m_record;
};
