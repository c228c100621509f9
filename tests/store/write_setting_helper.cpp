// Writes one setting from a process of its own, for the tests that start it
// with a preloaded lock_shim. Usage: write_setting_helper <name> <text>
// On failure it prints the error to standard error and exits with 1.
#include <QString>
#include <cstdio>

#include "store/errors.h"
#include "store/settings_loader.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    try {
        kestrune::WriteSetting(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]));
    } catch (const kestrune::StoreError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
