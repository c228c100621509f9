// Preloaded (LD_PRELOAD) into a program of the store tests, this makes its
// flock behave as on file systems the tests cannot mount:
//   KESTRUNE_SHIM_FLOCK=nfs         an exclusive lock on a descriptor open only
//                                   for reading fails with EBADF, as Linux
//                                   emulates flock with fcntl locks on NFS
//                                   (flock(2), NOTES);
//   KESTRUNE_SHIM_FLOCK=ENOLCK      every flock fails so: no lock service;
//   KESTRUNE_SHIM_FLOCK=EOPNOTSUPP  every flock fails so: no locks at all.
// KESTRUNE_SHIM_READ_ONLY=<path> refuses to open that path for writing
// (EACCES), as a file without write permission does for anyone but root.
// KESTRUNE_SHIM_EIO=<path> makes every read from that path fail with EIO, as
// on a failing disk.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool Setting(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return set != nullptr && std::strcmp(set, value) == 0;
}

bool RefusedForWriting(const char* path, int flags) {
    const char* readOnly = std::getenv("KESTRUNE_SHIM_READ_ONLY");
    return readOnly != nullptr && std::strcmp(path, readOnly) == 0 &&
           (flags & O_ACCMODE) != O_RDONLY;
}

// The descriptors opened on KESTRUNE_SHIM_EIO's path.
bool failingReads[1024];

}  // namespace

extern "C" {

int flock(int fd, int operation) {
    if (Setting("KESTRUNE_SHIM_FLOCK", "ENOLCK")) {
        errno = ENOLCK;
        return -1;
    }
    if (Setting("KESTRUNE_SHIM_FLOCK", "EOPNOTSUPP")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (Setting("KESTRUNE_SHIM_FLOCK", "nfs") && (operation & LOCK_EX) != 0 &&
        (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return Real<int (*)(int, int)>("flock")(fd, operation);
}

int open(const char* path, int flags, ...) {
    // The mode is there only when the file may be created.
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (RefusedForWriting(path, flags)) {
        errno = EACCES;
        return -1;
    }
    const int fd = Real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
    const char* failing = std::getenv("KESTRUNE_SHIM_EIO");
    if (fd >= 0 && fd < 1024)
        failingReads[fd] = failing != nullptr && std::strcmp(path, failing) == 0;
    return fd;
}

ssize_t read(int fd, void* buffer, size_t size) {
    if (fd >= 0 && fd < 1024 && failingReads[fd]) {
        errno = EIO;
        return -1;
    }
    return Real<ssize_t (*)(int, void*, size_t)>("read")(fd, buffer, size);
}

// One function under two names, as in the C library of 64-bit Linux.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

}  // extern "C"
