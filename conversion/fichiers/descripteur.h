#pragma once

#include <unistd.h>
#include <utility>

namespace trelvix {

// A file descriptor closed when the object goes, unless it was closed or handed on before.
class descripteur {
  public:
    descripteur() = default;
    explicit descripteur(int fd) : fd_(fd) {}
    ~descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    descripteur(descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    descripteur& operator=(descripteur&& autre) noexcept {
        std::swap(fd_, autre.fd_);
        return *this;
    }

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Gives the descriptor up to the caller, who closes it.
    int liberer() { return std::exchange(fd_, -1); }

  private:
    int fd_ = -1;
};

}  // namespace trelvix
