#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/ImageView.h"

/// The computer players have user ids up to this one; their head URL names one of the app's pictures.
inline constexpr uint32_t kLastComputerUin = 9;

/// A player's head in a layout. Whatever it shows is round, and has the size that the layout gave the image.
class HeadPicture {
public:
    /// With null it shows nothing.
    explicit HeadPicture(engine::ImageView* image = nullptr);

    void showDefault();
    /// One of the app's own pictures, as computer players have. The name may come from the server, so any
    /// that is not a resource gives the default head.
    void showResource(const std::string& name);
    /// A downloaded picture; the default head for null, and for a file that holds none.
    void showFile(const char* path);

private:
    void show(const engine::Picture& picture);

    engine::ImageView* m_image;
};
