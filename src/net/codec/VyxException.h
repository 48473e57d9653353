#pragma once

#include <cstdio>
#include <stdexcept>

namespace kesh {

/// Base of every failure of the tag/type encoding.
class VyxException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes that cannot be decoded. Thrown as itself, it means that they ended too soon.
class VyxDecodeException : public VyxException {
public:
    using VyxException::VyxException;
};

/// A field of another type than the reader takes.
class VyxDecodeMismatch : public VyxDecodeException {
public:
    using VyxDecodeException::VyxDecodeException;
};

/// A required field is absent.
class VyxDecodeRequireNotExist : public VyxDecodeException {
public:
    using VyxDecodeException::VyxDecodeException;
};

/// A length, a count or a depth of nesting that is out of range.
class VyxDecodeInvalidValue : public VyxDecodeException {
public:
    using VyxDecodeException::VyxDecodeException;
};

/// Throws the exception, with a message formatted as by printf.
template <class Exception>
[[noreturn]] void fail(const char* format, auto... numbers) {
    char message[128];
    std::snprintf(message, sizeof message, format, numbers...);
    throw Exception(message);
}

}  // namespace kesh
