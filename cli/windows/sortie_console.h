#pragma once

#include <windows.h>

#include <streambuf>
#include <string>

namespace trelvix::cli {

// The program's texts (UTF-8) on a Windows standard stream: written to a console as wide
// text (WriteConsoleW), so that accents show right whatever the console's code page, and as
// UTF-8 bytes to a file or a pipe. A character cut between two writes waits for its end.
class sortie_console : public std::streambuf {
  public:
    explicit sortie_console(DWORD flux);
    ~sortie_console() override;
    // Whether the stream is a console.
    bool console() const { return console_; }

  protected:
    int_type overflow(int_type octet) override;
    std::streamsize xsputn(const char* octets, std::streamsize taille) override;
    int sync() override;

  private:
    bool vider();

    HANDLE poignee_;
    bool console_ = false;
    std::string en_attente_;
};

}  // namespace trelvix::cli
