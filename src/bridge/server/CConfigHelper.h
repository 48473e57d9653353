#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/SaxParser.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

/// Reads the optional preset-deal file, which gives the game against the computer fixed hands or silent
/// computer players. What a later file leaves unsaid of the two switches stays as it was.
class CConfigHelper : public engine::SaxDelegate {
public:
    /// The texts of the latest SingleGame element.
    struct ConfigInfo {
        std::string isEffect;
        std::string robertCall;
        std::array<std::vector<std::string>, kSeatCount> players;
    };

    static CConfigHelper* Get();

    /// Reads the file again. When there is none, nothing changes.
    void onUpdateConfig();
    bool parseXml(const std::string& path);

    /// Whether the hands come from the file.
    bool isEffect() const { return m_isEffect; }
    /// Whether the computer players always pass.
    bool isRobertCall() const { return m_robertCall; }
    /// The seat's list as it stands, of any length, with no card for each piece that names none.
    CardList getPresetHand(SeatId seat) const;
    /// Null before the first SingleGame element.
    const ConfigInfo* getConfigInfo() const { return m_config ? &*m_config : nullptr; }

    void startElement(void* parser, const char* name, const char** attributes) override;
    void endElement(void* parser, const char* name) override;
    void textHandler(void* parser, const char* text, int length) override;

private:
    void processUpdateInfo() {}

    std::string m_element;
    std::optional<ConfigInfo> m_config;
    bool m_isEffect = false;
    bool m_robertCall = false;
};
