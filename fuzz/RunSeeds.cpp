// Stands in for libFuzzer in the ordinary build: runs the target once on each file of a folder.

#include <filesystem>
#include <fstream>
#include <vector>

#include "Fuzz.h"

int main(int argc, char** argv) {
    check(argc == 2 && !std::filesystem::is_empty(argv[1]), "the one argument is a folder of inputs");
    for (const std::filesystem::directory_entry& seed : std::filesystem::directory_iterator(argv[1])) {
        std::puts(seed.path().c_str());
        std::ifstream file(seed.path(), std::ios::binary);
        const std::vector<uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
