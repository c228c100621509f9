#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

// Other processes for the tests of several writers: children forked from the
// test, record_score_helper started as a program, and pipes to hear from them.
namespace kestrune {

// A one-way pipe for a handshake. Neither end passes to a program started with
// exec; a forked child shares both.
class Pipe {
public:
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    // Closing the last write end ends what the read end gives: the parent
    // closes its own after starting the children, so that a child that dies
    // unheard ends the wait instead of leaving it hanging.
    void CloseWriteEnd();
    // Sends one byte.
    void Send() const;
    // Waits for a byte: true when one came, false when every write end closed
    // first.
    bool Receive() const;

private:
    int ends_[2] = {-1, -1};
};

// Runs body in a forked child, which leaves with body's result as its exit
// code (1 if body throws) and never returns into the test.
pid_t RunInChild(const std::function<int()>& body);

// What a started program gets besides its arguments: settings added to the
// test's environment ("NAME=value"), and descriptors that become its standard
// input, output and error (-1: the test's own).
struct ProgramSetup {
    std::vector<std::string> environment;
    int stdinFd = -1;
    int stdoutFd = -1;
    int stderrFd = -1;
};

// Starts a program of the tests (a path the build gives) with these arguments.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const ProgramSetup& setup = {});

// How a program ended (as Ending says) and what it printed to standard error.
struct ProgramOutcome {
    std::string ending;
    QByteArray errors;
};

// Starts a program with these arguments and settings added to the environment
// ("NAME=value"), and waits for it.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {});

// Starts record_score_helper with these arguments; stdinFd, if not -1, becomes
// its standard input.
pid_t StartRecorder(const std::vector<std::string>& arguments, int stdinFd = -1);

// Waits for the child and says how it ended, for comparing in tests: "exit 0",
// "signal 9".
std::string Ending(pid_t pid);
std::string KilledBy(int signal);

// For a forked child: from now on the first write past this many bytes into any
// file kills the process by SIGXFSZ, as abruptly as SIGKILL, at a point of its
// work that depends on nothing but the limit. No core file is left.
void DieAtFileSize(rlim_t bytes);

}  // namespace kestrune
