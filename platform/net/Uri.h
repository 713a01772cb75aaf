#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace Net {

/// An absolute hierarchical address ("https://host:port/path?query", "file:///abs/path"): scheme and host
/// in lower case, the path and query as written (percent-encoded). Addresses with a fragment, blanks or
/// control characters are refused.
class Uri {
public:
    /// The address, or why the text is not an absolute address.
    static Base::Result<Uri> Parse(std::string_view text);
    /// The "file://" address of an absolute local path (percent-encoded where needed).
    static Uri FromLocalPath(const std::filesystem::path& absolute);

    /// The address recomposed from its parts.
    std::string ToString() const;
    const std::string& Scheme() const { return scheme_; }
    const std::string& Host() const { return host_; }
    /// The port, or -1 when the address names none.
    int Port() const { return port_; }
    const std::string& Path() const { return path_; }
    const std::string& Query() const { return query_; }
    bool HasUserInfo() const { return !userInfo_.empty(); }

    /// "localhost", an address of 127.0.0.0/8, or ::1.
    bool IsLoopback() const;
    /// A network address (http or https) rather than a local one.
    bool IsRemote() const { return scheme_ == "http" || scheme_ == "https"; }
    bool IsFile() const { return scheme_ == "file"; }
    /// The local path of a "file" address (percent-decoded); nothing for other schemes or a bad encoding.
    std::optional<std::filesystem::path> LocalPath() const;

    /// Standard relative-reference resolution: a relative path replaces the last segment of this address's
    /// path (so a base ending in "/" gets it appended), a path starting with "/" replaces the whole path,
    /// "." and ".." segments are removed. An absolute address is parsed as it stands.
    Base::Result<Uri> Resolve(std::string_view reference) const;

    bool operator==(const Uri& other) const { return ToString() == other.ToString(); }

private:
    std::string scheme_;
    std::string userInfo_;
    std::string host_;  ///< without the brackets of an IPv6 address
    int port_ = -1;
    std::string path_;
    std::string query_;
};

}  // namespace Net
