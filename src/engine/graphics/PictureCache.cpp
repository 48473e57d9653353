/*
 * Finds pictures by name, looking among sheet frames first and then among whole resources, which
 * are opened on first use and kept. A frame is a cut of its sheet and shares the sheet's image,
 * and purging relies on the count of those shares. The maps have no lock, so calls must not
 * overlap.
 */
#include <fstream>
#include <unordered_map>

#include "engine/graphics/Picture.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

struct Cache {
    std::unordered_map<std::string, Picture> frames;
    std::unordered_map<std::string, Picture> resources;
};

Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

Bitmap decodeFile(const std::string& path, const std::string& name) {
    Bitmap bitmap = Bitmap::decode(files::read(path).value_or(""));
    if (bitmap.isEmpty()) files::reportMissing(name, path.empty() ? "not found" : "is not a picture");
    return bitmap;
}

std::optional<Size> pngSizeOf(const std::string& path) {
    char head[32] = {};
    // A file that is absent or shorter than the buffer leaves the rest of it zero.
    std::ifstream(path, std::ios::binary).read(head, sizeof head);
    return Bitmap::peekPngSize({head, sizeof head});
}

// Beside "a.png" the build puts "a@2x.png", with twice the pixels each way.
Picture openResource(const std::string& name) {
    const std::string path = files::fullPath(name);
    const auto size = pngSizeOf(path);
    // Only a file that ends in ".png" and shows a PNG size can wait for `render`; anything else is
    // decoded here.
    if (!size || !path.ends_with(".png")) return Picture(decodeFile(path, name));

    const std::string finer = path.substr(0, path.rfind('.')) + "@2x.png";
    return Picture(Image{*size, files::exists(finer) ? 2 : 1,
                         [=](int density) { return decodeFile(density > 1 ? finer : path, name); }});
}

}  // namespace

Picture loadPicture(const std::string& name) {
    if (name.empty()) return {};
    // A file outside the resources, such as a download, may have changed since it was last shown.
    if (name.starts_with('/')) return Picture(decodeFile(files::fullPath(name), name));

    if (const auto frame = cache().frames.find(name); frame != cache().frames.end()) return frame->second;
    Picture& picture = cache().resources[name];
    // A load that gives an empty picture leaves the entry empty, so the next call for that name
    // tries again.
    if (!picture) picture = openResource(name);
    return picture;
}

bool addSpriteSheet(const std::string& pictureFile, const std::string& propertyListFile) {
    const Picture sheet = loadPicture(pictureFile);
    const PropertyList list = readPropertyList(propertyListFile);
    if (list.status != PropertyList::Status::Ok) {
        files::reportMissing(propertyListFile, "not found, or not a property list");
        return false;
    }
    for (const auto& [name, value] : list.entries) {
        const ValueList& box = value.asList();
        const auto at = [&](std::size_t index) { return static_cast<float>(box[index].asInteger()); };
        // A list that is not four long is skipped, and a name already taken gets the new frame.
        if (sheet && box.size() == 4) cache().frames[name] = sheet.cut({at(0), at(1), at(2), at(3)});
    }
    return static_cast<bool>(sheet);
}

void purgeUnusedPictures() {
    // A count of 1 is the cache's own hold, and 0 an empty entry; a sheet with frames counts
    // higher and stays.
    std::erase_if(cache().resources, [](const auto& entry) { return entry.second.image().use_count() <= 1; });
}

}  // namespace engine
