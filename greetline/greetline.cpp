// greetline: writes "Hello world!q" to standard output, with no line break.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main()
{
    // The final q is part of the text, and no line break follows it.
    std::printf("Hello world!q");

    // No line break ends the text, so it sits in the stream's buffer until
    // here, on a terminal too: closing standard output writes it, and hears
    // an error that the file system reports only at close.
    const bool written = std::ferror(stdout) == 0;
    if (std::fclose(stdout) != 0 || !written) {
        const int error = errno;
        // If standard error fails as well, the status still tells.
        (void)std::fprintf(stderr, "greetline: write error: %s\n", std::strerror(error));
        return 1;
    }
    return 0;
}
