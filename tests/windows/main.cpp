#include <gtest/gtest.h>

#include <string_view>

#include "tests/windows/processus_tenant.h"

// The tests, or, started by one of them as "--tenir FICHIER", a process holding a file.
int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring_view(argv[1]) == L"--tenir")
        return trelvix::essais::tenir_ouvert(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
