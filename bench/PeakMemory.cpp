/*
 * Measures an operation's peak memory by running this same executable again in a child process and
 * reading back the one number that child prints.
 */
#include "PeakMemory.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

bool RunPeakChild(int argc, char** argv, const std::function<void(const std::string&, const std::string&)>& operation)
{
    if (argc != 4 || std::strcmp(argv[1], "--peak") != 0)
        return false;
    operation(argv[2], argv[3]);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return true;
}

long MeasurePeakKiB(const std::string& operation, const std::string& file)
{
    // On Linux, /proc/<pid>/exe names this process's own executable, so the child is this same
    // binary and takes the RunPeakChild path.
    const std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' --peak " + operation + " '" + file + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return -1;
    long kib = -1;
    if (std::fscanf(child, "%ld", &kib) != 1)
        kib = -1;
    // The result is -1 if nothing could be parsed or the child did not exit with status 0.
    return pclose(child) == 0 ? kib : -1;
}
