#pragma once

/// Hears that a picture asked for by its URL now lies in the cache.
class NetDataLoaderDelegate {
public:
    virtual ~NetDataLoaderDelegate() = default;

    virtual void onNetDataLoader(const char* path, unsigned int tag) = 0;
};
