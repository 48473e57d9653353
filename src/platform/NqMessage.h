#pragma once

#include <jni.h>

#include <string>
#include <utility>

// The messages to the chat app's game centre, each built as the Java object that the platform SDK takes.
// `getJavaObject` gives a new local reference in the calling thread's frame, or null when Java could not
// make or fill it.

/// The body of a message.
class NqMessageTypeInfo {
public:
    explicit NqMessageTypeInfo(std::string text = {}) : m_text(std::move(text)) {}
    virtual ~NqMessageTypeInfo() = default;
    virtual jobject getJavaObject() = 0;

protected:
    std::string m_text;
};

/// A message of text alone, which the message's own description carries.
class TypeInfoText : public NqMessageTypeInfo {
public:
    jobject getJavaObject() override;
};

class TypeInfoLink : public NqMessageTypeInfo {
public:
    TypeInfoLink(std::string iconUrl, std::string url)
        : m_iconUrl(std::move(iconUrl)), m_url(std::move(url)) {}
    jobject getJavaObject() override;

private:
    std::string m_iconUrl;
    std::string m_url;
};

class TypeInfoImage : public NqMessageTypeInfo {
public:
    TypeInfoImage(std::string picUrl, int height, int width)
        : m_picUrl(std::move(picUrl)), m_height(height), m_width(width) {}
    jobject getJavaObject() override;

protected:
    std::string m_picUrl;
    int m_height;
    int m_width;
};

/// A video, with a picture until it plays.
class TypeInfoVideo : public TypeInfoImage {
public:
    TypeInfoVideo(std::string picUrl, int height, int width, std::string mediaUrl)
        : TypeInfoImage(std::move(picUrl), height, width), m_mediaUrl(std::move(mediaUrl)) {}
    jobject getJavaObject() override;

private:
    std::string m_mediaUrl;
};

/// The button under a message; its text is the button's name.
class NqMessageButton {
public:
    explicit NqMessageButton(std::string name) : m_text(std::move(name)) {}
    virtual ~NqMessageButton() = default;
    virtual jobject getJavaObject() = 0;

protected:
    std::string m_text;
};

/// Opens the game, which is handed the message ext.
class ButtonApp : public NqMessageButton {
public:
    ButtonApp(std::string name, std::string messageExt)
        : NqMessageButton(std::move(name)), m_messageExt(std::move(messageExt)) {}
    jobject getJavaObject() override;

private:
    std::string m_messageExt;
};

class ButtonWebview : public NqMessageButton {
public:
    ButtonWebview(std::string name, std::string url)
        : NqMessageButton(std::move(name)), m_url(std::move(url)) {}
    jobject getJavaObject() override;

private:
    std::string m_url;
};

/// Opens the game centre's rank list, whose own button leads into the game.
class ButtonRankView : public NqMessageButton {
public:
    ButtonRankView(std::string name, std::string title, std::string rankViewButtonName,
                   std::string messageExt)
        : NqMessageButton(std::move(name)),
          m_title(std::move(title)),
          m_rankViewButtonName(std::move(rankViewButtonName)),
          m_messageExt(std::move(messageExt)) {}
    jobject getJavaObject() override;

private:
    std::string m_title;
    std::string m_rankViewButtonName;
    std::string m_messageExt;
};
