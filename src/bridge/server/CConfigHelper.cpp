/*
 * Parses the preset-deal XML through SAX callbacks. A start tag records the element's name, the
 * text handler files the text under that name, and the end tag clears it. The root tag starts a
 * fresh set of texts, while the two switches are kept apart from it and change only when their own
 * element brings text.
 */
#include "bridge/server/CConfigHelper.h"

#include <string_view>

#include "engine/base/Numbers.h"
#include "util/Utils.h"

namespace {

constexpr std::string_view kRootElement = "SingleGame";
constexpr std::string_view kPlayerElements[kSeatCount] = {"Player1", "Player2", "Player3", "Player4"};

}  // namespace

CConfigHelper* CConfigHelper::Get() {
    static CConfigHelper helper;
    return &helper;
}

void CConfigHelper::onUpdateConfig() {
    parseXml(Utils::getWritableDir("file") + "Config.xml");
}

bool CConfigHelper::parseXml(const std::string& path) {
    // A parse that broke off inside an element leaves its name behind, and the next file's first
    // text could be filed under it.
    m_element.clear();
    return engine::SaxParser(*this).parseFile(path);
}

CardList CConfigHelper::getPresetHand(SeatId seat) const {
    CardList cards;
    if (!m_config) return cards;
    for (const std::string& piece : m_config->players.at(seat)) {
        const long number = engine::leadingNumber<long>(piece);
        cards.push_back(isCard(number) ? static_cast<CardByte>(number) : kNoCard);
    }
    return cards;
}

void CConfigHelper::startElement(void*, const char* name, const char**) {
    m_element = name;
    if (name == kRootElement) m_config = ConfigInfo{};
}

void CConfigHelper::endElement(void*, const char* name) {
    // With the name cleared, the blanks between two elements match no name and are dropped.
    if (name == m_element) m_element.clear();
    if (name == kRootElement) processUpdateInfo();
}

void CConfigHelper::textHandler(void*, const char* text, int length) {
    if (!m_config) return;
    const std::string_view content(text, length);
    if (m_element == "IsEffect") {
        m_config->isEffect = content;
        // Only the exact text "1" switches this on; " 1" or "true" switches it off.
        m_isEffect = content == "1";
    } else if (m_element == "RobertCall") {
        m_config->robertCall = content;
        m_robertCall = content == "1";
    }
    for (const SeatId seat : kSeats) {
        if (m_element == kPlayerElements[seat])
            m_config->players[seat] = Utils::splitKeepingEmpty(content, '|');
    }
}
