// The reader of saved deals. An input is a record file.

#include "Fuzz.h"
#include "rules/DealRecordText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto record = decodeDealRecord(FuzzInput(data, size).rest());
    if (!record) return 0;

    const auto text = encodeDealRecord(*record);
    check(text.has_value(), "what can be loaded can be kept");
    record->version = tagBRIDGERECORDER::kVersion;
    check(decodeDealRecord(*text) == record, "a record reads back as it was written");
    return 0;
}
