// An https server on loopback whose certificate nobody vouches for: the request must refuse it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/net/WebRequest.h"
#include "tests/support/EngineTest.h"

namespace {

/// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    // This function owns key and certificate and frees both at the end. The OpenSSL free functions
    // accept null, so a failed creation can take the same way out.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for 3600 seconds, so expiry is not what gets the certificate refused.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as the issuer as well makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above. The result is the
        // signature's size, or 0 on failure.
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        std::FILE* c = std::fopen(certFile.c_str(), "wb");
        std::FILE* k = std::fopen(keyFile.c_str(), "wb");
        // Both files must be open before either write is tried. Whatever fails, each opened file
        // is closed below.
        ok = c && k && PEM_write_X509(c, cert) == 1 &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (c)
            std::fclose(c);
        if (k)
            std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

class TlsTest : public TestSupport::EngineTest {};

TEST_F(TlsTest, UntrustedCertificateIsANetworkError) {
    auto certFile = dataDir / "cert.pem";
    auto keyFile = dataDir / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(certFile, keyFile));
    httplib::SSLServer server(certFile.c_str(), keyFile.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/PatchInfo.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    // Binding before the thread starts makes the port known for the URL and lets a failure end the
    // test with no thread running.
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    auto request = Net::WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/PatchInfo.json");
    request->Send();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each Tick lets the engine advance the request. The ten seconds keep a request that hangs
    // from blocking the test run.
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stop and join come before the next ASSERT, which returns on failure. Destroying a thread
    // that is still joinable would terminate the process.
    server.stop();
    serving.join();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), Net::RequestError::Network) << request->ErrorText();
    // The text must mention the certificate, so that a plain connection failure can't pass for the
    // expected refusal.
    EXPECT_NE(request->ErrorText().find("certificate"), std::string::npos) << request->ErrorText();
    EXPECT_TRUE(request->Body().empty());
}

}  // namespace
