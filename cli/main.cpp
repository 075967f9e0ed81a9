#include <cstdio>

int main() {
    std::puts("trelvix-cli");
    return 0;
}
