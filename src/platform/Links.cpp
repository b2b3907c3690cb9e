/*
 * Decides which addresses may be opened, builds mailto addresses and starts the desktop's opener.
 * OpenMail gets its address from MailtoUrl and passes it on to OpenUrl, so a mail goes through the
 * same IsAllowed check as a web page before the launcher runs. Spawn, the default launcher, does
 * not wait for the child: it notes the process id in a list shared under a mutex, and a later
 * Spawn collects it.
 */
#include "platform/Links.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <spdlog/spdlog.h>

extern char** environ;

namespace dunmere::platform {

namespace {

// The size test must come first, since std::equal reads prefix.size() characters of s whatever its
// length.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char above 0x7f can be.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Blanks and control characters have no place in an address; they could also split it into several.
bool HasNoBlanks(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// Works byte by byte, so a UTF-8 "é" becomes %C3%A9, and a space becomes %20, not a plus sign.
std::string PercentEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    return out;
}

// Children already ended are collected at each spawn, so opened links leave no zombies behind.
std::mutex gChildrenMutex;
std::vector<pid_t> gChildren;

void ReapEndedChildren() {
    // waitpid answers 0 while the child runs, which keeps it listed; its id once collected, or -1
    // on error, removes it. WNOHANG keeps this from blocking. The caller holds gChildrenMutex.
    std::erase_if(gChildren, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

Links::Links() : launcher_(&Links::Spawn) {}
Links::Links(Launcher launcher) : launcher_(std::move(launcher)) {}

bool Links::IsAllowed(std::string_view url) {
    if (!HasNoBlanks(url)) return false;
    if (StartsWithNoCase(url, "https://")) {
        const std::string_view rest = url.substr(8);
        return !rest.empty() && rest.front() != '/';  // a host is needed
    }
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool Links::OpenUrl(std::string_view url) {
    if (!IsAllowed(url)) {
        spdlog::warn("link refused: only https and mailto addresses are opened ({})", url);
        return false;
    }
    if (!launcher_({"xdg-open", std::string(url)})) {
        spdlog::warn("link could not be opened: {}", url);
        return false;
    }
    return true;
}

std::string Links::MailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    const size_t at = address.find('@');
    // The address goes into the result unencoded, so characters that would start a query or
    // otherwise change its structure are refused. "@b" and "a@" fail for lack of a name or a host.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size() || !HasNoBlanks(address) ||
        address.find_first_of("?&#%/\\\"<>") != std::string_view::npos)
        return {};
    std::string url = "mailto:" + std::string(address);
    // The first field follows '?', a second one '&'. With an empty subject the body comes first:
    // "mailto:a@b?body=Hi".
    char separator = '?';
    if (!subject.empty()) {
        url += std::string(1, separator) + "subject=" + PercentEncode(subject);
        separator = '&';
    }
    if (!body.empty()) url += std::string(1, separator) + "body=" + PercentEncode(body);
    return url;
}

bool Links::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    const std::string url = MailtoUrl(address, subject, body);
    if (url.empty()) {
        spdlog::warn("mail refused: {} is not a mail address", address);
        return false;
    }
    return OpenUrl(url);
}

bool Links::Spawn(const std::vector<std::string>& argv) {
    // The pointers borrow the strings in argv, which must hold at least the program's name; the
    // closing null ends the list for posix_spawnp.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::lock_guard lock(gChildrenMutex);
    ReapEndedChildren();
    pid_t pid = 0;
    // Success means that the program started, not that it opened the address.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    gChildren.push_back(pid);
    return true;
}

}  // namespace dunmere::platform
