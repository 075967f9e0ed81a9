#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix::essais {

// The window program under test, given on the command line.
std::wstring programme_fenetre;

// The stand-in for the programs the shell starts: appends what it is asked to open, one line
// each, to the record file.
int temoin_shell(const wchar_t* registre, const wchar_t* document) {
    HANDLE fichier = CreateFileW(registre, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) return 1;
    const std::string ligne = en_utf8(document) + "\n";
    DWORD ecrits = 0;
    const BOOL ecrit =
        WriteFile(fichier, ligne.data(), static_cast<DWORD>(ligne.size()), &ecrits, nullptr);
    CloseHandle(fichier);
    return ecrit ? 0 : 1;
}

}  // namespace trelvix::essais

// The tests of the window, given trelvix.exe; or, started by the shell as
// "--temoin REGISTRE DOCUMENT", the stand-in that records what it is asked to open.
int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && std::wstring_view(argv[1]) == L"--temoin")
        return trelvix::essais::temoin_shell(argv[2], argv[3]);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fwprintf(stderr, L"usage : %ls trelvix.exe\n", argv[0]);
        return 2;
    }
    trelvix::essais::programme_fenetre = argv[1];
    return RUN_ALL_TESTS();
}
