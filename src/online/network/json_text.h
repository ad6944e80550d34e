#pragma once

#include <string>
#include <string_view>

namespace Extensions::Ostrovane::Network {

/// What the web client does to texts before it parses them or writes them to the log.
class JsonText {
public:
    /// A logged body is cut after this many bytes.
    static constexpr std::size_t kMaxLoggedBytes = 2000;
    /// What the log shows, and why a reply gives no record, when a text nests too deep to be walked safely.
    static constexpr std::string_view kTooDeep = "unreadable: it nests too deep";

    /// Each byte that is not part of a UTF-8 character becomes U+FFFD, so that one bad name spoils no reply.
    static std::string ValidUtf8(std::string_view text);

    /// Fit for the log: in JSON, the value of every member whose name speaks of a token, a password or a salt is
    /// masked; in any text, every secret that has been remembered is masked too. A text that nests too deep is
    /// logged as `kTooDeep`, without its body.
    static std::string ForLog(std::string_view text);

    /// Keeps a token, a password or a salt out of every text that passes `ForLog` from now on in this run.
    static void RememberSecret(std::string_view secret);
};

} // namespace Extensions::Ostrovane::Network
