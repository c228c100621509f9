#pragma once

#include <sys/resource.h>

namespace kestrune {

// Lowers this process's file size limit while it lives, so that a write past
// the limit fails as on a full disk (root is bound by it too, unlike file modes).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

}  // namespace kestrune
