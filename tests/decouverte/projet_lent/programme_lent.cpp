// Lists its one test as a Google Test program does, after as long as a loaded machine may take.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") != 0) continue;
        std::this_thread::sleep_for(std::chrono::seconds(7));
        std::printf("lente.\n  cas_unique\n");
    }
    return 0;
}
