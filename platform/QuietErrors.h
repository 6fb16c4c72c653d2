#pragma once
// While one of these is alive, what a library writes to the process's error stream goes
// nowhere: for libraries that tell their parse errors there, where the program reports them
// itself. Single-threaded use only, as everything of the program.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_ = -1;
};
