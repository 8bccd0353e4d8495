#pragma once
// A certificate authority made at test time (OpenSSL, EC P-256 keys), and the server certificates it
// signs, for loopback TLS tests. Nothing is read from or left on disk but the CA file, which goes with it.
//
//   TestCertificateAuthority ca;
//   TestServer server(ca.Issue({"127.0.0.1", "localhost"}));
//   client options: caFile = ca.CaFile()
#include "support/TestServer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& commonName = "norvik test authority");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::string& CaPem() const;
    // The CA certificate as a PEM file, for a client's CA file setting.
    const std::filesystem::path& CaFile() const;

    // A server certificate for `names` (IP addresses become IP entries, the rest DNS entries), valid from
    // `validFrom` to `validUntil` relative to now (negative: in the past).
    TestTlsIdentity Issue(const std::vector<std::string>& names, std::chrono::seconds validFrom = -std::chrono::hours(1),
                          std::chrono::seconds validUntil = std::chrono::hours(24)) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace testsupport
