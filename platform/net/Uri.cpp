/*
 * Splits an absolute address into scheme, user info, host, port, path and query, and puts it
 * together again. Parse checks the characters of the whole text first, then cuts it from left to
 * right. Resolve copies the current address and replaces its path or query, or hands an absolute
 * reference to Parse. FromLocalPath and LocalPath are counterparts that percent-encode and decode
 * the path of a file address. Path and query stay encoded in the object, and equality compares the
 * recomposed text.
 */
#include "platform/net/Uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Net {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

/// Characters that never appear unencoded in an address we accept.
bool HasForbiddenChar(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // The upper bound refuses DEL and every non-ASCII byte, so such text has to arrive
        // percent-encoded.
        return u <= 0x20 || u >= 0x7F || c == '#' || c == '\\';
    });
}

/// RFC 3986 5.2.4.
std::string RemoveDotSegments(std::string_view path) {
    // Keeps the segments that survive and joins them at the end: "/a/b/../c" pushes a and b, pops
    // b, pushes c and gives "/a/c".
    std::vector<std::string_view> out;
    bool absolute = path.starts_with('/');
    std::size_t start = absolute ? 1 : 0;
    bool trailingSlash = false;
    // The bound is inclusive so that a final slash yields one last empty segment: "/a/" becomes
    // "a" and "", which join to "/a/" again.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view segment = path.substr(start, end - start);
        bool last = end == path.size();
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            // A ".." with nothing left to remove is dropped, so "/../a" gives "/a".
            if (!out.empty())
                out.pop_back();
            trailingSlash = last;
        } else {
            out.push_back(segment);
            trailingSlash = false;
        }
        start = end + 1;
    }
    std::string result = absolute ? "/" : "";
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0)
            result += '/';
        result += out[i];
    }
    // A final "." or ".." names a directory: "/a/b/.." leaves "/a" and becomes "/a/". A bare "/"
    // already ends in a slash.
    if (trailingSlash && !result.ends_with('/'))
        result += '/';
    return result;
}

std::optional<int> ParseOctet(std::string_view text) {
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x".
    if (ec != std::errc() || end != text.data() + text.size() || value > 255)
        return std::nullopt;
    return value;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

Base::Result<Uri> Uri::Parse(std::string_view text) {
    if (text.empty())
        return Base::Status::Fail("Empty address");

    if (HasForbiddenChar(text))
        return Base::Status::Fail("Address with a blank, control character, '\\' or fragment");

    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar))
        return Base::Status::Fail("Address without a scheme");

    Uri uri;
    uri.scheme_ = Lower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    if (!rest.starts_with("//"))
        return Base::Status::Fail("Address without an authority ('" + uri.scheme_ + "://')");

    rest.remove_prefix(2);
    std::size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

    // The last '@' separates, so user info may itself contain one; the host is what follows it.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        uri.userInfo_ = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view portText;
    // Brackets are handled apart because the colons of an IPv6 address would otherwise be taken
    // for the port separator. "[::1]:80" gives the host "::1" and the port text "80".
    if (authority.starts_with('[')) {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return Base::Status::Fail("Address with an unclosed IPv6 host");

        uri.host_ = Lower(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':'))
                return Base::Status::Fail("Address with text after its IPv6 host");

            portText = after.substr(1);
        }
    } else {
        std::size_t portColon = authority.find(':');
        uri.host_ = Lower(authority.substr(0, portColon));
        if (portColon != std::string_view::npos)
            portText = authority.substr(portColon + 1);
    }
    if (!portText.empty()) {
        int port = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc() || end != portText.data() + portText.size() || port < 0 || port > 65535)
            return Base::Status::Fail("Address with a bad port");

        uri.port_ = port;
    }
    if (uri.host_.empty() && uri.scheme_ != "file")
        return Base::Status::Fail("Address without a host");

    // Only the first '?' separates; later ones belong to the query.
    std::size_t question = rest.find('?');
    uri.path_ = std::string(rest.substr(0, question));
    if (question != std::string_view::npos)
        uri.query_ = std::string(rest.substr(question + 1));
    if (uri.path_.empty())
        uri.path_ = "/";
    return uri;
}

