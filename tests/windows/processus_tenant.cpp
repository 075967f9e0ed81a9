#include "tests/windows/processus_tenant.h"

#include <stdexcept>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix::essais {

namespace {

struct tube {
    HANDLE lecture = nullptr;
    HANDLE ecriture = nullptr;
};

// A pipe whose end `heritee` the child inherits.
tube nouveau_tube(bool lecture_heritee) {
    // Both ends are created inheritable, then the parent's end is taken back. A child that
    // inherited the write end of its own input would never see that input end.
    SECURITY_ATTRIBUTES heritage{sizeof heritage, nullptr, TRUE};
    tube t;
    if (!::CreatePipe(&t.lecture, &t.ecriture, &heritage, 0))
        throw std::runtime_error("CreatePipe");
    ::SetHandleInformation(lecture_heritee ? t.ecriture : t.lecture, HANDLE_FLAG_INHERIT, 0);
    return t;
}

std::wstring ce_programme() {
    std::vector<wchar_t> nom(32768);
    DWORD taille = ::GetModuleFileNameW(nullptr, nom.data(), static_cast<DWORD>(nom.size()));
    return std::wstring(nom.data(), taille);
}

}  // namespace

processus_tenant::processus_tenant(const std::string& chemin) {
    tube entree = nouveau_tube(true);
    tube sortie = nouveau_tube(false);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdInput = entree.lecture;
    demarrage.hStdOutput = sortie.ecriture;
    demarrage.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring ligne = L"\"" + ce_programme() + L"\" --tenir \"" + en_large(chemin) + L"\"";
    PROCESS_INFORMATION infos{};
    // Inheritance must be on for the child to receive its two pipe ends. The parent's copies are
    // closed right after, so that the read below ends if the child dies without a word.
    BOOL lance = ::CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &demarrage, &infos);
    ::CloseHandle(entree.lecture);
    ::CloseHandle(sortie.ecriture);
    vers_enfant_ = entree.ecriture;
    if (!lance) {
        ::CloseHandle(sortie.lecture);
        throw std::runtime_error("CreateProcessW");
    }
    ::CloseHandle(infos.hThread);
    processus_ = infos.hProcess;
    // Waits for the child's word: its first line.
    std::string reponse;
    char octet;
    DWORD lu = 0;
    while (::ReadFile(sortie.lecture, &octet, 1, &lu, nullptr) && lu == 1 && octet != '\n')
        reponse += octet;
    ::CloseHandle(sortie.lecture);
    if (reponse != "tenu") {
        // A constructor that throws does not run the destructor, so the child is released by hand.
        liberer();
        throw std::runtime_error("le processus n'a pas pu tenir le fichier : " + reponse);
    }
}

processus_tenant::~processus_tenant() {
    liberer();
}

void processus_tenant::liberer() {
    // Closed before the wait: the child exits only when its input ends, so the reverse order would
    // wait forever.
    if (vers_enfant_) ::CloseHandle(vers_enfant_);
    vers_enfant_ = nullptr;
    if (processus_) {
        ::WaitForSingleObject(processus_, INFINITE);
        ::CloseHandle(processus_);
    }
    processus_ = nullptr;
}

int tenir_ouvert(const wchar_t* chemin) {
    HANDLE fichier = ::CreateFileW(chemin, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing file, for example, gives "2\n", which the parent puts in its exception.
    std::string mot =
        fichier == INVALID_HANDLE_VALUE ? std::to_string(::GetLastError()) + "\n" : "tenu\n";
    DWORD ecrits = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), mot.data(), static_cast<DWORD>(mot.size()),
                &ecrits, nullptr);
    char octet;
    DWORD lu = 0;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &octet, 1, &lu, nullptr) && lu > 0) {
    }
    if (fichier != INVALID_HANDLE_VALUE) ::CloseHandle(fichier);
    return 0;
}

}  // namespace trelvix::essais
