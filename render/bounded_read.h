#pragma once
// Reading a whole file that the user names, never more of it than a limit, so
// that a huge file (or a device that never ends) cannot exhaust the memory.

#include <cstddef>
#include <string>

namespace rombalux {

struct BoundedRead {
    std::string content;  // at most maxBytes + 1 bytes: one more says the file is larger
    int error = 0;        // errno when the file cannot be opened or read
    bool TooLarge(std::size_t maxBytes) const { return content.size() > maxBytes; }
};

BoundedRead ReadUpTo(const std::string& path, std::size_t maxBytes);

}  // namespace rombalux
