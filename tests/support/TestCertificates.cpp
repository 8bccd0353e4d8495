/*
 * Builds a chain of two certificates in memory with OpenSSL: a self-signed authority and the
 * server certificates it signs. MakeCertificate does both jobs, told apart by a null issuer, while
 * the constructor and Issue differ in the names, lifetimes and extensions they pass. Results are
 * turned into PEM text, the form that the TLS server loads and that a client's CA file holds. A
 * step that fails in Check ends in an exception.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>

#include <fstream>
#include <random>
#include <stdexcept>

namespace testsupport {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

void Check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

// X509_add_ext stores a copy, so the extension made here is still freed here. `value` uses
// OpenSSL's configuration syntax, where a leading "critical," sets the critical flag.
void AddExtension(X509* cert, X509V3_CTX& ctx, int nid, const std::string& value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "extension");
    Check(X509_add_ext(cert, ext, -1) == 1, "adding an extension");
    X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (self-signed when `issuer` is null).
CertPtr MakeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey,
                        std::chrono::seconds validFrom, std::chrono::seconds validUntil,
                        const std::vector<std::pair<int, std::string>>& extensions) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "certificate");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[8];
    Check(RAND_bytes(serial, sizeof(serial)) == 1, "serial");
    // BN_bin2bn takes the first byte as the most significant, so clearing its top bit (0xff
    // becomes 0x7f) lets the positive serial fit in eight bytes, with no zero byte in front.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof(serial), nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(validFrom.count()));
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(validUntil.count()));
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The subject must be filled in by now, because a self-signed certificate copies its own
    // subject as issuer.
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509_set_pubkey(cert.get(), key);
    X509V3_CTX ctx;
    // The key identifiers are worked out from the certificates in this context, "hash" from the
    // subject's public key, so that key must be set before the extensions are added.
    X509V3_set_ctx(&ctx, issuer ? issuer : cert.get(), cert.get(), nullptr, nullptr, 0);
    for (auto& [nid, value] : extensions) AddExtension(cert.get(), ctx, nid, value);
    // Signing comes last, since the signature covers the fields set above. X509_sign returns the
    // signature's length, hence the test for more than zero.
    Check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

// BIO_get_mem_data points into the BIO's own buffer, so the text is copied out before the BIO is
// freed.
std::string ToPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(size));
    BIO_free(bio);
    return out;
}

// No cipher and no passphrase are given, so the key is written unencrypted and loads without a
// prompt.
std::string ToPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(size));
    BIO_free(bio);
    return out;
}

} // namespace

struct TestCertificateAuthority::Impl {
    KeyPtr key;
    CertPtr cert;
    std::string pem;
    std::filesystem::path file;
};

TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName) : m_impl(std::make_unique<Impl>()) {
    m_impl->key = MakeKey();
    m_impl->cert = MakeCertificate(m_impl->key.get(), commonName, nullptr, m_impl->key.get(), -std::chrono::hours(1),
                                   std::chrono::hours(24 * 30),
                                   {{NID_basic_constraints, "critical,CA:TRUE"},
                                    {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                    {NID_subject_key_identifier, "hash"}});
    m_impl->pem = ToPem(m_impl->cert.get());
    // The random number keeps test programs that run at the same time from sharing, and deleting,
    // one file.
    m_impl->file = std::filesystem::temp_directory_path() / ("norvik-test-ca-" + std::to_string(std::random_device{}()) + ".pem");
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the constructor returns.
    std::ofstream(m_impl->file) << m_impl->pem;
}

TestCertificateAuthority::~TestCertificateAuthority() {
    // With an error code given, a file that is already gone raises no exception from the
    // destructor.
    std::error_code ec;
    std::filesystem::remove(m_impl->file, ec);
}

const std::string& TestCertificateAuthority::CaPem() const { return m_impl->pem; }
const std::filesystem::path& TestCertificateAuthority::CaFile() const { return m_impl->file; }

TestTlsIdentity TestCertificateAuthority::Issue(const std::vector<std::string>& names, std::chrono::seconds validFrom,
                                                std::chrono::seconds validUntil) const {
    std::string altNames;
    for (auto& n : names) {
        boost::system::error_code ec;
        boost::asio::ip::make_address(n, ec);
        if (!altNames.empty()) altNames += ",";
        altNames += (ec ? "DNS:" : "IP:") + n;
    }
    KeyPtr key = MakeKey();
    CertPtr cert = MakeCertificate(key.get(), names.empty() ? "server" : names.front(), m_impl->cert.get(), m_impl->key.get(),
                                   validFrom, validUntil,
                                   {{NID_basic_constraints, "critical,CA:FALSE"},
                                    {NID_key_usage, "critical,digitalSignature"},
                                    {NID_ext_key_usage, "serverAuth"},
                                    {NID_subject_key_identifier, "hash"},
                                    {NID_authority_key_identifier, "keyid:always"},
                                    {NID_subject_alt_name, altNames}});
    return TestTlsIdentity{ToPem(cert.get()), ToPem(key.get())};
}

} // namespace testsupport
