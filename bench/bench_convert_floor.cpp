// The floor of a batch conversion: per input, one read of the file, then the bytes of one
// converted label written to a new file beside the output, flushed to disk with fdatasync and
// renamed into place - the least any converter that keeps its promise can do.
//   bench_convert_floor CONVERTED.KVT OUTDIR INPUT...
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_convert_floor CONVERTED.KVT OUTDIR INPUT...\n");
        return 2;
    }
    std::vector<char> converted, input;
    if (!ReadAll(argv[1], converted))
        return 1;
    const std::string folder = argv[2];
    for (int i = 3; i < argc; ++i) {
        if (!ReadAll(argv[i], input))
            return 1;
        const std::string target = folder + "/" + OutputName(argv[i]);
        const std::string temporary = target + ".tmp";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || write(fd, converted.data(), converted.size()) != ssize_t(converted.size()) ||
            fdatasync(fd) != 0 || close(fd) != 0 || rename(temporary.c_str(), target.c_str()) != 0) {
            std::perror(target.c_str());
            return 1;
        }
    }
    return 0;
}
