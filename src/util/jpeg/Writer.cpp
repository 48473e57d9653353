/*
 * Builds a JPEG file as one growing byte vector. The constructor writes the opening marker, and
 * the segment methods each collect their content and pass it to `writeSegment`, which adds marker
 * and length. `writebits` then appends the coded data to the same vector, so the SOS segment must
 * come last before it. `finish` flushes the leftover bits, closes the file and is meant to be
 * called once.
 */
#include "util/jpeg/Writer.h"

namespace jpeg {
namespace {

constexpr uint8_t kMarkerStart = 0xFF;
constexpr uint8_t kComponentCount = kComponentTables.size();

void append(std::vector<uint8_t>& bytes, const auto& more) {
    for (const uint8_t byte : more) bytes.push_back(byte);
}

std::array<uint8_t, 2> bigEndian(std::size_t word) {
    return {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
}

uint8_t nibbles(int high, int low) {
    return static_cast<uint8_t>(high << 4 | low);
}

}  // namespace

Writer::Writer() {
    writeMarker(Marker::SOI);
}

void Writer::write_APP0info() {
    // Version 1.1, square pixels of no stated size, no thumbnail.
    writeSegment(Marker::APP0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
}

void Writer::write_DQTinfo() {
    const Tables& tables = init_all();
    Bytes content;
    // An id byte precedes each table, and `zigzag` gives the place of each next value, because
    // JPEG stores quantizers in zigzag order.
    for (const TableId id : {kLuminance, kChrominance}) {
        content.push_back(id);
        for (const int place : tables.zigzag) content.push_back(tables.byId[id].quantizers[place]);
    }
    writeSegment(Marker::DQT, content);
}

void Writer::write_SOF0info(int width, int height) {
    constexpr uint8_t kBitsPerSample = 8;
    Bytes content = {kBitsPerSample};
    // Height goes before width. Two bytes hold at most 65535; 640 is 0x0280 and becomes 02 80.
    append(content, bigEndian(height));
    append(content, bigEndian(width));
    content.push_back(kComponentCount);
    uint8_t component = 0;
    for (const TableId id : kComponentTables) append(content, Bytes{++component, nibbles(1, 1), id});
    writeSegment(Marker::SOF0, content);
}

void Writer::write_DHTinfo() {
    constexpr int kDcClass = 0, kAcClass = 1;
    Bytes content;
    const auto describe = [&](uint8_t classAndId, const HuffmanTable& table) {
        content.push_back(classAndId);
        append(content, table.counts);
        append(content, table.symbols);
    };
    for (const TableId id : {kLuminance, kChrominance}) {
        describe(nibbles(kDcClass, id), init_all().byId[id].dc);
        describe(nibbles(kAcClass, id), init_all().byId[id].ac);
    }
    writeSegment(Marker::DHT, content);
}

void Writer::write_SOSinfo() {
    Bytes content = {kComponentCount};
    uint8_t component = 0;
    // Numbers the components 1, 2, 3 exactly as the SOF0 segment does; a decoder matches them by
    // these numbers.
    for (const TableId id : kComponentTables) append(content, Bytes{++component, nibbles(id, id)});
    append(content, Bytes{0, kUnitSize - 1, 0});  // every coefficient, in one pass
    writeSegment(Marker::SOS, content);
}

void Writer::writebits(Bits bits) {
    // Up to 7 bits may already wait, so more than 25 new ones would push some out of the 32.
    m_waiting = m_waiting << bits.length | (bits.value & ((1u << bits.length) - 1));
    // With 5 bits waiting and 6 added, the top 8 of 11 go out and 3 stay. Bits already written
    // remain above them, and the cast drops those.
    for (m_waitingCount += bits.length; m_waitingCount >= 8; m_waitingCount -= 8) {
        m_file.push_back(static_cast<uint8_t>(m_waiting >> (m_waitingCount - 8)));
        if (m_file.back() == kMarkerStart) m_file.push_back(0);  // or it would read as a marker
    }
}

std::string Writer::finish() {
    // Fills the last byte with ones: waiting bits 101 become 10111111.
    if (m_waitingCount > 0) writebits({UINT8_MAX, 8 - m_waitingCount});
    writeMarker(Marker::EOI);
    return {m_file.begin(), m_file.end()};
}

void Writer::writeMarker(Marker marker) {
    append(m_file, Bytes{kMarkerStart, static_cast<uint8_t>(marker)});
}

void Writer::writeSegment(Marker marker, const Bytes& content) {
    writeMarker(marker);
    append(m_file, bigEndian(content.size() + sizeof(uint16_t)));  // the length counts itself
    append(m_file, content);
}

}  // namespace jpeg
