#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// What a child process made by RunInChild came to.
struct TChildOutcome {
    enum class TEnd { Passed, Failed, Skipped, Signalled };
    TEnd End = TEnd::Failed;
    int Signal = 0;      // for Signalled
    std::string Message; // what the child reported: its failures, or why it skipped
};

// The user and group that nobody runs as: a user that owns nothing of root's.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// Runs body in a forked child, whose changes to the process (limits, signals, user) do not reach
// the test program. The body reports failures by returning their description; an empty text is
// success. With asNobody, a child that runs as root first becomes user and group 65534, so that
// the system's permission checks apply to it as to any user; a child that cannot is skipped.
inline TChildOutcome RunInChild(const std::function<std::string()>& body, bool asNobody = false) {
    constexpr int kSkipped = 77;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {TChildOutcome::TEnd::Failed, 0, std::string("pipe: ") + std::strerror(errno)};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        return {TChildOutcome::TEnd::Failed, 0, std::string("fork: ") + std::strerror(errno)};
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        std::string message;
        int status = 0;
        if (asNobody && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobodyGroup) != 0 || setuid(kNobodyUser) != 0)) {
            message = std::string("cannot become user 65534: ") + std::strerror(errno);
            status = kSkipped;
        } else {
            try {
                message = body();
            } catch (const std::exception& failure) {
                message = std::string("exception: ") + failure.what();
            }
            status = message.empty() ? 0 : 1;
        }
        for (std::size_t done = 0; done < message.size();) {
            const ssize_t n = write(pipeEnds[1], message.data() + done, message.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // Straight out: no handlers of the test program run twice.
        _exit(status);
    }
    close(pipeEnds[1]);
    TChildOutcome outcome;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        outcome.Message.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        outcome.End = TChildOutcome::TEnd::Signalled;
        outcome.Signal = WTERMSIG(status);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        outcome.End = TChildOutcome::TEnd::Passed;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) {
        outcome.End = TChildOutcome::TEnd::Skipped;
    }
    return outcome;
}

// Collects the failures of checks made in a child process, where the test framework's own
// assertions would not reach the report.
class TChildChecks {
public:
    template <typename A, typename B>
    void Equal(const A& actual, const B& expected, const std::string& what) {
        if (!(actual == expected)) {
            failures_ += what + ": not as expected\n";
        }
    }
    void EqualText(const std::string& actual, const std::string& expected,
                   const std::string& what) {
        if (actual != expected) {
            failures_ += what + ": \"" + actual + "\", expected \"" + expected + "\"\n";
        }
    }
    void True(bool condition, const std::string& what) {
        if (!condition) {
            failures_ += what + "\n";
        }
    }
    std::string Failures() const { return failures_; }

private:
    std::string failures_;
};
