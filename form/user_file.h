#pragma once
// Reading a file that a user named: a star, or a picture that remembers its
// star. Such a file may be anything: a pipe, a device, /proc/kmsg, a huge file.

#include <stdexcept>
#include <string>

namespace rombalux {

// A file that cannot be read; what() says why, to follow the file's name.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first bytes of a regular file, at most maxBytes + 1 of them, so that a
// caller can tell a file that is too large. Nothing waits: a file that has no
// bytes to give at once (a pipe, /proc/kmsg) cannot be read, nor can anything
// that is not a regular file. Throws UnreadableFile.
std::string ReadUserFile(const std::string& path, std::size_t maxBytes);

}  // namespace rombalux
