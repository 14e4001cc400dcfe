// Built with the programs' own settings but never run. The programs hold no
// buffer, so nothing in them shows the stack protector or fortified string
// calls; this file holds one of each for the ELF tests to find.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    char name[16] = {};
    const std::size_t length = std::strlen(argv[argc - 1]);
    if (length < sizeof name) {
        std::memcpy(name, argv[argc - 1], length);
    }
    std::puts(name);
    return 0;
}