Uri Uri::FromLocalPath(const std::filesystem::path& absolute) {
    static constexpr char digits[] = "0123456789ABCDEF";
    Uri uri;
    uri.scheme_ = "file";
    // Works byte by byte, so a UTF-8 character becomes several escapes, and a blank (0x20) becomes
    // "%20". The unsigned type keeps c >> 4 within 0 to 15, the range of the digit table.
    for (unsigned char c : absolute.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri.path_ += static_cast<char>(c);
        } else {
            uri.path_ += '%';
            uri.path_ += digits[c >> 4];
            uri.path_ += digits[c & 0xF];
        }
    }
    // ToString writes the path straight after the empty host, so without the slash its first
    // segment would read as the host.
    if (!uri.path_.starts_with('/'))
        uri.path_.insert(uri.path_.begin(), '/');
    return uri;
}

std::string Uri::ToString() const {
    std::string text = scheme_ + "://";
    if (!userInfo_.empty())
        text += userInfo_ + "@";
    // Parse stores IPv6 hosts without brackets and cuts other hosts at the first colon, so a colon
    // here means IPv6.
    if (host_.find(':') != std::string::npos) {
        text += "[" + host_ + "]";
    } else {
        text += host_;
    }
    if (port_ >= 0)
        text += ":" + std::to_string(port_);
    text += path_;
    if (!query_.empty())
        text += "?" + query_;
    return text;
}

bool Uri::IsLoopback() const {
    if (host_ == "localhost" || host_ == "::1")
        return true;
    // A dotted IPv4 address whose first octet is 127.
    std::vector<std::string_view> parts;
    std::string_view host(host_);
    while (true) {
        std::size_t dot = host.find('.');
        parts.push_back(host.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        host.remove_prefix(dot + 1);
    }
    // Short forms such as "127.1" split into fewer than four parts and do not count as loopback.
    if (parts.size() != 4)
        return false;
    for (std::string_view part : parts) {
        if (!ParseOctet(part))
            return false;
    }
    return *ParseOctet(parts[0]) == 127;
}

std::optional<std::filesystem::path> Uri::LocalPath() const {
    if (!IsFile())
        return std::nullopt;
    std::string decoded;
    for (std::size_t i = 0; i < path_.size(); ++i) {
        char c = path_[i];
        if (c != '%') {
            decoded += c;
            continue;
        }
        // An escape needs two more characters, so a path ending in "%4" is refused.
        if (i + 2 >= path_.size())
            return std::nullopt;
        int high = HexValue(path_[i + 1]);
        int low = HexValue(path_[i + 2]);
        // "%00" is refused as well: system calls would end the path at a zero byte.
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Skips the two digits, while the loop's own step passes the '%'. Decoded text is not
        // scanned again, so "%2541" gives "%41".
        i += 2;
    }
    return std::filesystem::path(decoded);
}

Base::Result<Uri> Uri::Resolve(std::string_view reference) const {
    std::size_t colon = reference.find(':');
    std::size_t slash = reference.find('/');
    // A colon ahead of the first slash is taken as the end of a scheme. In "/a:b" the slash comes
    // first, so it stays a path.
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash))
        return Parse(reference);
    if (HasForbiddenChar(reference))
        return Base::Status::Fail("Reference with a blank, control character, '\\' or fragment");

    if (reference.starts_with("//"))
        return Base::Status::Fail("Network-path references are not resolved");

    Uri result = *this;
    std::size_t question = reference.find('?');
    std::string_view refPath = reference.substr(0, question);
    std::string_view refQuery =
        question == std::string_view::npos ? std::string_view() : reference.substr(question + 1);
    // Without a path, the base path stays: an empty reference returns this address unchanged, and
    // "?x=1" replaces only the query.
    if (refPath.empty()) {
        if (question != std::string_view::npos)
            result.query_ = std::string(refQuery);
        return result;
    }
    if (refPath.starts_with('/')) {
        result.path_ = RemoveDotSegments(refPath);
    } else {
        // Keeps the base path up to and including its last slash. For the base "/a/b/d" and the
        // reference "../c" this merges to "/a/b/../c", which reduces to "/a/c".
        std::string merged = path_.substr(0, path_.rfind('/') + 1);
        merged += refPath;
        result.path_ = RemoveDotSegments(merged);
    }
    // Once the reference has a path, the base query is dropped even if the reference brings none.
    result.query_ = std::string(refQuery);
    return result;
}

}  // namespace Net
