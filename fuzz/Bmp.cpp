// The BMP-to-JPEG converter. An input is a BMP file.

#include "util/jpeg/Bmp.h"
#include "Fuzz.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "util/ImageConverter.h"

// Loader and converter get the same bytes, so one must succeed exactly when the other does. The
// folder is static and the path fixed, so all inputs in a process share them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string path = folder.path() + "picture.jpg";
    const std::string_view file = FuzzInput(data, size).rest();

    const auto bmp = jpeg::loadbmpfromdata(file);
    const bool converted = ImageConverter::Bmp2Jpeg(file, path);
    check(converted == bmp.has_value(), "a picture that loads is converted");
    if (!converted) {
        check(!engine::files::exists(path), "the path is left as it was");
        return 0;
    }
    check(bmp->rowSize() * bmp->height <= bmp->rows.size(), "the rows lie within the file");
    const engine::Bitmap jpeg = engine::Bitmap::decode(engine::files::read(path).value_or(""));
    check(jpeg.width() == bmp->width && jpeg.height() == bmp->height, "the JPEG is a picture of that size");
    // Without this removal, the next input that fails to convert would find this picture and break
    // the check that nothing exists at the path.
    std::filesystem::remove(path);
    return 0;
}
