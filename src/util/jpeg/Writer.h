#pragma once

#include <string>
#include <string_view>

#include "util/jpeg/Tables.h"

namespace jpeg {

/// Y, Cb and Cr, none of them subsampled.
constexpr std::array<TableId, 3> kComponentTables = {kLuminance, kChrominance, kChrominance};

/// Puts a JFIF file together in memory: the segments, then the coded bits, then `finish`.
class Writer {
public:
    Writer();

    void write_APP0info();
    void write_DQTinfo();
    void write_SOF0info(int width, int height);
    void write_DHTinfo();
    void write_SOSinfo();
    /// Nothing writes one: legacy/ImageConverterSpares.cpp.
    void write_comment(std::string_view text);

    void writebits(Bits bits);
    std::string finish();

private:
    enum class Marker : uint8_t {
        SOF0 = 0xC0,
        DHT = 0xC4,
        SOI = 0xD8,
        EOI = 0xD9,
        SOS = 0xDA,
        DQT = 0xDB,
        APP0 = 0xE0,
        COM = 0xFE,
    };
    using Bytes = std::vector<uint8_t>;

    void writeMarker(Marker marker);
    void writeSegment(Marker marker, const Bytes& content);

    Bytes m_file;
    /// Its low `m_waitingCount` bits do not fill a byte yet.
    uint32_t m_waiting = 0;
    int m_waitingCount = 0;
};

}  // namespace jpeg
