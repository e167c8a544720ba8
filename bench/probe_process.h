// What the probes under bench/ do with the program they start and time: read
// its resident memory, stop it, and give up with a message.
#pragma once

#include <sys/wait.h>
#include <errno.h>  // program_invocation_short_name
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

// VmRSS of the process in KiB, or -1 once it is gone.
inline long vm_rss_kb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Asks the process to end, waits up to 2 s, then kills it; reaps it either way.
inline void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Says what went wrong, stops the process and returns main's exit code.
inline int give_up(pid_t pid, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    stop(pid);
    return 1;
}
