/*
 * Works out the path of an application's settings file and makes sure its folder exists. The name
 * is checked first, then ConfigHome picks the base folder and ForceFolder creates what is missing.
 * The file itself is not created, and a failing step raises EZQException.
 */
#include "base/ZQValueStorageSettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ZQException.h"

namespace {

constexpr const char* Routine = "ZQSettingsFilePath";

String ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative path is passed over like a missing one, as it would depend on the current folder.
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return String(home) + "/.config";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return String(pw->pw_dir) + "/.config";
    throw EZQException("No folder for settings: neither XDG_CONFIG_HOME nor a home folder is known", nullptr,
                       Routine, svError);
}

// Creates Folder and the folders above it that are missing.
void ForceFolder(const String& Folder)
{
    // Starts at 1 to skip the leading slash: /home/u tries /home, then /home/u.
    for (size_t pos = 1; pos <= Folder.size(); ++pos) {
        if (pos < Folder.size() && Folder[pos] != '/')
            continue;
        String part = Folder.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw EZQException("Settings folder \"" + part + "\" cannot be created: " + std::strerror(errno),
                               nullptr, Routine, svError);
    }
    // EEXIST above also covers a plain file of that name, so the end result is checked; stat
    // follows links, so a link to a folder passes.
    struct stat st;
    if (::stat(Folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw EZQException("Settings folder \"" + Folder + "\" is not a folder", nullptr, Routine, svError);
}

} // namespace

String ZQSettingsFilePath(const String& ApplicationName)
{
    // The explicit length 2 keeps the NUL in the searched set; a NUL inside the name would cut the
    // path short in c_str.
    if (ApplicationName.empty() || ApplicationName == "." || ApplicationName == ".." ||
        ApplicationName.find_first_of(String("/\0", 2)) != String::npos)
        throw EZQException("\"" + ApplicationName + "\" cannot name a settings folder", nullptr, Routine,
                           svError);
    String folder = ConfigHome() + "/" + ApplicationName;
    ForceFolder(folder);
    return folder + "/settings.json";
}
