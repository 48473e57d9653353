#pragma once

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

/// A skeletal animation: bones that carry pictures, and movements that pose them frame by frame.
/// It has no size: its art lies around its position. One whose data is missing is empty, not null.
class Armature : public Node {
public:
    using Callback = std::function<void(const std::string& name)>;

    /// The name is the one in a file given to `addArmatureFiles`.
    explicit Armature(const std::string& name);
    ~Armature() override;

    /// Starts a movement from its first frame. One that does not exist is ignored.
    void play(std::size_t index);
    void play(std::string_view name);
    /// Goes on from that frame of the movement being played; the events in between are skipped.
    void gotoFrame(float frame);
    float getCurrentFrame() const { return static_cast<float>(m_frame); }

    /// Null when there is none of that name. What is added to a bone moves with it.
    Node* getBone(std::string_view name) const;

    /// Is given the name of each frame event that the movement reaches.
    void setFrameEventCallback(Callback callback) { m_onFrameEvent = std::move(callback); }
    /// Is given the movement's name each time it gets to its end.
    void setMovementEndCallback(Callback callback) { m_onMovementEnd = std::move(callback); }

private:
    class Bone;

    void advance(float seconds);
    void pose();

    std::shared_ptr<const ArmatureData> m_data;
    std::vector<RefPtr<Bone>> m_bones;
    const ArmatureData::Movement* m_movement = nullptr;
    double m_frame = 0;
    std::size_t m_nextEvent = 0;
    Callback m_onFrameEvent;
    Callback m_onMovementEnd;
};

}  // namespace engine
