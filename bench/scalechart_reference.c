/*
 * A measuring stick for the benchmark, not part of the product: scalechart's
 * algorithm written in C, built with the same settings. It shows what the
 * table costs once printf must format its numbers, so the benchmark can
 * tell how far scalechart is from that floor.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    const float lower = 0.0F;
    const float upper = 200.0F;
    const float step = 10.0F;

    /* The heading, from scalechart's fixture, then an empty line. */
    puts(TABLE_HEADING "\n");

    float celsius = lower;
    while (celsius <= upper) {
        const float fahrenheit = (float)(1.8 * (double)celsius + 32.0);
        printf("%6.0f %6.2f\n", (double)celsius, (double)fahrenheit);
        celsius += step;
    }

    if (fflush(stdout) != 0 || ferror(stdout) != 0) {
        const int error = errno;
        (void)fprintf(stderr, "scalechart_reference: write error: %s\n", strerror(error));
        return 1;
    }
    return 0;
}
