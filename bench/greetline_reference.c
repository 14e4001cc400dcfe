/*
 * A measuring stick for the benchmark, not part of the product: greetline's
 * greeting written in C, built with the same settings. It costs what one
 * printf and a flush cost with this C library, so the benchmark can tell how
 * far greetline is from that floor.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    printf(GREETING);

    if (fflush(stdout) != 0 || ferror(stdout) != 0) {
        const int error = errno;
        (void)fprintf(stderr, "greetline_reference: write error: %s\n", strerror(error));
        return 1;
    }
    return 0;
}
