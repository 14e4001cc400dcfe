// scalechart: writes a Celsius-to-Fahrenheit conversion table for 0 to 200
// degrees Celsius in steps of 10 to standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main()
{
    const float lower = 0.0F;
    const float upper = 200.0F;
    const float step = 10.0F;
    const double factor = 1.8;
    const double offset = 32.0;

    std::puts("Celsius to Fahrenheit conversion table\n");

    // Every value of the loop is a whole number well inside float's exact
    // range, so the repeated additions stay exact and the bound is met.
    float celsius = lower;
    while (celsius <= upper) {
        // Worked in double, then rounded once to float.
        const float fahrenheit = static_cast<float>((factor * static_cast<double>(celsius)) + offset);
        std::printf("%6.0f %6.2f\n", static_cast<double>(celsius), static_cast<double>(fahrenheit));
        celsius += step;
    }

    // The table is written in full first; only then is the stream asked
    // whether any of it failed. Closing standard output here, rather than
    // leaving it to exit, also hears an error that the file system reports
    // only at close, as network file systems and quotas can.
    const bool written = std::ferror(stdout) == 0;
    if (std::fclose(stdout) != 0 || !written) {
        const int error = errno;
        // If standard error fails as well, the status still tells.
        (void)std::fprintf(stderr, "scalechart: write error: %s\n", std::strerror(error));
        return 1;
    }
    return 0;
}
