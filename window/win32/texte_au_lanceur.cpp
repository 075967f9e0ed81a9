#include "window/win32/texte_au_lanceur.h"

#include <windows.h>

#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/fichiers/windows/poignee.h"
#include "programmes/ecriture_poignee_windows.h"
#include "window/win32/titre_application.h"

namespace trelvix {

namespace {

// A console wants its lines ended by CR LF.
std::wstring lignes_console(const std::string& texte) {
    std::wstring large;
    for (wchar_t caractere : en_large(texte)) {
        // The three characters a, LF, b go out as four: a, CR, LF, b.
        if (caractere == L'\n') large += L'\r';
        large += caractere;
    }
    return large;
}

// The console of the program that started this one; or the one this process already has,
// when AttachConsole says so with ERROR_ACCESS_DENIED (Wine gives one to a program started
// from a terminal), which is written to and kept.
bool ecrire_console_parente(const std::string& texte) {
    const bool attachee = AttachConsole(ATTACH_PARENT_PROCESS);
    if (!attachee && GetLastError() != ERROR_ACCESS_DENIED) return false;
    poignee_windows console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        0, nullptr));
    bool ecrit = false;
    if (console) {
        const std::wstring large = lignes_console(texte);
        DWORD ecrits = 0;
        ecrit = WriteConsoleW(console.get(), large.data(), static_cast<DWORD>(large.size()),
                              &ecrits, nullptr) &&
                ecrits == large.size();
    }
    if (attachee) FreeConsole();
    return ecrit;
}

}  // namespace

bool montrer_texte_au_lanceur(const std::string& texte, bool erreur) {
    HANDLE flux = GetStdHandle(erreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const DWORD sorte =
        flux != nullptr && flux != INVALID_HANDLE_VALUE ? GetFileType(flux) : FILE_TYPE_UNKNOWN;
    if (sorte == FILE_TYPE_DISK || sorte == FILE_TYPE_PIPE) return ecrire_octets(flux, texte);
    if (ecrire_console_parente(texte)) return true;
    MessageBoxW(nullptr, en_large(texte).c_str(), titre_application().c_str(),
                MB_OK | (erreur ? UINT{MB_ICONSTOP} : UINT{MB_ICONINFORMATION}));
    return true;
}

}  // namespace trelvix
