// The floor of a batch conversion: per input, one read of the file, then the bytes of one
// converted label written to a nameless file in the output folder, given the mode a new file
// gets (over an old file: the old file's mode, and as root its owner), flushed to disk with
// fdatasync and linked into place under its name (over an old file: linked beside it, then
// renamed); once all are written, the folder synced, which puts the new names on disk. The
// least any converter that keeps its promise can do, and the way the program's own safe
// replace does it. Built twice: bare, and as a Qt Core program (KV_FLOOR_IN_QT_CORE), the
// fixed cost every command of the tool has, as the other floors of the tool's commands are.
//   bench_convert_floor CONVERTED.KVT OUTDIR INPUT...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>
#ifdef KV_FLOOR_IN_QT_CORE
#include <QCoreApplication>
#endif

namespace {

bool ReadAll(const char* path, std::vector<char>& bytes)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.clear();
    char buffer[65536];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    close(fd);
    return got == 0;
}

std::string OutputName(const char* input)
{
    std::string name = input;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".KVT";
}

bool Replace(const std::string& folder, const std::string& target, const std::vector<char>& bytes, mode_t newMode)
{
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        return false;
    fchmod(fd, replacing ? old.st_mode & 07777 : newMode);
    if (replacing && geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0) {
        // As the program: the owner stays where it can.
    }
    if (fdatasync(fd) != 0)
        return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    bool placed = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (!placed && errno == EEXIST) {
        const std::string hidden = target + ".new";
        placed = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0 &&
                 rename(hidden.c_str(), target.c_str()) == 0;
    }
    return close(fd) == 0 && placed;
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef KV_FLOOR_IN_QT_CORE
    QCoreApplication application(argc, argv);
#endif
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_convert_floor CONVERTED.KVT OUTDIR INPUT...\n");
        return 2;
    }
    std::vector<char> converted, input;
    if (!ReadAll(argv[1], converted))
        return 1;
    const std::string folder = argv[2];
    const mode_t mask = umask(0);
    umask(mask);
    for (int i = 3; i < argc; ++i) {
        if (!ReadAll(argv[i], input))
            return 1;
        const std::string target = folder + "/" + OutputName(argv[i]);
        if (!Replace(folder, target, converted, 0666 & ~mask)) {
            std::perror(target.c_str());
            return 1;
        }
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 && fsync(fd) == 0 && close(fd) == 0 ? 0 : 1;
}
