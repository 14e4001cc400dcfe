// greetline: writes "Hello world!q" to standard output, with no line break.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main()
{
    // The final q is part of the text, and no line break follows it.
    std::printf("Hello world!q");

    // Without a line break the text sits in the buffer until here, so this
    // flush is where a write error shows.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno;
        // If standard error fails as well, the status still tells.
        (void)std::fprintf(stderr, "greetline: write error: %s\n", std::strerror(error));
        return 1;
    }
    return 0;
}
