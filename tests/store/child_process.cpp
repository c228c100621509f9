#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace kestrune {

Pipe::Pipe() {
    EXPECT_EQ(::pipe(ends_), 0);
    for (int end : ends_) ::fcntl(end, F_SETFD, FD_CLOEXEC);
}

Pipe::~Pipe() {
    for (int end : ends_) {
        if (end >= 0) ::close(end);
    }
}

void Pipe::CloseWriteEnd() {
    ::close(ends_[1]);
    ends_[1] = -1;
}

void Pipe::Send() const {
    const char byte = 'x';
    EXPECT_EQ(::write(ends_[1], &byte, 1), 1);
}

bool Pipe::Receive() const {
    char byte = 0;
    return ::read(ends_[0], &byte, 1) == 1;
}

pid_t RunInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // Stop here: the test would go on to kill(-1, ...), which reaches every
    // process of the user.
    if (pid < 0) std::abort();
    if (pid != 0) return pid;
    int code = 1;
    try {
        code = body();
    } catch (...) {
    }
    ::_exit(code);
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const ProgramSetup& setup) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> settings = setup.environment;
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) envp.push_back(*inherited);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so the child keeps it.
    if (setup.stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, setup.stdinFd, STDIN_FILENO);
    if (setup.stdoutFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, setup.stdoutFd, STDOUT_FILENO);
    }
    if (setup.stderrFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, setup.stderrFd, STDERR_FILENO);
    }
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) {
    QTemporaryFile errors;
    EXPECT_TRUE(errors.open());
    ProgramSetup setup;
    setup.environment = environment;
    setup.stderrFd = errors.handle();
    ProgramOutcome outcome{Ending(StartProgram(program, arguments, setup)), {}};
    QFile printed(errors.fileName());
    if (printed.open(QIODevice::ReadOnly)) outcome.errors = printed.readAll();
    return outcome;
}

pid_t StartRecorder(const std::vector<std::string>& arguments, int stdinFd) {
    ProgramSetup setup;
    setup.stdinFd = stdinFd;
    return StartProgram(RECORD_SCORE_HELPER, arguments, setup);
}

std::string Ending(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "not a child";
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return KilledBy(WTERMSIG(status));
    return "still running";
}

std::string KilledBy(int signal) { return "signal " + std::to_string(signal); }

void DieAtFileSize(rlim_t bytes) {
    const rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &size);
}

}  // namespace kestrune
