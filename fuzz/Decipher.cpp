// The decipherer. An input is the room for the plain text in one byte, a key, and a text.

#include <string>
#include <vector>

#include "Fuzz.h"
#include "util/CCrypt.h"
#include "util/Utils.h"

namespace {

// The buffer is exactly as large as it is said to be, so one byte too many is a finding.
void decipherInto(int room, const std::vector<char>& text, const std::string& key) {
    const CCrypt cipher(reinterpret_cast<const uint8_t*>(key.data()), CCrypt::kTea, CCrypt::kTea);
    std::vector<uint8_t> plain(room);
    int length = room;
    if (cipher.Decrypt(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()),
                       plain.data(), length))
        check(length >= 0 && length <= room, "the plain text fits its buffer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int room = input.takeByte();
    std::string key(input.take(CCrypt::kKeySize));
    key.resize(CCrypt::kKeySize);
    const std::vector<char> text(input.rest().begin(), input.rest().end());

    std::vector<char> plain;
    decipherInto(room, text, key);
    Utils::decryptBytes(text, plain, key);

    // Chance makes no cipher text that checks, so the text is also enciphered first.
    std::vector<char> enciphered;
    if (!Utils::encryptBytes(text, enciphered, key)) return 0;
    decipherInto(room, enciphered, key);
    check(Utils::decryptBytes(enciphered, plain, key) && plain == text, "deciphering undoes enciphering");
    return 0;
}
