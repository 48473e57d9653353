#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/http/HttpClient.h"
#include "util/NetDataLoaderDelegate.h"

/// Gets pictures for the scene that has it as a member, from the cache or else over HTTP.
///
/// Destroying it drops its own requests and no others, so a scene that is gone is never called back. A
/// failed download calls nothing. One that brings no picture does, so the delegate checks the file.
class NetDataLoader : public engine::Ref {
public:
    /// A cached picture is reported before this returns, and is not fetched again.
    void load(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag);
    /// Reports the cached file at once, if there is one, and a fresh copy when it arrives.
    void reload(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag);

private:
    void download(const std::string& url, NetDataLoaderDelegate* delegate, unsigned int tag);

    std::vector<engine::HttpCall> m_calls;
};
