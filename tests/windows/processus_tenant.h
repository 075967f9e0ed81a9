#pragma once

#include <windows.h>

#include <string>

namespace trelvix::essais {

// Another process (this test program, started with "--tenir FICHIER") that holds a file open
// for writing without sharing it, until the object goes. Made once the child says it holds
// the file; throws if it could not.
class processus_tenant {
  public:
    explicit processus_tenant(const std::string& chemin);
    ~processus_tenant();
    processus_tenant(const processus_tenant&) = delete;
    processus_tenant& operator=(const processus_tenant&) = delete;

  private:
    // Lets the child end, and waits for it.
    void liberer();

    HANDLE processus_ = nullptr;
    HANDLE vers_enfant_ = nullptr;  // the child's standard input: closed, it lets the file go
};

// The child's side: opens `chemin` for writing with no sharing, says "tenu" (or the error
// number) on standard output, then holds it until its standard input ends.
int tenir_ouvert(const wchar_t* chemin);

}  // namespace trelvix::essais
