#pragma once

#include <windows.h>

#include <utility>

namespace trelvix {

// A Windows file handle closed when the object goes, unless it was closed or handed on before.
class poignee_windows {
  public:
    poignee_windows() = default;
    explicit poignee_windows(HANDLE poignee) : poignee_(poignee) {}
    ~poignee_windows() {
        if (*this) ::CloseHandle(poignee_);
    }
    poignee_windows(poignee_windows&& autre) noexcept
        : poignee_(std::exchange(autre.poignee_, INVALID_HANDLE_VALUE)) {}
    poignee_windows& operator=(poignee_windows&& autre) noexcept {
        std::swap(poignee_, autre.poignee_);
        return *this;
    }

    HANDLE get() const { return poignee_; }
    explicit operator bool() const {
        return poignee_ != INVALID_HANDLE_VALUE && poignee_ != nullptr;
    }
    // Gives the handle up to the caller, who closes it.
    HANDLE liberer() { return std::exchange(poignee_, INVALID_HANDLE_VALUE); }

  private:
    HANDLE poignee_ = INVALID_HANDLE_VALUE;
};

}  // namespace trelvix
