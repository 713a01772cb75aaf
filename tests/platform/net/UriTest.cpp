/*
 * Pins down how address texts are split, normalised, resolved against a base and turned into local
 * paths, and which of them the address policy lets through. Most tests are tables of inputs with
 * the expected outcome, and print the failing row's text. Parse results are tested for success
 * before Value is used, except where a known good literal is parsed inline. The policy test builds
 * on the same notions of scheme, loopback host and local file as the address tests.
 */
#include "platform/net/Uri.h"

#include <gtest/gtest.h>

#include "platform/net/AddressPolicy.h"

namespace {

TEST(UriTest, ParsesTheParts) {
    // Scheme and host ignore case and come back in lower case, while the path keeps its capitals
    // because servers may tell them apart.
    auto parsed = Net::Uri::Parse("HTTPS://Cdn.Example.com:8443/Brimlow/Live/PatchInfo.json?1700000000");
    ASSERT_TRUE(parsed) << parsed.Message();
    const Net::Uri& uri = parsed.Value();
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.Host(), "cdn.example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/Brimlow/Live/PatchInfo.json");
    EXPECT_EQ(uri.Query(), "1700000000");
    EXPECT_EQ(uri.ToString(), "https://cdn.example.com:8443/Brimlow/Live/PatchInfo.json?1700000000");

    auto v6 = Net::Uri::Parse("http://[::1]:80/x");
    ASSERT_TRUE(v6);
    // Host drops the brackets of an IPv6 literal and ToString puts them back, otherwise the port
    // could not be told from the address.
    EXPECT_EQ(v6.Value().Host(), "::1");
    EXPECT_EQ(v6.Value().ToString(), "http://[::1]:80/x");

    auto file = Net::Uri::Parse("file:///srv/content/a.bundle");
    ASSERT_TRUE(file);
    EXPECT_EQ(file.Value().Host(), "");
    EXPECT_EQ(file.Value().Path(), "/srv/content/a.bundle");
}

TEST(UriTest, RefusesTextsThatAreNoAbsoluteAddress) {
    for (const char* text : {"", "PatchInfo.json", "/abs/path", "1http://x/", "http:/x", "http://",
                             "http://host:99999/", "http://host:port/", "http://[::1/", "http://a b/",
                             "http://host/a#frag", "http://host/a\\b", "mailto:someone@example.com"}) {
        auto uri = Net::Uri::Parse(text);
        EXPECT_FALSE(uri) << text;
        EXPECT_FALSE(uri.Message().empty()) << text;
    }
}

// The base's last slash decides the outcome: "table.bundle" lands inside ".../12/", but replaces
// the last segment of ".../12". "../c" against "/a/b/" climbs one level to "/a/c", and the base's
// own query is dropped.
TEST(UriTest, ResolvesReferencesTheStandardWay) {
    struct Case {
        const char* base;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"https://h/Brimlow/Live/AOS_GPS/12/", "table.bundle",
         "https://h/Brimlow/Live/AOS_GPS/12/table.bundle"},
        {"https://h/Brimlow/Live/AOS_GPS/12", "table.bundle", "https://h/Brimlow/Live/AOS_GPS/table.bundle"},
        {"https://h/a/b/", "dir/c.bundle", "https://h/a/b/dir/c.bundle"},
        {"https://h/a/b/", "../c", "https://h/a/c"},
        {"https://h/a/b/", "./c", "https://h/a/b/c"},
        {"https://h/a/b/", "/root.json", "https://h/root.json"},
        {"https://h/a/b/?old", "c?x=1", "https://h/a/b/c?x=1"},
        {"https://h/a/b/", "https://other/x", "https://other/x"},
        {"file:///srv/tree/12/", "table.bundle", "file:///srv/tree/12/table.bundle"},
    };
    for (const auto& c : cases) {
        auto base = Net::Uri::Parse(c.base);
        ASSERT_TRUE(base) << c.base;
        auto resolved = base.Value().Resolve(c.reference);
        ASSERT_TRUE(resolved) << c.reference << ": " << resolved.Message();
        EXPECT_EQ(resolved.Value().ToString(), c.expected) << c.base << " + " << c.reference;
    }
}

TEST(UriTest, LocalPathsRoundTripThroughFileAddresses) {
    // The folder name holds a space and a literal percent sign. The percent must itself be escaped
    // as %25, or reading the address back would take it for the start of an escape.
    std::filesystem::path path = "/tmp/Brimlow content/100% done/a.bundle";
    Net::Uri uri = Net::Uri::FromLocalPath(path);
    EXPECT_EQ(uri.ToString(), "file:///tmp/Brimlow%20content/100%25%20done/a.bundle");
    auto again = Net::Uri::Parse(uri.ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value().LocalPath(), path);
    // No path is returned for a cut-off escape, for an escaped NUL, which would end the path early
    // in system calls, or for a scheme other than file.
    EXPECT_FALSE(Net::Uri::Parse("file:///a%2").Value().LocalPath());
    EXPECT_FALSE(Net::Uri::Parse("file:///a%00b").Value().LocalPath());
    EXPECT_FALSE(Net::Uri::Parse("https://h/a").Value().LocalPath());
}

// The whole 127.x.x.x range counts, but only as four numbers up to 255. A mere prefix test would
// wrongly accept "127.0.0.1.example.com", which is an ordinary name that can point anywhere.
TEST(UriTest, KnowsLoopbackHosts) {
    struct Case {
        const char* address;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1/", true},
        {"http://127.1.2.3:8080/", true},
        {"http://localhost/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]/", true},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.256/", false},
        {"http://example.com/", false},
        {"http://[::2]/", false},
    };
    for (const auto& c : cases) {
        auto uri = Net::Uri::Parse(c.address);
        ASSERT_TRUE(uri) << c.address;
        EXPECT_EQ(uri.Value().IsLoopback(), c.loopback) << c.address;
    }
}

// Plain http passes for loopback hosts alone, and file addresses need an empty host or localhost,
// since another host names a network share. Parent steps are refused both as ".." and as "%2e%2e",
// so the check has to see through escapes. Text that does not parse is refused as well.
TEST(AddressPolicyTest, AllowsHttpsAnywhereHttpOnLoopbackAndLocalFiles) {
    struct Case {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://cdn.example.com/Brimlow/PatchInfo.json", true},
        {"https://127.0.0.1:8443/x", true},
        {"http://127.0.0.1:8080/Brimlow/x", true},
        {"http://localhost/x", true},
        {"http://[::1]/x", true},
        {"http://cdn.example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"file:///srv/content/x.bundle", true},
        {"file://localhost/srv/content/x.bundle", true},
        {"file://server/share/x.bundle", false},
        {"file:///srv/content/../../etc/passwd", false},
        {"file:///srv/%2e%2e/etc/passwd", false},
        {"ftp://cdn.example.com/x", false},
        {"jar:file:///app.apk!/x", false},
        {"gopher://cdn.example.com/x", false},
        {"not an address", false},
    };
    for (const auto& c : cases) {
        Base::Status status = Net::AddressPolicy::Check(std::string_view(c.address));
        EXPECT_EQ(status.IsOk(), c.allowed) << c.address << ": " << status.Message();
    }
}

}  // namespace
