/*
 * Reads armature descriptions into a library that lasts as long as the process, and hands them out
 * as shared, read-only data. addArmatureFiles adds the sprite sheets first, because readPose loads
 * pictures while it parses. Then addArmature reads the bones before the movements, whose tracks
 * name them. The reading functions throw on bad input, and addArmatureFiles catches and reports
 * it, so a broken description adds no armature.
 */
#include "engine/animation/ArmatureData.h"

#include <set>

#include "engine/io/Files.h"
#include "engine/layout/Json.h"

namespace engine {
namespace {

using json::Fields;
using json::Json;

// The files are noted by prefix, the armatures by the name inside their file; the two may differ.
struct Library {
    std::set<std::string> addedFiles;
    std::map<std::string, std::shared_ptr<const ArmatureData>> byName;
};

Library& library() {
    static auto* instance = new Library;
    return *instance;
}

// Adds to the track, at that frame, whichever parts of a pose the fields give.
void readPose(Fields& fields, float frame, ArmatureData::Track& track) {
    using enum ArmatureData::Channel;
    // One ease serves all the channels that this pose gives.
    const Ease ease = fields.choice<Ease>("ease", {{"linear", Ease::Linear},
                                                   {"sineIn", Ease::SineIn},
                                                   {"sineOut", Ease::SineOut},
                                                   {"sineInOut", Ease::SineInOut},
                                                   {"backOut", Ease::BackOut},
                                                   {"backInOut", Ease::BackInOut},
                                                   {"exponentialIn", Ease::ExponentialIn},
                                                   {"elasticOut", Ease::ElasticOut}});
    const auto add = [&](ArmatureData::Channel channel, float value) {
        // Keys are appended, so the caller has to come with rising frames.
        track.channels[channel].push_back({frame, value, ease});
    };
    const auto addPair = [&](const char* key, ArmatureData::Channel x, ArmatureData::Channel y) {
        if (const Json* value = fields.find(key)) {
            add(x, json::toPoint(*value).x);
            add(y, json::toPoint(*value).y);
        }
    };
    addPair("pos", X, Y);
    addPair("scale", ScaleX, ScaleY);
    if (const Json* rotation = fields.find("rotation")) add(Rotation, rotation->get<float>());
    if (const Json* opacity = fields.find("opacity")) add(Opacity, opacity->get<float>());
    if (const Json* image = fields.find("image"))
        track.pictures.push_back({frame, loadPicture(image->get<std::string>())});
    // This comes last, as it objects to fields that nobody has read. For the same reason readBone
    // and readTrack take their own fields before they call readPose.
    fields.rejectUnread();
}

int indexOfBone(const ArmatureData& armature, const std::string& name) {
    // While bones are being read, the list holds just the earlier ones, so a parent has to come
    // first and no bone can be its own ancestor.
    const auto bone = std::ranges::find(armature.bones, name, &ArmatureData::Bone::name);
    if (bone == armature.bones.end())
        throw std::runtime_error("no bone \"" + name + "\" comes before its use");
    return static_cast<int>(bone - armature.bones.begin());
}

ArmatureData::Bone readBone(const Json& description, const ArmatureData& armature) {
    Fields fields(description);
    ArmatureData::Bone bone{fields.required("name").get<std::string>()};
    if (const Json* parent = fields.find("parent"))
        bone.parent = indexOfBone(armature, parent->get<std::string>());
    bone.zOrder = fields.get("z", 0);
    bone.pivot = json::toPoint(fields.get("anchor", Json(0.5)));
    // The rest pose is a single key at frame 0, which valueAt then gives for every frame.
    readPose(fields, 0, bone.rest);
    return bone;
}

ArmatureData::Track readTrack(const Json& keys) {
    ArmatureData::Track track;
    float earlier = 0;
    for (const Json& key : keys) {
        Fields fields(key);
        const auto frame = fields.required("at").get<float>();
        // The exchange stores this frame and returns the one before: after 10, a key at 5 throws,
        // but a second one at 10 passes. Starting from 0 refuses negative frames too. The binary
        // searches in Armature rely on this order.
        if (std::exchange(earlier, frame) > frame) throw std::runtime_error("keys are out of order");
        readPose(fields, frame, track);
    }
    return track;
}

ArmatureData::Movement readMovement(const Json& description, const ArmatureData& armature) {
    Fields fields(description);
    ArmatureData::Movement movement{fields.required("name").get<std::string>(),
                                    fields.required("frames").get<float>(), fields.get("loop", false)};
    // Armature::advance takes a remainder by this length, so it must not be zero.
    if (movement.frames < 1) throw std::runtime_error("a movement needs a frame");
    // Bones that the file does not mention keep an empty track and so stay in their rest pose.
    movement.tracks.resize(armature.bones.size());
    for (const auto& [bone, keys] : fields.get("tracks", Json::object_t())) {
        movement.tracks[indexOfBone(armature, bone)] = readTrack(keys);
    }
    for (const auto& [name, frame] : fields.get("events", Json::object_t()))
        movement.events.push_back({frame.get<float>(), name});
    // The object's order need not be that of the frames, on which Armature's event index depends.
    // Events on the same frame keep their order.
    std::ranges::stable_sort(movement.events, {}, &ArmatureData::FrameEvent::frame);
    fields.rejectUnread();
    return movement;
}

void addArmature(const Json& file) {
    Fields fields(file);
    ArmatureData armature;
    const auto name = fields.required("name").get<std::string>();
    armature.framesPerSecond = fields.get("fps", armature.framesPerSecond);
    for (const Json& bone : fields.list("bones")) armature.bones.push_back(readBone(bone, armature));
    for (const Json& movement : fields.list("movements"))
        armature.movements.push_back(readMovement(movement, armature));
    fields.rejectUnread();
    // Reached only when the whole description was read. It replaces an armature of the same name,
    // while nodes made from the old data keep that.
    library().byName[name] = std::make_shared<const ArmatureData>(std::move(armature));
}

}  // namespace

bool addArmatureFiles(const std::string& prefix, int pages) {
    // Only the prefix counts here, not the number of pages.
    if (library().addedFiles.contains(prefix)) return true;
    bool whole = true;
    for (int page = 0; page < pages; ++page) {
        const std::string name = prefix + std::to_string(page);
        // The call stands left of `whole`, so that the remaining pages are still loaded after one
        // has failed.
        whole = addSpriteSheet(name + ".png", name + ".plist") && whole;
    }
    const std::string description = prefix + ".ExportJson";
    try {
        addArmature(json::readFile(description));
    } catch (const std::exception& error) {
        files::reportMissing(description, error.what());
        return false;
    }
    // With a page missing, the armature can be used, but the prefix is not noted, so the next call
    // tries everything again.
    if (whole) library().addedFiles.insert(prefix);
    return whole;
}

std::shared_ptr<const ArmatureData> findArmatureData(const std::string& name) {
    const auto found = library().byName.find(name);
    return found == library().byName.end() ? nullptr : found->second;
}

void purgeArmatureData() {
    // This drops the library's own references; an Armature holds another to its data.
    library() = {};
}

}  // namespace engine
