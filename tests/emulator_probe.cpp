// Run once under a cross build's emulator when the build is configured: if
// it cannot say this, the emulator cannot run the tests.
#include <cstdio>

int main()
{
    std::puts("a program built for the target ran");
    return 0;
}
