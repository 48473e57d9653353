#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/codec/VyxStruct.h"

// Values as a hostile server would choose them: mostly the edges where readers go wrong (zero, one past the
// end, the least and the greatest of a type, empty and over-long texts, bytes that are no text), sometimes
// anything at all. One seed gives one row of choices.

namespace hostile {

class Chance {
public:
    explicit Chance(uint64_t seed = 1) : m_engine(seed) {}
    void reseed(uint64_t seed) { m_engine.seed(seed); }

    /// From 0 to `count` - 1.
    uint64_t below(uint64_t count) { return count == 0 ? 0 : m_engine() % count; }
    bool oneIn(uint64_t count) { return below(count) == 0; }
    uint64_t bits() { return m_engine(); }

    template <class Integer>
    Integer integer() {
        using Limits = std::numeric_limits<Integer>;
        switch (below(12)) {
            case 0: return Limits::min();
            case 1: return Limits::max();
            case 2: return static_cast<Integer>(-1);
            case 3: return static_cast<Integer>(below(6));
            case 4: return static_cast<Integer>(100 + below(3));
            case 5: return static_cast<Integer>(below(64));
            case 6: return static_cast<Integer>(below(4));
            case 7: return static_cast<Integer>(Limits::max() - below(2));
            default: return static_cast<Integer>(m_engine());
        }
    }

    std::string text() {
        switch (below(9)) {
            case 0: return {};
            case 1: return "牌友";
            case 2: return std::string(513, 'a');
            case 3: return repeated("叫牌", 1 + below(400));
            case 4: return "%s%n%d\\n<b>&amp;";
            case 5: {
                // Bytes that are no UTF-8, a zero among them.
                std::string bytes(1 + below(80), '\0');
                for (char& byte : bytes) byte = static_cast<char>(m_engine());
                return bytes;
            }
            case 6: return repeated("😀", 1 + below(60));
            default: return std::to_string(integer<int32_t>());
        }
    }

    std::vector<char> bytes(std::size_t most) {
        std::vector<char> bytes(below(most + 1));
        for (char& byte : bytes) byte = static_cast<char>(m_engine());
        return bytes;
    }

    /// How many items a list gets: mostly none or a few, sometimes many.
    std::size_t count() {
        switch (below(6)) {
            case 0: return 0;
            case 1: return 1;
            case 2: return 2 + below(4);
            case 3: return 20 + below(20);
            default: return below(8);
        }
    }

private:
    static std::string repeated(const std::string& piece, std::size_t times) {
        std::string whole;
        for (std::size_t i = 0; i < times; ++i) whole += piece;
        return whole;
    }

    std::mt19937_64 m_engine;
};

template <class T>
struct IsList : std::false_type {};
template <class Item>
struct IsList<std::vector<Item>> : std::true_type {};

template <class T>
void fillAtRandom(T& value, Chance& chance);

/// Calls `visit(field, tag, isRequire, name)` for each field of the structure, in the order of the tags.
template <kesh::Structure S, class Visit, int... Tags>
void eachField(S& structure, Visit& visit, std::integer_sequence<int, Tags...>) {
    (
        [&] {
            if constexpr (requires { S::visitField(kesh::VyxTag<Tags>{}, structure, visit); })
                S::visitField(kesh::VyxTag<Tags>{}, structure, visit);
        }(),
        ...);
}

/// Every field of the structure, and of those within it, given a value by chance.
template <class T>
void fillAtRandom(T& value, Chance& chance) {
    if constexpr (std::is_same_v<T, bool>) {
        value = chance.oneIn(2);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(chance.integer<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        value = chance.integer<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = chance.text();
    } else if constexpr (std::is_same_v<T, kesh::Bytes>) {
        value = chance.bytes(300);
    } else if constexpr (IsList<T>::value) {
        value.resize(chance.count());
        for (auto& item : value) fillAtRandom(item, chance);
    } else if constexpr (kesh::Structure<T>) {
        auto visit = [&](auto& field, int, bool, const char*) {
            // Some fields keep their defaults, as a server that fills only a few would send them.
            if (!chance.oneIn(5)) fillAtRandom(field, chance);
        };
        eachField(value, visit, std::make_integer_sequence<int, kesh::kTagsInUse>{});
    } else {
        static_assert(!sizeof(T), "a field of a type that the protocol does not carry");
    }
}

template <kesh::Structure T>
T atRandom(Chance& chance) {
    T value{};
    fillAtRandom(value, chance);
    return value;
}

}  // namespace hostile
