#include "platform/QuietErrors.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

QuietErrors::QuietErrors()
{
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || nowhere < 0) {
        // Without a way back, the stream stays as it is: noise is better than losing it.
        if (nowhere >= 0)
            close(nowhere);
        if (saved_ >= 0)
            close(saved_);
        saved_ = -1;
        return;
    }
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietErrors::~QuietErrors()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}
