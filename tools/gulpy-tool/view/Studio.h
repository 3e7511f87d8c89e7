#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace tool {

struct ViewOptions {
    std::string clip;
    float seconds = 0.05f;
    float yaw = 0;
    float pitch = 0;
    float fieldOfView = 30;
    float zoom = 1;
    float distance = 30;
    std::string background = "#2a9bcb";
    bool sea = false;
    bool scripts = false;
    bool captions = false;
};

/// One picture to take.
struct Shot {
    std::string name;
    std::optional<engine::Vector2> place;  // in the play plane; without one the camera frames the subject
    std::optional<float> clipPhase;        // 0 to 1
};

/// Sets a subject up before a camera, takes its picture at the screen's size, and clears it away again.
class Studio {
public:
    Studio(const ViewOptions& options, Shot shot);
    ~Studio();

    engine::Bitmap TakePicture();
    /// In the subject's meshes, seen or not.
    size_t TriangleCount() const;

private:
    void BuildSet();
    void SetUpCamera();
    void FrameSubject();
    void PoseClip();
    void AddCaption();
    bool IsScreen() const;

    const ViewOptions& m_options;
    Shot m_shot;
    engine::Handle<engine::GameObject> m_set;
    engine::Handle<engine::GameObject> m_subject;
    engine::Handle<engine::Camera> m_camera;
};

}  // namespace tool
