/*
 * Plays keyframed movements on a tree of bone nodes. The constructor makes a node for each bone of
 * the shared data and puts it in its rest pose. Starting a movement leads to gotoFrame, which sets
 * the frame, poses the bones and schedules advance; advance then moves the frame by the elapsed
 * time, poses again, and calls the frame-event callback before the end callback. Bone nodes, bone
 * data and a movement's tracks share one index, by which pose matches them.
 */
#include "engine/animation/Armature.h"

#include <cmath>

#include "engine/graphics/Painter.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Before its first key and after its last, a channel holds that key's value.
float valueAt(const std::vector<ArmatureData::Key>& keys, float frame) {
    // Needs at least one key. The next key lies after the frame and the last one does not, so the
    // division below is never by zero, even with two keys on one frame. With keys at 0 and 10,
    // frame 5 passes (5 - 0) / (10 - 0) = 0.5 to the ease.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &ArmatureData::Key::frame);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return interpolate(last->value, next->value,
                       eased(next->ease, (frame - last->frame) / (next->frame - last->frame)));
}

// Calls a copy, so that the callback may replace itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void notify(Armature::Callback callback, const std::string& name) {
    if (callback) callback(name);
}

}  // namespace

// A point that carries a picture: it has no size, so that its children are placed from its pivot.
class Armature::Bone : public Node {
public:
    explicit Bone(const ArmatureData::Bone& data) : m_pivot(data.pivot) { setName(data.name); }

    void pose(const ArmatureData::Track& track, const ArmatureData::Track& rest, float frame) {
        using enum ArmatureData::Channel;
        // A channel without keys in the track takes those of the rest pose, and without these the
        // plain value, so nothing lingers from an earlier movement.
        const auto value = [&](ArmatureData::Channel channel, float plain) {
            const auto& keys =
                track.channels[channel].empty() ? rest.channels[channel] : track.channels[channel];
            return keys.empty() ? plain : valueAt(keys, frame);
        };
        setPosition({value(X, 0), value(Y, 0)});
        setScale(value(ScaleX, 1), value(ScaleY, 1));
        setRotation(value(Rotation, 0));
        // Back and elastic eases overshoot their end values; unclamped, 260 would wrap round to 4.
        setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value(Opacity, 255), 0.0f, 255.0f))));

        // Pictures switch without blending: the latest one at or before the frame shows.
        const auto next =
            std::ranges::upper_bound(track.pictures, frame, {}, &ArmatureData::PictureKey::frame);
        if (next != track.pictures.begin()) {
            m_picture = (next - 1)->picture;
        } else {
            m_picture = rest.pictures.empty() ? Picture() : rest.pictures.front().picture;
        }
    }

private:
    void draw(Painter& painter) const override {
        const Size size = m_picture.size();
        // The pivot is a fraction of the size: 0.5, 0.5 in a picture of 40 by 20 shifts it by -20,
        // -10.
        painter.draw(m_picture, Rect::of(size, {-m_pivot.x * size.width, -m_pivot.y * size.height}));
    }

    Point m_pivot;
    Picture m_picture;
};

Armature::Armature(const std::string& name) : m_data(findArmatureData(name)) {
    setName(name);
    if (!m_data) {
        files::reportMissing(name, "no such armature has been added");
        // Empty data spares the other methods a null test; without movements, play does nothing.
        m_data = std::make_shared<const ArmatureData>();
    }
    for (const ArmatureData::Bone& data : m_data->bones) {
        const RefPtr<Bone> bone = makeRef<Bone>(data);
        // The empty track makes the bone fall back on its rest pose. A parent precedes its
        // children in the data, so its node is already in m_bones.
        bone->pose({}, data.rest, 0);
        (data.parent < 0 ? static_cast<Node*>(this) : m_bones[data.parent].get())
            ->addChild(bone, data.zOrder);
        m_bones.push_back(bone);
    }
}

Armature::~Armature() = default;

void Armature::play(std::size_t index) {
    if (index >= m_data->movements.size()) return;
    m_movement = &m_data->movements[index];
    gotoFrame(0);
}

void Armature::play(std::string_view name) {
    // For an unknown name the distance equals the number of movements, which the other overload
    // ignores.
    play(std::ranges::find(m_data->movements, name, &ArmatureData::Movement::name) -
         m_data->movements.begin());
}

void Armature::gotoFrame(float frame) {
    if (!m_movement) return;
    frame = std::clamp(frame, 0.0f, m_movement->frames);
    m_frame = frame;
    const auto& events = m_movement->events;
    // An event exactly on the frame is still to come: with events at 5, 10 and 12, going to 10
    // gives index 1.
    m_nextEvent =
        std::ranges::lower_bound(events, frame, {}, &ArmatureData::FrameEvent::frame) - events.begin();
    pose();
    // Needed here because advance unschedules itself once a movement that does not loop has ended.
    schedule(&Armature::advance);
}

Node* Armature::getBone(std::string_view name) const {
    const auto bone =
        std::ranges::find_if(m_bones, [&](const Node* node) { return node->getName() == name; });
    return bone == m_bones.end() ? nullptr : bone->get();
}

void Armature::advance(float seconds) {
    const ArmatureData::Movement& movement = *m_movement;
    const double reached = m_frame + seconds * m_data->framesPerSecond;
    // The pose stops at the last frame, while `reached` keeps the surplus for the next round.
    const double now = m_frame = std::min<double>(reached, movement.frames);
    pose();

    // A callback may start another movement, or remove the armature.
    const auto stillPlaying = [&] { return isRunning() && m_movement == &movement && m_frame == now; };
    while (stillPlaying() && m_nextEvent < movement.events.size() &&
           hasReached(now, movement.events[m_nextEvent].frame)) {
        // The index rises before the callback runs, so that a gotoFrame in there has the last
        // word.
        notify(m_onFrameEvent, movement.events[m_nextEvent++].name);
    }
    if (!stillPlaying() || !hasReached(reached, movement.frames)) return;

    if (movement.loops) {
        // Of 30 frames, a step to 31.5 goes on at 1.5, and events before that are called at the
        // next step. However many rounds a step spans, the end is reported once.
        m_frame = std::fmod(std::max(0.0, reached - movement.frames), movement.frames);
        m_nextEvent = 0;
        pose();
    } else {
        unschedule(&Armature::advance);
    }
    notify(m_onMovementEnd, movement.name);
}

void Armature::pose() {
    // A hair further on, so that rounding does not show a picture a frame late.
    const float frame = getCurrentFrame() + 1e-4f;
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        m_bones[i]->pose(m_movement->tracks[i], m_data->bones[i].rest, frame);
}

}  // namespace engine
