#pragma once
// The host side of the app (ads, the more-games dialog, the policy page): static methods
// without arguments, named by class path and method name.
#include <memory>

class Host {
public:
    virtual ~Host() = default;
    // Calls the static method "()V" `method` of `classPath` if it exists; otherwise nothing.
    virtual void callStatic(const char* classPath, const char* method) = 0;
    // Whether this host shows ads; the notice for parents says so only where it is true.
    virtual bool showsAds() const { return false; }
};

// The host chosen at start-up (the desktop host unless a JVM host is installed).
Host& host();
void setHost(std::unique_ptr<Host> host);
