#pragma once

#include <utility>

#include "net/codec/VyxDisplayer.h"
#include "net/codec/VyxInputStream.h"
#include "net/codec/VyxOutputStream.h"

// A structure of the protocol names each field once, with its tag, and a default if that is not zero:
//
//     struct TPoint : kesh::VyxStruct<TPoint> {
//         VYX_REQUIRED(0, int32_t, iX);
//         VYX_OPTIONAL(3, bool, bShown, true);
//     };
//
// The fields are plain members. A reader throws when a required one is absent.
#define VYX_REQUIRED(tag, Type, name, ...) VYX_FIELD(tag, Type, name, true, {__VA_ARGS__})
#define VYX_OPTIONAL(tag, Type, name, ...) VYX_FIELD(tag, Type, name, false, {__VA_ARGS__})

#define VYX_FIELD(tag, Type, name, isRequire, initial)                   \
    static void visitField(kesh::VyxTag<tag>, auto& self, auto& visit) { \
        visit(self.name, tag, isRequire, #name);                         \
    }                                                                    \
    Type name initial

namespace kesh {

inline constexpr int kTagsInUse = 32;

/// Tells the fields of a structure apart, so a tag that is given twice does not compile.
template <int Tag>
requires(Tag < kTagsInUse) struct VyxTag {
};

/// Gives a structure its reading, writing, resetting and display, from the list of its fields.
template <class Self>
struct VyxStruct : VyxStructBase {
    void resetDefautlt() { self() = Self{}; }

    void readFrom(VyxInputStream<>& in) {
        resetDefautlt();
        forEachField(self(), [&](auto& field, int tag, bool isRequire, const char*) {
            in.read(field, tag, isRequire);
        });
    }

    void writeTo(VyxOutputStream<>& out) const {
        forEachField(self(), [&](const auto& field, int tag, bool, const char*) { out.write(field, tag); });
    }

    void display(std::ostream& out, int level = 0) const {
        VyxDisplayer displayer(out, level);
        forEachField(self(),
                     [&](const auto& field, int, bool, const char* name) { displayer.display(field, name); });
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    /// In ascending order of the tags.
    static void forEachField(auto& structure, const auto& visit) {
        visitFields(std::make_integer_sequence<int, kTagsInUse>{}, structure, visit);
    }

    template <int... Tags>
    static void visitFields(std::integer_sequence<int, Tags...>, auto& structure, const auto& visit) {
        (visitIfPresent(VyxTag<Tags>{}, structure, visit), ...);
    }

    static void visitIfPresent(auto tag, auto& structure, const auto& visit) {
        if constexpr (requires { Self::visitField(tag, structure, visit); }) {
            Self::visitField(tag, structure, visit);
        }
    }
};

/// The bytes of a whole message.
Bytes encode(const Structure auto& message) {
    VyxOutputStream<> out;
    message.writeTo(out);
    return out.getBytes();
}

/// The message that the bytes hold. Throws VyxDecodeException.
template <Structure Message>
Message decode(BytesView bytes) {
    VyxInputStream<> in(bytes);
    Message message;
    message.readFrom(in);
    return message;
}

}  // namespace kesh
