/*
 * Loads a head from the app's resources or from a file and masks it; an empty picture, from
 * whichever source, becomes the default head in show().
 */
#include "ui/HeadPicture.h"

#include "engine/io/Files.h"

using namespace engine;

HeadPicture::HeadPicture(ImageView* image) : m_image(image) {
    if (m_image) m_image->setSizeFollowsContent(false);
}

void HeadPicture::showDefault() {
    show({});
}

void HeadPicture::showResource(const std::string& name) {
    // A leading slash marks an absolute path, which would lead outside the resources.
    const bool isResource = !name.starts_with('/') && files::exists(name);
    show(isResource ? loadPicture(name) : Picture());
}

void HeadPicture::showFile(const char* path) {
    show(path && files::exists(path) ? loadPicture(path) : Picture());
}

void HeadPicture::show(const Picture& picture) {
    if (!m_image) return;
    const Picture head = picture ? picture : loadPicture("defaultHead.png");
    m_image->setPicture(head.masked(loadPicture("head_mask.png")));
}
