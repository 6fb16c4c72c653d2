// Times commands against each other: each round runs every command once, in turn, so that
// drift of the machine falls on all of them alike. Prints, per command, the median wall time,
// the median peak resident memory of its process, the count of failed runs, then the least wall
// time and the least peak memory: the median says what a user waits, the least what the work
// costs when nothing else gets in its way.
//   bench_runs ROUNDS NAME 'COMMAND ARG...' [NAME 'COMMAND ARG...' ...]
// A command line is split at spaces; no quoting. Output goes to /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::string Name;
    std::vector<std::string> Words;
    std::vector<double> Millis;
    std::vector<long> PeakKb;
    int Failures = 0;
};

bool RunOnce(Command& command)
{
    std::vector<char*> argv;
    for (std::string& word : command.Words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto end = std::chrono::steady_clock::now();
    command.Millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    command.PeakKb.push_back(usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

template <typename T> T Least(const std::vector<T>& values)
{
    return values.empty() ? T() : *std::min_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: bench_runs ROUNDS NAME 'COMMAND ARG...' [NAME 'COMMAND ...']...\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    std::vector<Command> commands;
    for (int i = 2; i + 1 < argc; i += 2) {
        Command command;
        command.Name = argv[i];
        std::istringstream words(argv[i + 1]);
        for (std::string word; words >> word;)
            command.Words.push_back(word);
        commands.push_back(command);
    }
    // One round first that is not counted: caches of files and fonts warm for everyone.
    for (Command& command : commands) {
        RunOnce(command);
        command.Millis.clear();
        command.PeakKb.clear();
    }
    for (int round = 0; round < rounds; ++round)
        for (Command& command : commands)
            if (!RunOnce(command))
                ++command.Failures;
    for (const Command& command : commands)
        std::printf("%s %.2f %ld %d %.2f %ld\n", command.Name.c_str(), Median(command.Millis), Median(command.PeakKb),
                    command.Failures, Least(command.Millis), Least(command.PeakKb));
    return 0;
}
