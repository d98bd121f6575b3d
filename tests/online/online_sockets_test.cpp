// Games between separate processes over real sockets: the real server on an ephemeral loopback port and three
// apps (of the toy game, then of Daifugo), of which the master is killed half-way. The two that stay finish the
// same game.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// A child process whose standard output (and error, for the server) is read from a pipe.
class Child {
  public:
    Child(const std::string& program, std::vector<std::string> args, bool withErrors) {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            if (withErrors) dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        _out = fds[0];
        fcntl(_out, F_SETFL, O_NONBLOCK);
    }
    ~Child() {
        Kill();
        if (_out >= 0) close(_out);
    }
    void Kill() {
        if (_pid > 0 && !_ended) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            _ended = true;
        }
    }
    // Reads until the output holds the text, for at most the time.
    bool WaitFor(const std::string& text, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        while (Out.find(text) == std::string::npos) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return false;
            pollfd p{_out, POLLIN, 0};
            poll(&p, 1, 50);
            char buffer[4096];
            const ssize_t n = read(_out, buffer, sizeof buffer);
            if (n > 0) Out.append(buffer, size_t(n));
        }
        return true;
    }
    int Port() {
        if (!WaitFor("listening on 127.0.0.1:", 10)) return 0;
        return std::atoi(Out.c_str() + Out.find("127.0.0.1:") + 10);
    }
    std::string Out;

  private:
    pid_t _pid = -1;
    int _out = -1;
    bool _ended = false;
};

std::string After(const std::string& out, const std::string& marker) {
    const auto at = out.find(marker);
    return at == std::string::npos ? std::string() : out.substr(at);
}

// Three peers in a room, the master killed once the second round has begun; the other two must finish alike.
void PlayAndKillTheMaster(const std::vector<std::string>& game, const std::string& seats, double roundSeconds) {
    // A room of more seats than peers is started by its master once all three are in.
    std::vector<std::string> create = {"--create", seats};
    if (seats != "3") create.insert(create.end(), {"--start", "3"});
    Child server(TAVIRONE_ROOMS_SERVER_PATH, {"--listen", "127.0.0.1:0"}, true);
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.Out;
    const std::string url = "ws://127.0.0.1:" + std::to_string(port);
    auto args = [&](std::vector<std::string> a) {
        a.insert(a.end(), game.begin(), game.end());
        return a;
    };
    auto masterArgs = args({"--url", url, "--name", "Host", "--seed", "1"});
    masterArgs.insert(masterArgs.end(), create.begin(), create.end());
    Child master(TAVIRONE_ONLINE_PEER_PATH, masterArgs, false);
    ASSERT_TRUE(master.WaitFor("room", 30)) << master.Out;
    Child a(TAVIRONE_ONLINE_PEER_PATH, args({"--url", url, "--name", "Ann", "--seed", "2", "--join"}), false);
    ASSERT_TRUE(a.WaitFor("room", 30)) << a.Out;
    Child b(TAVIRONE_ONLINE_PEER_PATH, args({"--url", url, "--name", "Bo", "--seed", "3", "--join"}), false);
    ASSERT_TRUE(b.WaitFor("room", 30)) << b.Out;
    // A full room starts by itself, else the master starts it; half-way is the second round.
    ASSERT_TRUE(master.WaitFor("round 2", 3 * roundSeconds)) << master.Out;
    master.Kill();
    ASSERT_TRUE(a.WaitFor("points", 3 * roundSeconds)) << a.Out;
    ASSERT_TRUE(b.WaitFor("points", 3 * roundSeconds)) << b.Out;
    EXPECT_EQ(a.Out.find("lost"), std::string::npos);
    const std::string logA = After(a.Out, "log "), logB = After(b.Out, "log ");
    EXPECT_FALSE(logA.empty());
    EXPECT_EQ(logA, logB);
}

TEST(OnlineSockets, TheMasterKilledHalfWayLeavesTheOthersToFinishTheSameGame) {
    PlayAndKillTheMaster({}, "3", 30);
}

TEST(OnlineSockets, ADaifugoGameGoesOnWithoutItsKilledMaster) {
    PlayAndKillTheMaster({"--game", "daifugo"}, "4", 60);
}

}  // namespace
