/*
 * Creates the data folder when it is absent, and hands out the database path after narrowing the
 * mode of the files already there.
 */
#include "DataDir.h"

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace kestrova::service {

void prepareDataDir(const std::string& dir)
{
    std::filesystem::path path = std::filesystem::absolute(dir).lexically_normal();
    // A trailing slash leaves an empty last part: "/srv/k/" becomes "/srv/k", so parent_path()
    // below gives "/srv".
    if (!path.has_filename())
        path = path.parent_path();
    if (std::filesystem::is_directory(path))
        return;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Looked at again, as another process may have made the folder meanwhile.
    if (mkdir(path.c_str(), 0700) != 0 && !std::filesystem::is_directory(path))
        throw std::runtime_error("cannot create the data folder " + path.string());
}

std::string databasePath(const std::string& dir)
{
    std::string path = dir + "/service.db";
    for (const char* suffix : { "", "-wal", "-shm" })
        chmod((path + suffix).c_str(), 0600);
    return path;
}

} // namespace kestrova::service
