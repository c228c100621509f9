// Writes one setting, or loads the settings as the game does at start, from a
// process of its own, for the tests that start it with a preloaded lock_shim or
// without /proc. Usage: write_setting_helper <name> <text>
//                       write_setting_helper load
// On failure it prints the error to standard error and exits with 1.
#include <QString>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "store/settings_loader.h"

namespace {

// Loading applies the settings to nothing: the test looks at the file.
struct NoTarget final : kestrune::SettingsTarget {
    void ApplyBack(std::int32_t) override {}
    void ApplyBackground(std::uint32_t) override {}
    void ApplyTextColor(std::uint32_t) override {}
    void ApplyOddsShown(bool) override {}
    void ApplyMistakesShown(bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
    const bool load = argc == 2 && std::strcmp(argv[1], "load") == 0;
    if (argc != 3 && !load) return 2;
    try {
        NoTarget target;
        if (load) {
            kestrune::LoadSettings(target);
        } else {
            kestrune::WriteSetting(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]));
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
