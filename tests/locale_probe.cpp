// Takes the locale that the environment names, as a program that follows the
// locale would, and writes what it then gets: the decimal mark and the
// message for ENOSPC, one a line. The tests ask it whether a locale they
// built is real to the C library that the programs run with.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>

int main()
{
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::puts("no such locale");
        return 1;
    }
    std::printf("%s\n%s\n", ::nl_langinfo(RADIXCHAR), std::strerror(ENOSPC));
    return 0;
}
