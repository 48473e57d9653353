#pragma once

#include <cstdint>

/// Reads the memberships out of a platform account's flag word.
class VIPHelper {
public:
    explicit VIPHelper(uint32_t flags) : m_flags(flags) {}

    bool isNormalVip() const { return has(kMember); }
    bool isYearVip() const { return has(kYearly); }
    bool isLuxury() const { return has(kMember | kLuxury); }
    bool isExpandVip() const { return has(kMember | kLuxury | kExpanded); }
    /// The luxury and the expanded member are normal members too.
    bool isVip() const { return isNormalVip() || isYearVip(); }

private:
    static constexpr uint32_t kMember = 1u << 7;
    static constexpr uint32_t kExpanded = 1u << 20;
    static constexpr uint32_t kLuxury = 1u << 22;
    static constexpr uint32_t kYearly = 1u << 23;

    bool has(uint32_t flags) const { return (m_flags & flags) == flags; }

    uint32_t m_flags;
};
