/*
 * Starts the server binary with fork and exec, learns its port by polling its log file, and gives
 * tests a small blocking HTTP client to talk to that port. The constructor returns once the port
 * is known, the child has ended or 20 seconds have passed, so callers check that Port() is not 0
 * before sending anything. Running() and Kill() share the child's pid and exit code, and whichever
 * of them reaps the child records the code for later calls.
 */
#pragma once
// The built norvik-standin as a process of its own, for faults that need one (kills, descriptor and file
// limits), and a blocking loopback HTTP call to reach it. The process ends with the object.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace standintest {

struct HttpResult {
    int status = 0;   // 0: no reply
    std::string body;
};

// A connection to the loopback port, or -1.
inline int Connect(uint16_t port) {
    // SOCK_CLOEXEC keeps a server started later from inheriting this socket, which would hold the
    // connection open after the test closes it.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One request on a connection of its own ("Connection: close"); no reply within `timeout` gives status 0.
// `extraHeaders` are whole lines, each ending in "\r\n".
inline HttpResult HttpCall(uint16_t port, const std::string& method, const std::string& target, const std::string& body = {},
                           const std::string& contentType = "application/x-www-form-urlencoded",
                           std::chrono::milliseconds timeout = std::chrono::seconds(10), const std::string& extraHeaders = {}) {
    HttpResult result;
    const int fd = Connect(port);
    if (fd < 0) return result;
    // Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000. The limit
    // applies to each send or recv, not to the whole exchange.
    timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + contentType +
                          "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    // send may take only part of the request, so the loop goes on from there. MSG_NOSIGNAL turns a
    // closed peer into an error instead of a SIGPIPE that would end the test program. After a
    // failed send the reply is still read.
    for (size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string reply;
    char buf[8192];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) reply.append(buf, static_cast<size_t>(n));
    ::close(fd);
    // In "HTTP/1.1 200" the code fills positions 9 to 11, hence the minimum of 12 characters.
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12) return result;
    result.status = std::stoi(reply.substr(9, 3));
    const size_t head = reply.find("\r\n\r\n");
    if (head != std::string::npos) result.body = reply.substr(head + 4);
    return result;
}

class StandinProcess {
public:
    // The tests fill this by position, so the order of the fields matters.
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path logFile;
        std::vector<std::string> args;          // more command-line options
        std::optional<rlim_t> fileSizeLimit;    // RLIMIT_FSIZE of the process
        std::optional<rlim_t> descriptorLimit;  // RLIMIT_NOFILE of the process
    };

    explicit StandinProcess(Options options) : m_options(std::move(options)) {
        // Port 0 lets the system pick a free port, which is why it must be read from the log.
        std::vector<std::string> args = {NORVIK_STANDIN_BINARY, "--port", "0", "--data", m_options.dataFolder.string(), "--fast-password-hash"};
        args.insert(args.end(), m_options.args.begin(), m_options.args.end());
        // The pointers lead into the strings of args, so args must not change from here on. execv
        // needs the closing null.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::error_code ec;
        // A log left by an earlier run on the same path would otherwise yield that run's port.
        std::filesystem::remove(m_options.logFile, ec);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int log = ::open(m_options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(log, 1);
            ::dup2(log, 2);
            // Set in the child, so the limits bind the server and not the test program; they
            // survive execv.
            if (m_options.fileSizeLimit) {
                rlimit limit{*m_options.fileSizeLimit, *m_options.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (m_options.descriptorLimit) {
                rlimit limit{*m_options.descriptorLimit, *m_options.descriptorLimit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // The server names its port in its log once it listens.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until && m_port == 0 && Running()) {
            const std::string log = Log();
            // The searched text is 30 characters long, so the port's digits start at offset 30
            // from the match.
            if (const size_t at = log.find("listening on http://127.0.0.1:"); at != std::string::npos)
                m_port = static_cast<uint16_t>(std::atoi(log.c_str() + at + 30));
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~StandinProcess() { Kill(SIGKILL); }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    uint16_t Port() const { return m_port; }
    bool Running() {
        if (m_pid <= 0) return false;
        int status = 0;
        // WNOHANG returns 0 while the child still runs. Once it is reaped the pid may be reused,
        // so it is forgotten at once.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return false;
        }
        return true;
    }
    // Sends `signal` and waits for the end; the exit code (128 + signal when killed).
    int Kill(int signal) {
        if (m_pid > 0) {
            ::kill(m_pid, signal);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            // A server ended by SIGKILL (9) gives 137.
            m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            m_pid = -1;
        }
        return m_exit;
    }
    std::string Log() const {
        std::ifstream in(m_options.logFile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lines of the log holding `text`.
    size_t CountLogLines(const std::string& text) const {
        std::istringstream in(Log());
        size_t n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    Options m_options;
    pid_t m_pid = -1;
    int m_exit = -1;
    uint16_t m_port = 0;
};

} // namespace standintest
