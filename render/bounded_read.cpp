#include "render/bounded_read.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace rombalux {

BoundedRead ReadUpTo(const std::string& path, std::size_t maxBytes) {
    BoundedRead read;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        read.error = errno;
        return read;
    }
    read.content.resize(maxBytes + 1);
    read.content.resize(std::fread(read.content.data(), 1, read.content.size(), file.get()));
    // A directory opens but does not read.
    if (std::ferror(file.get())) read.error = errno;
    return read;
}

}  // namespace rombalux
