#pragma once

#include <string>
#include <string_view>

/// The codes that stand for face pictures in a chat text. A face's id is its place here.
inline constexpr std::string_view FACE_TABLE[] = {
    "/wx",   "/pz",  "/se",   "/fd",    "/dy",    "/ll",   "/hx",   "/bz",   "/shui",   "/dk",  "/gg",
    "/fn",   "/tp",  "/cy",   "/jy",    "/ng",    "/kuk",  "/feid", "/zk",   "/tu",     "/tx",  "/ka",
    "/baiy", "/am",  "/jie",  "/kun",   "/jk",    "/lh",   "/hanx", "/db",   "/fendou", "/zhm", "/yiw",
    "/xu",   "/yun", "/zhem", "/shuai", "/kl",    "/qiao", "/zj",   "/shan", "/fad",    "/aiq", "/tiao",
    "/zhao", "/mm",  "/zhd",  "/dao",   "/qiang", "/ruo",  "/ws",   "/shl",  "/fw",     "/oh",
};

inline constexpr int kNoFace = -1;

/// The face whose code the text starts with, or kNoFace.
int getFaceID(std::string_view text);
/// The picture of the face that has exactly this code; empty when none has.
std::string getFaceImage(std::string_view code);
