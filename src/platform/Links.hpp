// Opens web pages, the store page and prepared mails in the desktop's programs (xdg-open).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmere::platform {

// Only https:// and mailto: addresses are opened; anything else is refused with a log line. The address is
// handed to the opener as one argument of an argument vector (posix_spawnp), never through a shell.
class Links {
public:
    // Receives the argument vector ({"xdg-open", address}) and says whether it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    Links();  // spawns xdg-open
    explicit Links(Launcher launcher);

    bool OpenUrl(std::string_view url);
    bool OpenStorePage(std::string_view storeUrl) { return OpenUrl(storeUrl); }
    // Prepares a mail to the address with the subject and body percent-encoded (RFC 6068).
    bool OpenMail(std::string_view address, std::string_view subject, std::string_view body);

    // "mailto:address?subject=...&body=..."; empty when the address is not a plain mail address.
    static std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body);
    static bool IsAllowed(std::string_view url);
    // The launcher that spawns the program of argv[0] found on PATH.
    static bool Spawn(const std::vector<std::string>& argv);

private:
    Launcher launcher_;
};

}  // namespace dunmere::platform
